#pragma once
// Texts and timing of the scheduler: countdowns and waits for a time of day.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"

// The decimal text of n, after a "0" when n is below 10.
std::string TwoDigits(long long n);

// The number a person means by text typed into a time box: decimal digits
// with blanks around them ("5", "05", " 5 "); nullopt for anything else.
std::optional<int> TypedWholeNumber(std::string_view text);

// The status line while counting down: "1 min." from 60 s, "59 sec." below.
std::string CountdownShortText(std::int32_t seconds);
// The remaining time in the caption and the title: "00:05:00",
// "1 d. 00:00:01", or whole minutes ("5min.") when asked for.
std::string CountdownTimeText(std::int32_t seconds, bool allInMinutes);
// The status line's hint: seconds, then rounded minutes, hours and days.
std::string CountdownHint(std::int32_t seconds);
// Rounds to the nearest integer, halves to the even neighbour; beyond the
// range of long long gives its nearest end, NaN gives 0.
long long RoundHalfEven(long double x);

// A window timer comes a little late, and restoring the idle display before
// an action takes a few milliseconds more. So the last tick of a wait is
// aimed finalLeadMs before the due moment; a tick within finalApproachMs of
// it restores the display, waits out the rest precisely, and acts.
constexpr unsigned finalLeadMs = 20;
constexpr unsigned finalApproachMs = 40;

// The countdown's deadline on a clock that stops while the computer sleeps,
// in 100-ns units.
struct Countdown {
    std::uint64_t deadline = 0;

    // Whole seconds still to wait at `now`, rounded up.
    std::int32_t secondsLeft(std::uint64_t now) const;
    // Milliseconds from `now` to the moment the shown seconds next change.
    unsigned msToNextSecond(std::uint64_t now) const;
    // The interval of the next tick: the next change of the shown seconds,
    // or finalLeadMs before the deadline when that is the next change.
    unsigned msToNextTick(std::uint64_t now) const;
    // The deadline is at most finalApproachMs away (or past).
    bool approaching(std::uint64_t now) const;
};

// Catches a time of day that a late tick jumped over: the target second
// counts as reached when it lies after the previous check and no later than
// this one, and the two checks lie only a few seconds apart on both the wall
// clock and the sleep-stopping clock. A longer gap (a sleep, a clock set
// forward or back) catches nothing: the wait goes on for the next day. The
// wall clock's gap counts the date too, so a clock set a day back, or a sleep
// of a day, is no short gap.
class ClockWatch {
public:
    static constexpr int maxGapSeconds = 5;

    void reset() { last_.reset(); }
    // Records a check at local time `now` and `mono` (100-ns units); true
    // when target (second of the day, 0..86399) passed since the previous one.
    bool passed(int target, const platform::SystemTime& now, std::uint64_t mono);

private:
    struct Check {
        std::int64_t second;  // local date and time in whole seconds
        std::uint64_t mono;
    };
    std::optional<Check> last_;
};

// A time of day to wait for, as the time boxes chose it. A part outside its
// range (a box left without a selection) makes a moment that never comes.
struct TimeOfDay {
    int hour = 0, minute = 0, second = 0;

    // Second of the day, 0..86399; -1 when a part is out of range.
    int secondOfDay() const;
    // "hh:mm:ss".
    std::string text() const;
    bool operator==(const TimeOfDay&) const = default;

    // The time of `second` (0..86399) of a day.
    static TimeOfDay at(int second) { return {second / 3600, second / 60 % 60, second % 60}; }
};

// The second of the day of a local time, 0..86399.
inline int SecondOfDay(const platform::SystemTime& t) { return (t.hour * 60 + t.minute) * 60 + t.second; }
