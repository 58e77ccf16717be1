// The scheduler's clocks: a countdown's whole seconds left and its wait for
// the next change of them, for any deadline and moment; and the catch of a
// time of day between two checks, over any series of checks.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "app/scheduler.h"
#include "fuzz/check.h"

namespace {

constexpr std::uint64_t second = 10'000'000, millisecond = 10'000;

std::string at(std::uint64_t deadline, std::uint64_t now) {
    return "deadline " + std::to_string(deadline) + ", now " + std::to_string(now);
}

void checkCountdown(std::uint64_t deadline, std::uint64_t now) {
    const Countdown countdown{.deadline = deadline};
    const std::int32_t left = countdown.secondsLeft(now);
    const unsigned wait = countdown.msToNextSecond(now);
    if (now >= deadline) {
        FUZZ_CHECK(left == 0 && wait == 1, at(deadline, now));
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
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto now = input.ConsumeIntegralInRange<std::uint64_t>(0, std::uint64_t(1) << 62);
    checkCountdown(now + input.ConsumeIntegralInRange<std::uint64_t>(0, 2 * std::uint64_t(INT32_MAX) * second), now);
    const std::uint64_t half = std::uint64_t(1) << 63;  // 29 000 years: no clock of the program gets there
    const std::uint64_t deadline = input.ConsumeIntegralInRange<std::uint64_t>(0, half);
    checkCountdown(deadline, input.ConsumeIntegralInRange<std::uint64_t>(0, half));

    // A series of checks: the target counts as passed exactly when it lies
    // after the previous check's second and no later than this one's, the
    // checks 1 to 5 s apart on the wall clock and at most 6 s on the other.
    ClockWatch watch;
    const int target = input.ConsumeIntegralInRange(-2, 86401);
    int wall = input.ConsumeIntegralInRange(0, 86399);
    std::uint64_t mono = input.ConsumeIntegral<std::uint32_t>();
    FUZZ_CHECK(!watch.passed(target, wall, mono), "the first check");
    while (input.remaining_bytes() > 0) {
        const int previousWall = wall;
        const std::uint64_t previousMono = mono;
        wall = input.ConsumeBool() ? input.ConsumeIntegralInRange(0, 86399)
                                   : (wall + input.ConsumeIntegralInRange(0, 7)) % 86400;
        mono += input.ConsumeIntegralInRange<std::uint64_t>(0, 8 * second);
        const int wallGap = (wall - previousWall + 86400) % 86400;
        const int sincePrevious = (target - previousWall + 86400) % 86400;
        const bool expected = target >= 0 && target < 86400 && wallGap >= 1 && wallGap <= ClockWatch::maxGapSeconds &&
                              mono - previousMono <= (ClockWatch::maxGapSeconds + 1) * second && sincePrevious >= 1 && sincePrevious <= wallGap;
        FUZZ_CHECK(watch.passed(target, wall, mono) == expected,
                   "target " + std::to_string(target) + ", checks at " + std::to_string(previousWall) + " and " +
                       std::to_string(wall) + ", " + std::to_string(mono - previousMono) + " units apart");
    }
    return 0;
}
