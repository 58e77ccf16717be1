// A wait for a time of day: the boxes hold the hour, minute and second, and
// follow it while it runs. The wall clock decides; a second that a late tick
// jumped over still counts, a clock set meanwhile catches nothing and the
// wait goes on for the next day, and one that a sleep passed over is missed
// (ClockWatch).
#include "core/program_state.h"
#include "core/wait_kind.h"

namespace {

constexpr int secondsPerDay = 86400;

class WaitingForTimeOfDay final : public Waiting {
public:
    explicit WaitingForTimeOfDay(TimeOfDay target) : target_(target) {}

    // The clock is checked just after each second begins, so the shown time
    // follows it; before the target second, a little ahead of it.
    WaitCheck check(WaitClocks& now) override {
        const platform::SystemTime& local = now.local();
        const int target = target_.secondOfDay();
        const int current = SecondOfDay(local);
        const ClockWatch::Passed passed = watch_.passed(target, {local, now.awake(), now.sinceBoot(), now.utc()});
        WaitCheck check;
        if (passed == ClockWatch::Passed::WhileAsleep) {
            check.missed = target_;
            return check;
        }
        const int nextSecond = (current + 1) % secondsPerDay;
        const int msToNextSecond = 1000 - local.milliseconds;
        const bool approaching = nextSecond == target && msToNextSecond <= int(finalApproachMs);
        check.due = (target >= 0 && current == target) || passed == ClockWatch::Passed::Yes || approaching;
        if (approaching) check.arrival = {.kind = Arrival::Kind::Second, .second = target};
        check.secondsLeft = secondsLeft(now);
        check.nextTickMs = nextSecond == target && msToNextSecond > int(finalLeadMs)
                               ? unsigned(msToNextSecond) - finalLeadMs
                               : unsigned(msToNextSecond + 1);
        return check;
    }

    std::optional<std::int32_t> secondsLeft(WaitClocks& now) override {
        const int target = target_.secondOfDay();
        if (target < 0) return std::nullopt;
        return std::int32_t((target - SecondOfDay(now.local()) + secondsPerDay) % secondsPerDay);
    }

    WaitTexts texts(WaitClocks& now, std::int32_t, bool) override {
        const std::string current = TimeOfDay::at(SecondOfDay(now.local())).text();
        return {.status = " " + current, .statusHint = " " + current, .title = current + " -> " + target_.text()};
    }

    void postpone(std::int32_t seconds) override {
        if (target_.secondOfDay() >= 0) target_ = TimeOfDay::at((target_.secondOfDay() + seconds) % secondsPerDay);
    }

    // The checks so far still count, so a second already shown stays past;
    // a sleep before the move did not pass over the new target.
    Follow follow(const TimeOfDay& boxes, WaitClocks& now) override {
        if (boxes.secondOfDay() < 0) return Follow::Ignored;
        if (boxes == target_) return Follow::Same;
        target_ = boxes;
        watch_.targetMoved(now.awake(), now.sinceBoot());
        return Follow::Moved;
    }

    std::optional<TimeOfDay> shownInBoxes() const override { return target_; }

    void resumed(WaitClocks&) override { watch_.resumed(); }

    // Its next coming on the wall clock, by the zone's rules for that day.
    std::optional<std::int64_t> dueUtc(WaitClocks& now) override {
        const int target = target_.secondOfDay();
        if (target < 0) return std::nullopt;
        return platform::os().timers.localToUtcFileTime(NextTimeOfDay(now.local(), target));
    }

private:
    TimeOfDay target_;
    ClockWatch watch_;
};

WaitBegun begin(WaitBegin& b) {
    const int current = SecondOfDay(b.now.local());
    if ((b.time.secondOfDay() - current + secondsPerDay) % secondsPerDay < b.grace) {
        b.time = TimeOfDay::at((current + b.grace) % secondsPerDay);
    }
    return {std::make_unique<WaitingForTimeOfDay>(b.time)};
}

}  // namespace

const WaitKind TimeOfDayWait{.name = "time of day",
                             .modeWork = 0,
                             .waitFor = std::uint8_t(WaitFor::Time),
                             .hourItems = 24,
                             .clockSymbol = true,
                             .clearsBoxesAtItsMoment = false,
                             .begin = begin};
