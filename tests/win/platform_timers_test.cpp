// Waitable timers and the local-to-UTC conversion through the real calls.
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/win32/services.h"

namespace {

// Checks waitable timers and the conversion of local time to UTC by arming real timers and waiting
// on their handles. A positive due time is a UTC moment in 100-ns units, as the clock and the
// conversion give it; a negative one is a span from now. A wait with a zero timeout reads a
// timer's state without blocking, but also consumes the signal of an automatic-reset timer. This
// helper joins the two halves of a FILETIME into one 64-bit count, the reference for the
// conversion.
std::int64_t systemTimeAsFileTime() {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime);
}

// One millisecond: 200 * ms is 2,000,000 units, a fifth of a second.
constexpr std::int64_t ms = 10000;  // 100-ns units

TEST(PlatformTimers, LocalNowConvertsToSystemNow) {
    platform::Services& os = platform::win32::services();
    const auto utc = os.timers.localToUtcFileTime(os.clock.localTime());
    ASSERT_TRUE(utc);
    // The two clocks are read one after the other, so two seconds of difference are allowed.
    // Rounding to double costs only a few units at this size.
    EXPECT_NEAR(static_cast<double>(*utc), static_cast<double>(systemTimeAsFileTime()), 2000.0 * ms);

    // Month 13 and hour 24 do not exist; the conversion must give nothing, not carry over into the
    // next year or day.
    EXPECT_FALSE(os.timers.localToUtcFileTime({2023, 13, 0, 1, 7, 30, 0, 0}));
    EXPECT_FALSE(os.timers.localToUtcFileTime({2023, 2, 0, 1, 24, 0, 0, 0}));
}

TEST(PlatformTimers, ArmedTimerSignalsAtItsAbsoluteDueTime) {
    platform::Services& os = platform::win32::services();
    auto timer = os.timers.create(false, "");
    ASSERT_TRUE(timer);
    const HANDLE h = reinterpret_cast<HANDLE>(timer.get());
    // A new timer starts unsignalled, so the signal awaited below comes from arming it.
    EXPECT_EQ(WaitForSingleObject(h, 0), DWORD{WAIT_TIMEOUT});

    const auto now = os.timers.localToUtcFileTime(os.clock.localTime());
    ASSERT_TRUE(now);
    ASSERT_EQ(os.timers.set(timer.get(), *now + 200 * ms, 0, true), platform::TimerArmed::Armed);
    EXPECT_EQ(WaitForSingleObject(h, 5000), DWORD{WAIT_OBJECT_0});
    EXPECT_EQ(WaitForSingleObject(h, 0), DWORD{WAIT_TIMEOUT});  // automatic reset: the wait consumed it
}

TEST(PlatformTimers, CancelledTimerStaysQuietAndOthersStayArmed) {
    platform::Services& os = platform::win32::services();
    auto cancelled = os.timers.create(false, "");
    auto kept = os.timers.create(false, "");
    EXPECT_EQ(os.timers.cancel(cancelled.get()).code, 0);  // never started: succeeds, changes nothing

    ASSERT_EQ(os.timers.set(cancelled.get(), -200 * ms, 0, true), platform::TimerArmed::Armed);  // negative: from now
    ASSERT_EQ(os.timers.set(kept.get(), -200 * ms, 0, true), platform::TimerArmed::Armed);
    EXPECT_EQ(os.timers.cancel(cancelled.get()).code, 0);
    // Both timers got the same span and the cancelled one was armed first, so once this one fires
    // the other would have been due too, and a zero wait is enough to check it.
    EXPECT_EQ(WaitForSingleObject(reinterpret_cast<HANDLE>(kept.get()), 5000), DWORD{WAIT_OBJECT_0});
    EXPECT_EQ(WaitForSingleObject(reinterpret_cast<HANDLE>(cancelled.get()), 0), DWORD{WAIT_TIMEOUT});
}

// A wait's wake timer is manual-reset: it stays signalled after its moment,
// so the resume it caused can be told from any other, until it is set again.
TEST(PlatformTimers, AManualResetTimerStaysSignalledUntilSetAgain) {
    platform::Services& os = platform::win32::services();
    auto timer = os.timers.create(true, "");
    ASSERT_TRUE(timer);
    EXPECT_FALSE(os.timers.signalled(timer.get()));
    ASSERT_EQ(os.timers.set(timer.get(), os.clock.utcFileTime() + 100 * ms, 0, true), platform::TimerArmed::Armed);
    EXPECT_FALSE(os.timers.signalled(timer.get()));
    EXPECT_EQ(WaitForSingleObject(reinterpret_cast<HANDLE>(timer.get()), 5000), DWORD{WAIT_OBJECT_0});
    EXPECT_TRUE(os.timers.signalled(timer.get()));
    EXPECT_TRUE(os.timers.signalled(timer.get()));
    // Arming again clears the signal at once; a minute ahead, the timer cannot fire during the
    // checks that follow.
    ASSERT_EQ(os.timers.set(timer.get(), -60'000 * ms, 0, true), platform::TimerArmed::Armed);
    EXPECT_FALSE(os.timers.signalled(timer.get()));
    EXPECT_EQ(os.timers.cancel(timer.get()).code, 0);
    EXPECT_FALSE(os.timers.signalled(timer.get()));
    EXPECT_FALSE(os.timers.signalled(0));
}

// A refusal comes with the system's code and its text, which the program shows.
TEST(PlatformTimers, ARefusedCancelGivesTheSystemsReason) {
    platform::Services& os = platform::win32::services();
    const platform::SysError refused = os.timers.cancel(0);
    EXPECT_EQ(refused.code, long{ERROR_INVALID_HANDLE});
    EXPECT_FALSE(refused.text.empty());
}

TEST(PlatformTimers, NamedTimerIsSharedAndClosedByItsOwner) {
    platform::Services& os = platform::win32::services();
    auto first = os.timers.create(true, "MorvanePlatformTestTimer");
    // Creating a timer under an existing name opens the same one, so arming it through the first
    // handle signals the second.
    auto second = os.timers.create(true, "MorvanePlatformTestTimer");
    ASSERT_TRUE(first && second);
    ASSERT_EQ(os.timers.set(first.get(), -1, 0, false), platform::TimerArmed::Armed);
    EXPECT_EQ(WaitForSingleObject(reinterpret_cast<HANDLE>(second.get()), 5000), DWORD{WAIT_OBJECT_0});

    // The raw value is kept because reset() closes the handle and empties its owner; the system
    // must then no longer know it.
    const HANDLE h = reinterpret_cast<HANDLE>(first.get());
    first.reset();
    DWORD flags = 0;
    EXPECT_FALSE(GetHandleInformation(h, &flags));
}

}  // namespace
