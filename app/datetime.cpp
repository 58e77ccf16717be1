/*
 * Converts between calendar fields and a day count held in a double, going through std::chrono
 * days and whole milliseconds.
 */
#include "app/datetime.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

using namespace std::chrono;

constexpr sys_days epoch = sys_days{year{1899} / December / 30};
constexpr double msPerDay = 86400000.0;

}  // namespace

double EncodeDateTime(const platform::SystemTime& t) {
    const sys_days day = sys_days{year{t.year} / month{unsigned(t.month)} / unsigned(t.day)};
    const double ms = ((t.hour * 60.0 + t.minute) * 60.0 + t.second) * 1000.0 + t.milliseconds;
    // The fraction is added even before the epoch: 1899-12-29 18:00 is -1 + 0.75 = -0.25.
    return double((day - epoch).count()) + ms / msPerDay;
}

platform::SystemTime DecodeDateTime(double value) {
    // Rounding to whole milliseconds before splitting lets 23:59:59.9996 carry into the next day
    // instead of giving a second of 60.
    const auto total = static_cast<long long>(std::llround(value * msPerDay));
    long long days = total / 86400000;
    long long ms = total % 86400000;
    // Division truncates toward zero, so -0.25 gives day 0 and -21600000 ms; borrowing a day makes
    // it day -1 at 64800000 ms, which is 18:00.
    if (ms < 0) {
        ms += 86400000;
        --days;
    }
    const sys_days day = epoch + std::chrono::days{days};
    const year_month_day ymd{day};
    const weekday wd{day};
    platform::SystemTime t;
    t.year = int(ymd.year());
    t.month = int(unsigned(ymd.month()));
    t.day = int(unsigned(ymd.day()));
    t.dayOfWeek = int(wd.c_encoding());
    t.hour = int(ms / 3600000);
    t.minute = int(ms / 60000 % 60);
    t.second = int(ms / 1000 % 60);
    t.milliseconds = int(ms % 1000);
    return t;
}

double Now() { return EncodeDateTime(platform::os().clock.localTime()); }

std::string DateTimeToStr(double value) {
    const platform::SystemTime t = DecodeDateTime(value);
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d:%02d", t.day, t.month, t.year, t.hour, t.minute,
                  t.second);
    return text;
}
