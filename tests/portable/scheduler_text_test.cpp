// The scheduler's texts; run in every build, so the Windows builds' floating
// point gives the native build's hints.
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "core/scheduler.h"
#include "core/program_state.h"

namespace {

class SchedulerText : public ::testing::Test {
protected:
    void SetUp() override { Program.Lang = TableOf(LangEnglish); }
};

TEST_F(SchedulerText, TwoDigitsPadsOnlyBelowTen) {
    EXPECT_EQ(TwoDigits(0), "00");
    EXPECT_EQ(TwoDigits(9), "09");
    EXPECT_EQ(TwoDigits(10), "10");
    EXPECT_EQ(TwoDigits(99), "99");
    // The zero goes before any number below ten, sign included.
    EXPECT_EQ(TwoDigits(-1), "0-1");
    // Larger than a 32-bit int can hold, so the parameter must stay wider.
    EXPECT_EQ(TwoDigits(2739726027), "2739726027");
}

TEST_F(SchedulerText, ShortText) {
    // Minutes begin at 60 and are cut, not rounded: 119 seconds is still 1 min. There is no hour
    // unit.
    const std::pair<int, const char*> cases[] = {{1, "1 sec."}, {59, "59 sec."}, {60, "1 min."}, {119, "1 min."},
                                                 {3600, "60 min."}};
    for (auto [s, text] : cases) EXPECT_EQ(CountdownShortText(s), text) << s;
}

TEST_F(SchedulerText, TimeText) {
    // Days are split off only above 86400, so exactly one day reads 24:00:00. 359999 is 4 days
    // (345600) plus 14399 seconds, or 03:59:59. With the flag set, whole minutes are cut: 59 gives
    // 0.
    const std::tuple<int, bool, const char*> cases[] = {
        {1, false, "00:00:01"},      {300, false, "00:05:00"},         {86400, false, "24:00:00"},
        {86401, false, "1 d. 00:00:01"}, {359999, false, "4 d. 03:59:59"}, {59, true, "0min."},
        {300, true, "5min."},        {86401, true, "1440min."},
    };
    for (auto [s, minutes, text] : cases) EXPECT_EQ(CountdownTimeText(s, minutes), text) << s;
}

TEST_F(SchedulerText, HintRoundsEachQuotientHalfToEven) {
    // 90 s is 1.5 min and goes up to 2, while 150 s is 2.5 and goes down to 2. Half a day, 43200
    // s, goes to 0.
    const std::pair<int, const char*> cases[] = {
        {90, "90 sec.\r~ 02 min.\r~ 00 hour(s)\r~ 00 day(s)"},
        {150, "150 sec.\r~ 02 min.\r~ 00 hour(s)\r~ 00 day(s)"},
        {300, "300 sec.\r~ 05 min.\r~ 00 hour(s)\r~ 00 day(s)"},
        {43200, "43200 sec.\r~ 720 min.\r~ 12 hour(s)\r~ 00 day(s)"},
        {129600, "129600 sec.\r~ 2160 min.\r~ 36 hour(s)\r~ 02 day(s)"},
        {5400, "5400 sec.\r~ 90 min.\r~ 02 hour(s)\r~ 00 day(s)"},
        {9000, "9000 sec.\r~ 150 min.\r~ 02 hour(s)\r~ 00 day(s)"},
    };
    for (auto [s, text] : cases) EXPECT_EQ(CountdownHint(s), text) << s;
}

TEST_F(SchedulerText, HintOfEveryCountdownMatchesExactRationalRounding) {
    // Extended precision keeps every quotient of a countdown's seconds on the
    // right side of a half; check the whole range against exact arithmetic.
    auto exact = [](long long num, long long den) {
        long long q = num / den, r = num % den;
        // Doubling the remainder compares with a half without fractions: 150 / 60 leaves q = 2, r
        // = 30, a tie, and the even 2 stays.
        if (2 * r > den || (2 * r == den && q % 2 != 0)) ++q;
        return q;
    };
    for (int s = 1; s <= 359999; ++s) {
        // Hours and days are divided from the unrounded value before them, so errors could add up;
        // the loop shows they never cross a half.
        const long double m = static_cast<long double>(s) / 60, h = m / 60, d = h / 24;
        ASSERT_EQ(RoundHalfEven(m), exact(s, 60)) << s;
        ASSERT_EQ(RoundHalfEven(h), exact(s, 3600)) << s;
        ASSERT_EQ(RoundHalfEven(d), exact(s, 86400)) << s;
    }
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbourAndTheEndsHold) {
    const std::pair<long double, long long> cases[] = {
        {2.5L, 2},
        {3.5L, 4},
        {-2.5L, -2},
        {-3.5L, -4},
        {2.4999L, 2},
        {0x1p63L - 1.5L, LLONG_MAX - 1},  // a half down to the even neighbour, just inside
        {0x1p63L - 0.5L, LLONG_MAX},      // its even neighbour 2^63 lies beyond
        {-0x1p63L + 0.5L, LLONG_MIN},
        {0x1p70L, LLONG_MAX},
        {-0x1p70L, LLONG_MIN},
        {std::numeric_limits<long double>::infinity(), LLONG_MAX},
        {-std::numeric_limits<long double>::infinity(), LLONG_MIN},
        {std::numeric_limits<long double>::quiet_NaN(), 0},
    };
    for (auto [x, n] : cases) EXPECT_EQ(RoundHalfEven(x), n) << x;
}

TEST(Countdown, SecondsLeftRoundUpAndTicksLandOnTheChange) {
    // The unit is 100 ns, so 10'000'000 is one second.
    const Countdown c{.deadline = 100'000'000};  // 10 s
    EXPECT_EQ(c.secondsLeft(0), 10);
    EXPECT_EQ(c.secondsLeft(1), 10);
    EXPECT_EQ(c.secondsLeft(10'000'000), 9);
    EXPECT_EQ(c.secondsLeft(99'999'999), 1);
    EXPECT_EQ(c.secondsLeft(100'000'000), 0);
    // Past the deadline the count stays at 0 and does not go negative.
    EXPECT_EQ(c.secondsLeft(200'000'000), 0);
    EXPECT_EQ(c.msToNextSecond(0), 1000u);
    // The next change is at 10'000'000; the 8'500'000 units left are 850 ms.
    EXPECT_EQ(c.msToNextSecond(1'500'000), 850u);        // 150 ms late
    EXPECT_EQ(c.msToNextSecond(89'950'000), 5u);         // an early tick waits for the change
    EXPECT_EQ(c.msToNextSecond(99'999'999), 1u);         // rounded up, never early
}

}  // namespace
