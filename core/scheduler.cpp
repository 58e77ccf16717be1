#include "core/scheduler.h"

#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>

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
    if (now >= deadline) return 0;
    return std::int32_t((deadline - now + unitsPerSecond - 1) / unitsPerSecond);
}

unsigned Countdown::msToNextSecond(std::uint64_t now) const {
    const std::int32_t left = secondsLeft(now);
    if (left <= 0) return 1;
    const std::uint64_t change = deadline - std::uint64_t(left - 1) * unitsPerSecond;
    // Never early: round the wait up to the next millisecond.
    return unsigned(std::max<std::uint64_t>(1, (change - now + unitsPerMs - 1) / unitsPerMs));
}

unsigned Countdown::msToNextTick(std::uint64_t now) const {
    const unsigned ms = msToNextSecond(now);
    return secondsLeft(now) == 1 && ms > finalLeadMs ? ms - finalLeadMs : ms;
}

bool Countdown::approaching(std::uint64_t now) const {
    return now >= deadline || deadline - now <= std::uint64_t(finalApproachMs) * unitsPerMs;
}

bool ClockWatch::passed(int target, const platform::SystemTime& now, std::uint64_t mono) {
    const std::optional<Check> previous = last_;
    last_ = Check{localSeconds(now), mono};
    if (!previous || target < 0 || target >= secondsPerDay) return false;
    const std::int64_t wallGap = last_->second - previous->second;
    const std::uint64_t monoGap = mono - previous->mono;
    if (wallGap <= 0 || wallGap > maxGapSeconds || monoGap > std::uint64_t(maxGapSeconds + 1) * unitsPerSecond) {
        return false;
    }
    const std::int64_t previousOfDay = (previous->second % secondsPerDay + secondsPerDay) % secondsPerDay;
    const std::int64_t sincePrevious = (target - previousOfDay + secondsPerDay) % secondsPerDay;
    return sincePrevious >= 1 && sincePrevious <= wallGap;
}

int TimeOfDay::secondOfDay() const {
    const bool inRange = hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
    return inRange ? (hour * 60 + minute) * 60 + second : -1;
}

std::string TimeOfDay::text() const { return TwoDigits(hour) + ":" + TwoDigits(minute) + ":" + TwoDigits(second); }
