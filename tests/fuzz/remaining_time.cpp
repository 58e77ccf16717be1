// The alarm dialog's remaining time: RemainingTimeText of any double (NaN,
// infinities, huge, negative and tiny values included) against the four
// shapes built here from the whole seconds the span rounds to, and of every
// whole number of seconds up to 2^40.
#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "alarm/alarm_dialog.h"
#include "fuzz/check.h"
#include "core/program_state.h"

namespace {

std::string two(long long n) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", n);
    return text;
}

// The text of a span of `total` whole seconds: years of 365 days, months of
// 30, then days, hours, minutes and seconds.
std::string expectedText(long long total) {
    if (total <= 0) return "00:00:00";
    long long days = total / 86400;
    const long long years = days / 365;
    const long long months = days % 365 / 30;
    days = days % 365 % 30;
    const std::string time = two(total / 3600 % 24) + ":" + two(total / 60 % 60) + ":" + two(total % 60);
    const std::string dayText = two(days) + Program.Lang[Text::DaysShort] + time;
    if (years == 0 && months == 0) return days == 0 ? time : dayText;
    if (years == 0) return two(months) + " m. " + dayText;
    if (months == 0) return "";
    return two(years) + " y. " + two(months) + " m. " + dayText;
}

void check(double span, long long total) {
    const std::string text = RemainingTimeText(span);
    const std::string expected = expectedText(total);
    const auto shown = [&] {
        char numbers[64];
        std::snprintf(numbers, sizeof numbers, "%.17g days (%lld s)", span, total);
        return std::string(numbers) + " gives " + fuzz::quoted(text) + ", not " + fuzz::quoted(expected);
    };
    FUZZ_CHECK(text == expected, shown());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    Program.Lang = TableOf(input.ConsumeBool() ? LangRussian : LangEnglish);

    // Whole seconds.
    const auto seconds = input.ConsumeIntegralInRange<long long>(-(1LL << 40), 1LL << 40);
    check(double(seconds) / 86400.0, seconds);

    // Any bit pattern.
    double span = 0;
    input.ConsumeData(&span, sizeof span);
    // NaN counts as past; the seconds stop at the most a long long holds.
    const double rounded = std::round(span * 86400.0);
    check(span, !(rounded > 0) ? 0 : rounded < 0x1p63 ? static_cast<long long>(rounded) : LLONG_MAX);
    return 0;
}
