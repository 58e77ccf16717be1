#include "core/scheduler.h"

#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <utility>

#include "core/program_state.h"

std::string TwoDigits(long long n) {
    std::string text = std::to_string(n);
    return n < 10 ? "0" + text : text;
}

std::optional<int> TypedWholeNumber(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // from_chars takes a minus sign, so "-0" would otherwise pass as 0; a plus sign it refuses by
    // itself. A number too large for int sets ec, and "5x" stops short of the end.
    if (text.empty() || text.front() == '-' || ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return n;
}

std::string CountdownShortText(std::int32_t s) {
    if (s >= 60) return std::to_string(s / 60) + " " + Program.Lang[Text::MinutesUnit];
    return std::to_string(s) + " " + Program.Lang[Text::SecondsUnit];
}

std::string CountdownTimeText(std::int32_t s, bool allInMinutes) {
    if (allInMinutes) return std::to_string(s / 60) + Program.Lang[Text::MinutesUnit];
    const std::string minutesAndSeconds = TwoDigits(s / 60 % 60) + ":" + TwoDigits(s % 60);
    // Hours run up to 24 before whole days are counted apart.
    if (s <= 86400) return TwoDigits(s / 3600) + ":" + minutesAndSeconds;
    return std::to_string(s / 86400) + " " + Program.Lang[Text::DaysShort] + " " + TwoDigits(s / 3600 % 24) + ":" +
           minutesAndSeconds;
}

long long RoundHalfEven(long double x) {
    // Converting a value beyond long long is undefined; 2^63 - 0.5 rounds
    // to the even 2^63.
    if (std::isnan(x)) return 0;
    if (x >= 0x1p63L - 0.5L) return LLONG_MAX;
    if (x < -0x1p63L) return LLONG_MIN;
    const long double floor = std::floor(x);
    const long double rest = x - floor;
    auto n = static_cast<long long>(floor);
    // Floor makes rest non-negative for negative x too: -2.5 gives n = -3 and rest 0.5, and as -3
    // % 2 is -1, not 1, the test is against 0; the result is -2.
    if (rest > 0.5L || (rest == 0.5L && n % 2 != 0)) ++n;
    return n;
}

std::string CountdownHint(std::int32_t s) {
    // Divided step by step in extended precision, as the hint always was.
    const long double minutes = static_cast<long double>(s) / 60;
    const long double hours = minutes / 60;
    const long double days = hours / 24;
    const char cr = '\r';
    return std::to_string(s) + " " + Program.Lang[Text::SecondsUnit] + cr +
           "~ " + TwoDigits(RoundHalfEven(minutes)) + " " + Program.Lang[Text::MinutesUnit] + cr +
           "~ " + TwoDigits(RoundHalfEven(hours)) + " " + Program.Lang[Text::HoursUnit] + cr +
           "~ " + TwoDigits(RoundHalfEven(days)) + " " + Program.Lang[Text::DaysUnit];
}

namespace {
constexpr std::uint64_t unitsPerSecond = 10'000'000;
constexpr std::uint64_t unitsPerMs = 10'000;
constexpr std::int64_t secondsPerDay = 86400;

std::int64_t localSeconds(const platform::SystemTime& t) {
    using namespace std::chrono;
    const sys_days date{year{t.year} / month{unsigned(t.month)} / day{unsigned(t.day)}};
    return std::int64_t{date.time_since_epoch().count()} * secondsPerDay + SecondOfDay(t);
}
}  // namespace

std::int32_t Countdown::secondsLeft(std::uint64_t now) const {
    // Also keeps the unsigned subtraction below from wrapping once the deadline is past.
    if (now >= deadline) return 0;
    // Adding one unit less than a second rounds up: 10,000,001 units left count as 2 seconds,
    // exactly 10,000,000 as 1.
    return std::int32_t((deadline - now + unitsPerSecond - 1) / unitsPerSecond);
}

unsigned Countdown::msToNextSecond(std::uint64_t now) const {
    const std::int32_t left = secondsLeft(now);
    if (left <= 0) return 1;
    // With 2.5 s left the display shows 3 and changes to 2 when exactly 2 s remain, so the wait is
    // 500 ms.
    const std::uint64_t change = deadline - std::uint64_t(left - 1) * unitsPerSecond;
    // Never early: round the wait up to the next millisecond.
    return unsigned(std::max<std::uint64_t>(1, (change - now + unitsPerMs - 1) / unitsPerMs));
}

unsigned Countdown::msToNextTick(std::uint64_t now) const {
    const unsigned ms = msToNextSecond(now);
    // A full last second gives 980 ms, which leaves 20 ms and so falls inside the window
    // approaching() tests. When no more than the lead is left, the interval stays as it is.
    return secondsLeft(now) == 1 && ms > finalLeadMs ? ms - finalLeadMs : ms;
}

bool Countdown::approaching(std::uint64_t now) const {
    return now >= deadline || deadline - now <= std::uint64_t(finalApproachMs) * unitsPerMs;
}

// The two clocks step apart by a clock tick or two on the systems that have
// no precise form of them.
constexpr std::uint64_t sleepNoticedUnits = 250 * unitsPerMs;

bool SleepWatch::slept(std::uint64_t awake, std::uint64_t sinceBoot) {
    const std::optional<Reading> previous = std::exchange(last_, Reading{awake, sinceBoot});
    const bool told = std::exchange(told_, false);
    if (!previous) return told;
    const std::uint64_t awakeGap = awake - previous->awake;
    const std::uint64_t bootGap = sinceBoot >= previous->sinceBoot ? sinceBoot - previous->sinceBoot : 0;
    return told || bootGap > awakeGap + sleepNoticedUnits;
}

ClockWatch::Passed ClockWatch::passed(int target, const Reading& now) {
    const std::optional<Check> previous = last_;
    last_ = Check{localSeconds(now.local), now.awake, now.sinceBoot, now.utc};
    const std::uint64_t awake = now.awake;
    bool asleep = sleep_.slept(now.awake, now.sinceBoot);
    if (!previous || target < 0 || target >= secondsPerDay) return Passed::No;
    if (asleep) {
        const std::int64_t utcGap = now.utc - previous->utc;
        const auto bootGap = std::int64_t(now.sinceBoot - previous->sinceBoot);
        if (utcGap - bootGap > std::int64_t(maxGapSeconds) * std::int64_t(unitsPerSecond) ||
            bootGap - utcGap > std::int64_t(maxGapSeconds) * std::int64_t(unitsPerSecond)) {
            asleep = false;  // the clock was set as well
        }
    }
    const std::int64_t wallGap = last_->second - previous->second;
    if (wallGap <= 0) return Passed::No;
    // The first coming of the target after the previous check, in seconds
    // after it: the check at the target second itself was due then.
    const std::int64_t previousOfDay = (previous->second % secondsPerDay + secondsPerDay) % secondsPerDay;
    std::int64_t first = (target - previousOfDay + secondsPerDay) % secondsPerDay;
    if (first == 0) first = secondsPerDay;
    if (first > wallGap) return Passed::No;
    if (!asleep) {
        const bool shortGap = wallGap <= maxGapSeconds &&
                              awake - previous->awake <= std::uint64_t(maxGapSeconds + 1) * unitsPerSecond;
        return shortGap ? Passed::Yes : Passed::No;
    }
    return wallGap - first <= missedAfterSeconds ? Passed::Yes : Passed::WhileAsleep;
}

platform::SystemTime NextTimeOfDay(const platform::SystemTime& now, int second) {
    using namespace std::chrono;
    sys_days date{year{now.year} / month{unsigned(now.month)} / day{unsigned(now.day)}};
    if (second <= SecondOfDay(now)) date += days{1};
    const year_month_day ymd{date};
    const TimeOfDay t = TimeOfDay::at(second);
    return {int(ymd.year()), int(unsigned(ymd.month())), int(weekday{date}.c_encoding()), int(unsigned(ymd.day())),
            t.hour, t.minute, t.second, 0};
}

int TimeOfDay::secondOfDay() const {
    const bool inRange = hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
    return inRange ? (hour * 60 + minute) * 60 + second : -1;
}

std::string TimeOfDay::text() const { return TwoDigits(hour) + ":" + TwoDigits(minute) + ":" + TwoDigits(second); }
