#pragma once
// The kinds of wait: what the program can wait for before the chosen action
// falls due. Each kind is one row and one file (wait_countdown.cpp,
// wait_time_of_day.cpp); the wait and the main window treat them all alike.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/scheduler.h"
#include "core/texts.h"
#include "core/wait_for.h"
#include "platform/platform.h"

// The clocks as one event reads them: each read once, when first asked.
class WaitClocks {
public:
    explicit WaitClocks(platform::Clock& clock) : clock_(clock) {}
    // The unbiased interrupt time, in 100-ns units: it stops while the
    // computer sleeps.
    std::uint64_t awake();
    // The interrupt time, in 100-ns units: it runs through sleep.
    std::uint64_t sinceBoot();
    const platform::SystemTime& local();
    // The UTC time as a file time.
    std::int64_t utc();

private:
    platform::Clock& clock_;
    std::optional<std::uint64_t> awake_;
    std::optional<std::uint64_t> sinceBoot_;
    std::optional<platform::SystemTime> local_;
    std::optional<std::int64_t> utc_;
};

// What is left of a moment that a check found near, waited out after the
// idle display is back and before the action: closer than a window timer
// can aim.
struct Arrival {
    enum class Kind { Now, Deadline, Second };
    Kind kind = Kind::Now;
    std::uint64_t deadline = 0;  // Deadline: on the awake clock
    int second = 0;              // Second: the second of the day it begins
};

// Blocks until the arrival.
void WaitOut(platform::Clock& clock, const Arrival& arrival);

// One check of a wait's moment.
struct WaitCheck {
    bool due = false;
    Arrival arrival;          // when due
    // When not due: the interval of the next check, and the whole seconds
    // until the moment, rounded up (none when it never comes).
    unsigned nextTickMs = 0;
    std::optional<std::int32_t> secondsLeft;
    // The moment is a new one: a count that started again.
    bool moved = false;
    // The moment passed while the computer slept, more than
    // missedAfterSeconds ago: the time of day it was due at. It is told, and
    // nothing is performed.
    std::optional<TimeOfDay> missed;
};

// The wait's texts in the status line, its hint, the main window's caption
// and the application's title (the task-bar button's); the caption and the
// title, left empty, stay as they are.
struct WaitTexts {
    std::string status, statusHint, caption, title;
};

// The time boxes hold a moment the wait follows: how it took them.
enum class Follow { Ignored, Same, Moved };

// A wait of one kind, while it runs.
class Waiting {
public:
    virtual ~Waiting() = default;
    // A check at a tick, and at the start.
    virtual WaitCheck check(WaitClocks& now) = 0;
    // Whole seconds until the moment, rounded up; none when it never comes.
    virtual std::optional<std::int32_t> secondsLeft(WaitClocks& now) = 0;
    // The texts while waiting, with `secondsLeft` as the latest check found it.
    virtual WaitTexts texts(WaitClocks& now, std::int32_t secondsLeft, bool allInMinutes) = 0;
    // Puts the moment off by `seconds`.
    virtual void postpone(std::int32_t seconds) = 0;
    // The time boxes now hold `boxes` (a part out of range: a box that names
    // none of its items).
    virtual Follow follow(const TimeOfDay&, WaitClocks&) { return Follow::Ignored; }
    // The moment as the boxes show it, for a kind whose boxes follow it when
    // it moves; none: the boxes keep what they hold.
    virtual std::optional<TimeOfDay> shownInBoxes() const { return std::nullopt; }
    // The computer resumed from sleep; a check follows at once.
    virtual void resumed(WaitClocks&) {}
    // The moment as a UTC file time, for a kind whose moment is known ahead
    // (the system can wake the computer for it); none for one that waits
    // for a condition.
    virtual std::optional<std::int64_t> dueUtc(WaitClocks&) { return std::nullopt; }
};

// What the user chose for the kinds that wait for something other than a
// time.
struct WaitChoices {
    std::string program;  // an executable's name, as the process chooser shows it
    std::string adapter;  // a network adapter's alias; empty: every adapter but the loopback
    int quietKBps = 20;
    int quietPercent = 10;
    bool operator==(const WaitChoices&) const = default;
};

// What a kind's begin is given.
struct WaitBegin {
    // The boxes' time. A kind whose boxes show its moment sets it to the
    // moment the grace put off.
    TimeOfDay& time;
    // The moment is at least this many seconds from when it becomes known.
    std::int32_t grace;
    WaitClocks& now;
    const WaitChoices& choices;
};

// What a kind's begin makes: a wait; none, when the moment is now; or a
// refusal, which begins nothing.
struct WaitBegun {
    std::unique_ptr<Waiting> waiting;
    std::optional<Text> refusal;
};

// A row of the table of kinds.
struct WaitKind {
    const char* name;
    std::uint8_t modeWork;  // the ModeWork value that chooses it, with WaitFor 0
    std::uint8_t waitFor;   // the WaitFor value that chooses it; 0: a time
    int hourItems;          // the hours box lists "00" to hourItems - 1
    bool clockSymbol;       // Image1 shows while it is chosen
    // The boxes go back to "00" when its moment comes, as after a stop.
    bool clearsBoxesAtItsMoment;
    WaitBegun (*begin)(WaitBegin& begin);
};

extern const WaitKind CountdownWait;
extern const WaitKind TimeOfDayWait;
extern const WaitKind ProgramEndsWait;
extern const WaitKind NoInputWait;
extern const WaitKind QuietNetworkWait;
extern const WaitKind QuietProcessorWait;

// The kind chosen: by WaitFor when it names one; else by ModeWork, where 1
// counts down and any other value waits for the time of day.
const WaitKind& WaitKindOf(std::uint8_t modeWork, std::uint8_t waitFor = 0);
