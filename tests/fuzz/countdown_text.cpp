// The scheduler's countdown texts for every 32-bit second count, negative
// ones included: the short status text, the caption's time, the hint with
// its quotients rounded half to even (checked in exact integer arithmetic),
// and RoundHalfEven of any long double (NaN and infinities included).
#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/scheduler.h"
#include "fuzz/check.h"
#include "core/program_state.h"

namespace {

std::string format(const char* pattern, auto... values) {
    char text[256];
    std::snprintf(text, sizeof text, pattern, values...);
    return text;
}

// num / den rounded to the nearest integer, a half to the even one.
long long roundedQuotient(long long num, long long den) {
    long long q = num / den, r = num % den;
    if (2 * r > den || (2 * r == den && q % 2 != 0)) ++q;
    return q;
}

void checkText(const std::string& text, const std::string& expected, std::int32_t s) {
    FUZZ_CHECK(text == expected, std::to_string(s) + " s gives " + fuzz::quoted(text) + ", not " +
                                     fuzz::quoted(expected));
}

// The nearest integer, a half to the even one; beyond long long its nearest
// end, NaN 0.
void checkRounding(long double x) {
    const long long n = RoundHalfEven(x);
    const auto shown = [&] { return format("%.21Lg rounds to %lld", x, n); };
    if (std::isnan(x)) {
        FUZZ_CHECK(n == 0, shown());
    } else if (x >= 0x1p63L - 0.5L) {
        FUZZ_CHECK(n == LLONG_MAX, shown());
    } else if (x < -0x1p63L) {
        FUZZ_CHECK(n == LLONG_MIN, shown());
    } else {
        const long double off = std::fabs(x - static_cast<long double>(n));
        FUZZ_CHECK(off < 0.5L || (off == 0.5L && n % 2 == 0), shown());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    Program.Lang = TableOf(input.ConsumeBool() ? LangRussian : LangEnglish);
    const std::int32_t s = input.ConsumeIntegral<std::int32_t>();
    const char* sec = Program.Lang[Text::SecondsUnit].c_str();
    const char* min = Program.Lang[Text::MinutesUnit].c_str();

    const std::string shortText = CountdownShortText(s);
    const std::string minutes = CountdownTimeText(s, true);
    const std::string time = CountdownTimeText(s, false);
    const std::string hint = CountdownHint(s);
    if (s >= 0) {
        checkText(shortText, s >= 60 ? format("%d %s", s / 60, min) : format("%d %s", s, sec), s);
        checkText(minutes, format("%d%s", s / 60, min), s);
        const std::string clock = format("%02d:%02d", s / 60 % 60, s % 60);
        checkText(time, s <= 86400 ? format("%02d:%s", s / 3600, clock.c_str())
                                   : format("%d %s %02d:%s", s / 86400, Program.Lang[Text::DaysShort].c_str(),
                                            s / 3600 % 24, clock.c_str()),
                  s);
        checkText(hint,
                  format("%d %s\r~ %02lld %s\r~ %02lld %s\r~ %02lld %s", s, sec, roundedQuotient(s, 60), min,
                         roundedQuotient(s, 3600), Program.Lang[Text::HoursUnit].c_str(), roundedQuotient(s, 86400),
                         Program.Lang[Text::DaysUnit].c_str()),
                  s);
    }

    long double x = 0;
    input.ConsumeData(&x, sizeof x);
    checkRounding(x);
    return 0;
}
