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

// A deadline on the awake clock, the one that stops while the computer sleeps
// (in 100-ns units): a countdown aims its ticks at it, and waits out its last
// milliseconds on it. A countdown's own moment runs through sleep
// (wait_countdown.cpp), so after a sleep it sets this one again.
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

// A moment that passed while the computer slept by more than this is missed:
// it is told, not acted on. One passed by less is acted on, as a late tick is.
constexpr int missedAfterSeconds = 5;

// Tells whether the computer slept between two checks: the clock that runs
// through sleep moved further than the one that stops (by more than their
// steps can part them), or a resume message said so.
class SleepWatch {
public:
    // The system said it resumed: the next check counts as after a sleep.
    void resumed() { told_ = true; }
    // A check at these readings (100-ns units); true when the computer slept
    // since the previous one.
    bool slept(std::uint64_t awake, std::uint64_t sinceBoot);

private:
    struct Reading {
        std::uint64_t awake, sinceBoot;
    };
    std::optional<Reading> last_;
    bool told_ = false;
};

// Catches a time of day that a late tick or a sleep jumped over. Awake, the
// target second counts as reached when it lies after the previous check and
// no later than this one, and the two checks lie only a few seconds apart on
// both the wall clock and the awake clock: a longer gap (a clock set forward
// or back) catches nothing, and the wait goes on for the next day. The wall
// clock's gap counts the date too, so a clock set a day back is no short gap.
// After a sleep, a target that the wall clock passed meanwhile (any target,
// for a sleep of a day or more) is reached, or missed when it first came
// more than missedAfterSeconds ago; unless the clock was also set meanwhile
// (UTC moved further than the sleep and the time awake), when the rule for a
// clock set holds. A change of daylight saving time moves the local time
// only, and is passed over as any other hour.
class ClockWatch {
public:
    static constexpr int maxGapSeconds = 5;
    enum class Passed { No, Yes, WhileAsleep };

    // The clocks at a check.
    struct Reading {
        platform::SystemTime local;
        std::uint64_t awake = 0;      // 100-ns units, stops during sleep
        std::uint64_t sinceBoot = 0;  // 100-ns units, runs through it
        std::int64_t utc = 0;         // a file time
    };

    void reset() { last_.reset(); }
    void resumed() { sleep_.resumed(); }
    // A target set now: a sleep so far did not pass over it.
    void targetMoved(std::uint64_t awake, std::uint64_t sinceBoot) { sleep_.slept(awake, sinceBoot); }
    // Records a check; whether target (second of the day, 0..86399) passed
    // since the previous one.
    Passed passed(int target, const Reading& now);

private:
    struct Check {
        std::int64_t second;  // local date and time in whole seconds
        std::uint64_t awake, sinceBoot;
        std::int64_t utc;
    };
    std::optional<Check> last_;
    SleepWatch sleep_;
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

// The next local time, after `now`, at `second` of its day (0..86399):
// today's when it is still to come, else tomorrow's.
platform::SystemTime NextTimeOfDay(const platform::SystemTime& now, int second);
