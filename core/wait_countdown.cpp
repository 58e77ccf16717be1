// A countdown: the boxes hold a delay of hours, minutes and seconds. Its
// moment is the start plus the delay on the clock that runs through sleep, so
// a sleep counts too; the ticks and the last milliseconds aim at a deadline
// on the awake clock, which is precise, set again from the moment after a
// sleep.
#include <algorithm>

#include "core/program_state.h"
#include "core/wait_kind.h"
#include "version.h"

namespace {

constexpr std::uint64_t unitsPerSecond = 10'000'000;
constexpr std::int64_t unitsPerMs = 10'000;
constexpr std::int64_t msPerDay = 86'400'000;

class CountingDown final : public Waiting {
public:
    CountingDown(WaitClocks& now, std::uint64_t delay)
        : countdown_{now.awake() + delay}, moment_(now.sinceBoot() + delay) {
        sleep_.slept(now.awake(), now.sinceBoot());
    }

    // The seconds come from the deadline, not from counting ticks, so late
    // ticks never make the action late; the next tick is set for the moment
    // the shown seconds change, the last one a little ahead of the deadline.
    WaitCheck check(WaitClocks& now) override {
        if (sleep_.slept(now.awake(), now.sinceBoot())) {
            const std::uint64_t boot = now.sinceBoot();
            if (boot > moment_ + std::uint64_t(missedAfterSeconds) * unitsPerSecond) {
                return {.missed = dueAt(now)};
            }
            countdown_.deadline = now.awake() + (moment_ > boot ? moment_ - boot : 0);
        }
        if (countdown_.approaching(now.awake())) {
            return {.due = true, .arrival = {.kind = Arrival::Kind::Deadline, .deadline = countdown_.deadline}};
        }
        return {.nextTickMs = countdown_.msToNextTick(now.awake()), .secondsLeft = countdown_.secondsLeft(now.awake())};
    }

    std::optional<std::int32_t> secondsLeft(WaitClocks& now) override { return countdown_.secondsLeft(now.awake()); }

    WaitTexts texts(WaitClocks&, std::int32_t seconds, bool allInMinutes) override {
        const std::string t = CountdownTimeText(seconds, allInMinutes);
        return {.status = CountdownShortText(seconds),
                .statusHint = CountdownHint(seconds),
                .caption = "MV " MORVANE_VERSION_TEXT " (" + t + ")",
                .title = Program.Lang[Text::TimeLeft] + ": " + t};
    }

    void postpone(std::int32_t seconds) override {
        countdown_.deadline += std::uint64_t(seconds) * unitsPerSecond;
        moment_ += std::uint64_t(seconds) * unitsPerSecond;
    }

    void resumed(WaitClocks&) override { sleep_.resumed(); }

    std::optional<std::int64_t> dueUtc(WaitClocks& now) override {
        return now.utc() + (std::int64_t(moment_) - std::int64_t(now.sinceBoot()));
    }

private:
    // The time of day the moment was due at, by the clock now.
    TimeOfDay dueAt(WaitClocks& now) const {
        const platform::SystemTime& t = now.local();
        const std::int64_t late = std::int64_t(now.sinceBoot() - moment_) / unitsPerMs;
        const std::int64_t ofDay = std::int64_t(SecondOfDay(t)) * 1000 + t.milliseconds - late;
        return TimeOfDay::at(int((ofDay % msPerDay + msPerDay) % msPerDay / 1000));
    }

    Countdown countdown_;
    std::uint64_t moment_;  // on the clock that runs through sleep
    SleepWatch sleep_;
};

WaitBegun begin(WaitBegin& b) {
    const std::int32_t seconds = std::max(b.grace, b.time.hour * 3600 + b.time.minute * 60 + b.time.second);
    if (seconds <= 0) return {};
    return {std::make_unique<CountingDown>(b.now, std::uint64_t(seconds) * unitsPerSecond)};
}

}  // namespace

const WaitKind CountdownWait{.name = "countdown",
                             .modeWork = 1,
                             .waitFor = std::uint8_t(WaitFor::Time),
                             .hourItems = 100,
                             .clockSymbol = false,
                             .clearsBoxesAtItsMoment = true,
                             .begin = begin};
