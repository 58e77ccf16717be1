// The scheduler's clocks: a countdown's whole seconds left, its wait for the
// next change of them, its next tick and its final approach, for any
// deadline and moment; and the catch of a time of day between two checks,
// over any series of local moments.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <chrono>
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
    // jump a day (and a few seconds) either way, or jump anywhere.
    ClockWatch watch;
    const int target = input.ConsumeIntegralInRange(-2, 86401);
    long long moment = input.ConsumeIntegralInRange(firstMoment, lastMoment);
    std::uint64_t mono = input.ConsumeIntegral<std::uint32_t>();
    FUZZ_CHECK(!watch.passed(target, localTime(moment), mono), "the first check");
    while (input.remaining_bytes() > 0) {
        const long long previous = moment;
        const std::uint64_t previousMono = mono;
        switch (input.ConsumeIntegralInRange(0, 2)) {
        case 0: moment += input.ConsumeIntegralInRange(0, 7); break;
        case 1: moment += (input.ConsumeBool() ? 86400 : -86400) + input.ConsumeIntegralInRange(-7, 7); break;
        default: moment = input.ConsumeIntegralInRange(firstMoment, lastMoment); break;
        }
        moment = std::clamp(moment, firstMoment, lastMoment);
        mono += input.ConsumeIntegralInRange<std::uint64_t>(0, 8 * second);
        // The target passed when it lies after the previous check's second
        // and no later than this one's, the checks 1 to 5 s apart on the
        // wall clock (date included) and at most 6 s on the other.
        const long long wallGap = moment - previous;
        const long long sincePrevious = ((target - previous % 86400) % 86400 + 86400) % 86400;
        const bool expected = target >= 0 && target < 86400 && wallGap >= 1 &&
                              wallGap <= ClockWatch::maxGapSeconds &&
                              mono - previousMono <= (ClockWatch::maxGapSeconds + 1) * second && sincePrevious >= 1 &&
                              sincePrevious <= wallGap;
        FUZZ_CHECK(watch.passed(target, localTime(moment), mono) == expected,
                   "target " + std::to_string(target) + ", checks at " + std::to_string(previous) + " and " +
                       std::to_string(moment) + " s, " + std::to_string(mono - previousMono) + " units apart");
    }
    return 0;
}
