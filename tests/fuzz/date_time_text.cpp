// The numeric date-time text, which the settings file holds for a moment the
// system will not format: NumericDateTimeText of any double (NaN,
// infinities, huge and negative values included) is "dd.mm.yyyy hh:mm:ss",
// the year as printf's "%04d" writes it, with every field in its range and a
// value beyond the calendar's years -32767 to 32767 giving the nearest end;
// and of every moment of those years, made from its fields by
// encodeDateTime, exactly those fields as printf writes them.
#include <fuzzer/FuzzedDataProvider.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/local_time.h"
#include "fuzz/check.h"
#include "platform/datetime.h"

namespace {

// -32767-01-01 and 32767-12-31 as date-time values.
constexpr double firstDay = -12661859;
constexpr double lastDay = 11274306;

std::string shown(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// The number of two digits at `at`, or -1.
int twoDigits(const std::string& text, std::size_t at) {
    const auto digit = [&](std::size_t i) { return text[i] >= '0' && text[i] <= '9'; };
    return digit(at) && digit(at + 1) ? (text[at] - '0') * 10 + (text[at + 1] - '0') : -1;
}

// "dd.mm.<year> hh:mm:ss" with a real date of the calendar's years.
bool wellFormed(const std::string& text) {
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos || blank < 10 || text.size() != blank + 9 || text[2] != '.' || text[5] != '.' ||
        text[blank + 3] != ':' || text[blank + 6] != ':') {
        return false;
    }
    int y = 0;
    char yearText[16];
    if (std::sscanf(text.c_str() + 6, "%6d", &y) != 1 || y < -32767 || y > 32767) return false;
    std::snprintf(yearText, sizeof yearText, "%04d", y);
    if (text.compare(6, blank - 6, yearText) != 0) return false;
    const int d = twoDigits(text, 0), m = twoDigits(text, 3);
    const int hh = twoDigits(text, blank + 1), mm = twoDigits(text, blank + 4), ss = twoDigits(text, blank + 7);
    if (d < 1 || m < 1 || m > 12 || hh < 0 || hh > 23 || mm < 0 || mm > 59 || ss < 0 || ss > 59) return false;
    using namespace std::chrono;
    return year_month_day{year{y}, month{unsigned(m)}, day{unsigned(d)}}.ok();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);

    // A moment of the calendar, from its fields.
    using namespace std::chrono;
    platform::SystemTime t;
    t.year = input.ConsumeIntegralInRange(-32767, 32767);
    t.month = input.ConsumeIntegralInRange(1, 12);
    const unsigned monthDays = unsigned((year_month_day_last{year{t.year} / month{unsigned(t.month)} / last}).day());
    t.day = int(input.ConsumeIntegralInRange(1u, monthDays));
    t.hour = input.ConsumeIntegralInRange(0, 23);
    t.minute = input.ConsumeIntegralInRange(0, 59);
    t.second = input.ConsumeIntegralInRange(0, 59);
    t.milliseconds = input.ConsumeIntegralInRange(0, 999);
    char expected[40];
    std::snprintf(expected, sizeof expected, "%02d.%02d.%04d %02d:%02d:%02d", t.day, t.month, t.year, t.hour,
                  t.minute, t.second);
    const double moment = platform::encodeDateTime(t);
    FUZZ_CHECK(NumericDateTimeText(moment) == expected,
               shown(moment) + " gives " + fuzz::quoted(NumericDateTimeText(moment)) + ", not " + expected);

    // Any bit pattern.
    double value = 0;
    input.ConsumeData(&value, sizeof value);
    const std::string text = NumericDateTimeText(value);
    FUZZ_CHECK(wellFormed(text), shown(value) + " gives " + fuzz::quoted(text));
    // Beyond the calendar, its nearest end; NaN is day 0.
    const char* expectedEnd = std::isnan(value)       ? "30.12.1899 00:00:00"
                              : value >= lastDay + 1  ? "31.12.32767 23:59:59"
                              : value <= firstDay - 1 ? "01.01.-32767 23:59:59"
                                                      : nullptr;
    if (expectedEnd) {
        FUZZ_CHECK(text == expectedEnd, shown(value) + " gives " + fuzz::quoted(text) + ", not " + expectedEnd);
    }
    return 0;
}
