// The scheduler's clocks: a countdown's whole seconds left, its wait for the
// next change of them, its next tick and its final approach, for any
// deadline and moment; and the catch of a time of day between two checks,
// over any series of local moments.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdint>
#include <string>

#include "core/scheduler.h"
#include "fuzz/check.h"

namespace {

constexpr std::uint64_t second = 10'000'000, millisecond = 10'000;

// Local moments in whole seconds since 0001-01-01 00:00, from 1601 (where
// the system's times begin) to the end of 9999.
constexpr long long firstMoment = 584388LL * 86400, lastMoment = 3652059LL * 86400 - 1;

platform::SystemTime localTime(long long moment) {
    using namespace std::chrono;
    const sys_days date = sys_days{year{1} / January / 1} + days{moment / 86400};
    const year_month_day ymd{date};
    const long long time = moment % 86400;
    return {.year = int(ymd.year()),
            .month = int(unsigned(ymd.month())),
            .dayOfWeek = int(weekday{date}.c_encoding()),
            .day = int(unsigned(ymd.day())),
            .hour = int(time / 3600),
            .minute = int(time / 60 % 60),
            .second = int(time % 60)};
}

std::string at(std::uint64_t deadline, std::uint64_t now) {
    return "deadline " + std::to_string(deadline) + ", now " + std::to_string(now);
}

void checkCountdown(std::uint64_t deadline, std::uint64_t now) {
    const Countdown countdown{.deadline = deadline};
    const std::int32_t left = countdown.secondsLeft(now);
    const unsigned wait = countdown.msToNextSecond(now);
    const unsigned tick = countdown.msToNextTick(now);
    FUZZ_CHECK(countdown.approaching(now) == (now >= deadline || deadline - now <= finalApproachMs * millisecond),
               at(deadline, now));
    if (now >= deadline) {
        FUZZ_CHECK(left == 0 && wait == 1 && tick == 1, at(deadline, now));
        return;
    }
    // Beyond the 68 years an int32_t of seconds holds, nothing is promised.
    if (deadline - now > std::uint64_t(INT32_MAX) * second) return;
    FUZZ_CHECK(left == std::int64_t((deadline - now + second - 1) / second), at(deadline, now));
    // The wait ends once the shown seconds changed, and not a millisecond later.
    FUZZ_CHECK(wait >= 1 && wait <= 1000, at(deadline, now) + ": waits " + std::to_string(wait));
    FUZZ_CHECK(countdown.secondsLeft(now + wait * millisecond) < left, at(deadline, now) + ": early");
    FUZZ_CHECK(wait == 1 || countdown.secondsLeft(now + (wait - 1) * millisecond) == left,
               at(deadline, now) + ": late");
    // The tick before the last change comes finalLeadMs early, when there is
    // that much time; every other tick comes with the change.
    const unsigned expectedTick = left == 1 && wait > finalLeadMs ? wait - finalLeadMs : wait;
    FUZZ_CHECK(tick == expectedTick, at(deadline, now) + ": ticks in " + std::to_string(tick));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto now = input.ConsumeIntegralInRange<std::uint64_t>(0, std::uint64_t(1) << 62);
    checkCountdown(now + input.ConsumeIntegralInRange<std::uint64_t>(0, 2 * std::uint64_t(INT32_MAX) * second), now);
    const std::uint64_t half = std::uint64_t(1) << 63;  // 29 000 years: no clock of the program gets there
    const std::uint64_t deadline = input.ConsumeIntegralInRange<std::uint64_t>(0, half);
    checkCountdown(deadline, input.ConsumeIntegralInRange<std::uint64_t>(0, half));

    // A series of checks at local moments that step on by a few seconds,
    // jump a day (and a few seconds) either way or anywhere (the clock set:
    // UTC moves with it), or sleep (the clock that runs through sleep moves
    // on with the wall clock, the awake one does not).
    ClockWatch watch;
    const int target = input.ConsumeIntegralInRange(-2, 86401);
    long long moment = input.ConsumeIntegralInRange(firstMoment, lastMoment);
    std::uint64_t awake = input.ConsumeIntegral<std::uint32_t>();
    std::uint64_t sinceBoot = awake + input.ConsumeIntegral<std::uint32_t>();
    const auto reading = [&] {
        return ClockWatch::Reading{localTime(moment), awake, sinceBoot, std::int64_t(moment) * std::int64_t(second)};
    };
    FUZZ_CHECK(watch.passed(target, reading()) == ClockWatch::Passed::No, "the first check");
    while (input.remaining_bytes() > 0) {
        const long long previous = moment;
        const std::uint64_t previousAwake = awake, previousBoot = sinceBoot;
        long long slept = 0;
        switch (input.ConsumeIntegralInRange(0, 3)) {
        case 0: moment += input.ConsumeIntegralInRange(0, 7); break;
        case 1: moment += (input.ConsumeBool() ? 86400 : -86400) + input.ConsumeIntegralInRange(-7, 7); break;
        case 2: moment = input.ConsumeIntegralInRange(firstMoment, lastMoment); break;
        default:
            slept = input.ConsumeIntegralInRange(0, 2 * 86400 + 10);
            moment += slept;
            break;
        }
        moment = std::clamp(moment, firstMoment, lastMoment);
        const std::uint64_t awakeStep = input.ConsumeIntegralInRange<std::uint64_t>(0, 8 * second);
        awake += awakeStep;
        sinceBoot += awakeStep + std::uint64_t(slept) * second;
        const long long wallGap = moment - previous;
        // The first coming of the target after the previous check's second.
        long long first = ((target - previous % 86400) % 86400 + 86400) % 86400;
        if (first == 0) first = 86400;
        const bool inRange = target >= 0 && target < 86400 && wallGap >= 1 && first <= wallGap;
        // A sleep counts when the UTC gap agrees with the clock that ran
        // through it, to within the short gap.
        const long long apart = wallGap * (long long)second - (long long)(sinceBoot - previousBoot);
        const bool asleep = slept > 0 && std::llabs(apart) <= ClockWatch::maxGapSeconds * (long long)second;
        ClockWatch::Passed expected = ClockWatch::Passed::No;
        if (inRange && asleep) {
            expected = wallGap - first <= missedAfterSeconds ? ClockWatch::Passed::Yes : ClockWatch::Passed::WhileAsleep;
        } else if (inRange && !asleep && wallGap <= ClockWatch::maxGapSeconds &&
                   awake - previousAwake <= (ClockWatch::maxGapSeconds + 1) * second) {
            expected = ClockWatch::Passed::Yes;
        }
        FUZZ_CHECK(watch.passed(target, reading()) == expected,
                   "target " + std::to_string(target) + ", checks at " + std::to_string(previous) + " and " +
                       std::to_string(moment) + " s, " + std::to_string(awake - previousAwake) + " units apart awake, " +
                       std::to_string(slept) + " s asleep");
    }
    return 0;
}
