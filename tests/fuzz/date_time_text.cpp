// The date-time text of the settings file: DateTimeToStr of any double (NaN,
// infinities, huge and negative values included) is "dd.mm.yyyy hh:mm:ss"
// with every field in its range, a value beyond the calendar's years 1 to
// 9999 giving the nearest end; and of every moment of those years, made from
// its fields by encodeDateTime, exactly those fields.
#include <fuzzer/FuzzedDataProvider.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/local_time.h"
#include "fuzz/check.h"
#include "platform/datetime.h"

namespace {

// 0001-01-01 and 9999-12-31 as date-time values.
constexpr double firstDay = -693593;
constexpr double lastDay = 2958465;

std::string shown(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

bool digits(const std::string& text, std::size_t at, std::size_t count, int low, int high) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return value >= low && value <= high;
}

// "dd.mm.yyyy hh:mm:ss" with a day that its month has.
bool wellFormed(const std::string& text) {
    if (text.size() != 19 || text[2] != '.' || text[5] != '.' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        return false;
    }
    if (!digits(text, 6, 4, 1, 9999) || !digits(text, 3, 2, 1, 12) || !digits(text, 0, 2, 1, 31) ||
        !digits(text, 11, 2, 0, 23) || !digits(text, 14, 2, 0, 59) || !digits(text, 17, 2, 0, 59)) {
        return false;
    }
    using namespace std::chrono;
    const auto number = [&](std::size_t at, std::size_t count) { return std::stoi(text.substr(at, count)); };
    return year_month_day{year{number(6, 4)}, month{unsigned(number(3, 2))}, day{unsigned(number(0, 2))}}.ok();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);

    // A moment of the calendar, from its fields.
    using namespace std::chrono;
    platform::SystemTime t;
    t.year = input.ConsumeIntegralInRange(1, 9999);
    t.month = input.ConsumeIntegralInRange(1, 12);
    const unsigned monthDays = unsigned((year_month_day_last{year{t.year} / month{unsigned(t.month)} / last}).day());
    t.day = int(input.ConsumeIntegralInRange(1u, monthDays));
    t.hour = input.ConsumeIntegralInRange(0, 23);
    t.minute = input.ConsumeIntegralInRange(0, 59);
    t.second = input.ConsumeIntegralInRange(0, 59);
    t.milliseconds = input.ConsumeIntegralInRange(0, 999);
    char expected[32];
    std::snprintf(expected, sizeof expected, "%02d.%02d.%04d %02d:%02d:%02d", t.day, t.month, t.year, t.hour,
                  t.minute, t.second);
    const double moment = platform::encodeDateTime(t);
    FUZZ_CHECK(DateTimeToStr(moment) == expected,
               shown(moment) + " gives " + fuzz::quoted(DateTimeToStr(moment)) + ", not " + expected);

    // Any bit pattern.
    double value = 0;
    input.ConsumeData(&value, sizeof value);
    const std::string text = DateTimeToStr(value);
    FUZZ_CHECK(wellFormed(text), shown(value) + " gives " + fuzz::quoted(text));
    // Beyond the calendar, its nearest end; NaN is the epoch.
    const char* expectedEnd = std::isnan(value)       ? "30.12.1899 00:00:00"
                              : value >= lastDay + 1  ? "31.12.9999 23:59:59"
                              : value <= firstDay - 1 ? "01.01.0001 23:59:59"
                                                      : nullptr;
    if (expectedEnd) {
        FUZZ_CHECK(text == expectedEnd, shown(value) + " gives " + fuzz::quoted(text) + ", not " + expectedEnd);
    }
    return 0;
}
