/*
 * Converts between calendar fields and a signed day count, with std::chrono supplying the whole
 * days and the time of day worked out in milliseconds.
 */
#include "platform/datetime.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace platform {

namespace {

using namespace std::chrono;

constexpr sys_days epoch = sys_days{year{1899} / December / 30};
constexpr long long msPerDay = 86400000;

}  // namespace

double encodeDateTime(const SystemTime& t) {
    const sys_days date = sys_days{year{t.year} / month{unsigned(t.month)} / day{unsigned(t.day)}};
    const double day = double((date - epoch).count());
    const double time = double(((t.hour * 60LL + t.minute) * 60 + t.second) * 1000 + t.milliseconds) / msPerDay;
    // Before the epoch the fraction is subtracted so that the time still counts up: 06:00 on
    // 1899-12-29 is -1 - 0.25 = -1.25.
    return day >= 0 ? day + time : day - time;
}

SystemTime decodeDateTime(double value) {
    // Converting a day count beyond long long, or one beyond the calendar's
    // years, overflows: undefined.
    constexpr double firstDay = double((sys_days{year::min() / January / 1} - epoch).count());
    constexpr double lastDay = double((sys_days{year::max() / December / 31} - epoch).count());
    constexpr double lastMs = double(msPerDay - 1) / msPerDay;
    // NaN is caught first because clamp would pass it through to the integer conversions. Stopping
    // at 23:59:59.999 keeps the rounding below from carrying past the last day.
    value = std::isnan(value) ? 0 : std::clamp(value, firstDay - lastMs, lastDay + lastMs);
    double whole = std::trunc(value);
    long long ms = std::llround(std::fabs(value - whole) * double(msPerDay));
    // Rounding can reach a full day: 0.999999999999 gives 86400000 ms, which becomes day 1 at
    // 00:00.
    if (ms >= msPerDay) {
        ms -= msPerDay;
        whole += value < 0 ? -1 : 1;
    }
    const sys_days date = epoch + days{static_cast<long long>(whole)};
    const year_month_day ymd{date};
    SystemTime t;
    t.year = int(ymd.year());
    t.month = int(unsigned(ymd.month()));
    t.day = int(unsigned(ymd.day()));
    t.dayOfWeek = int(weekday{date}.c_encoding());
    t.hour = int(ms / 3600000);
    t.minute = int(ms / 60000 % 60);
    t.second = int(ms / 1000 % 60);
    t.milliseconds = int(ms % 1000);
    return t;
}

}  // namespace platform
