// The settings file's integer and boolean rules: ParseIniInteger against a
// reference built on strtoll/strtoull, decimal and hexadecimal texts of any
// 32-bit value reading back as that value, and TIniFile's ReadInteger and
// ReadBool on the fake platform's profile holding the input.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "core/program_state.h"
#include "core/settings.h"
#include "fakes/fake_platform.h"
#include "fuzz/check.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// A whole text of decimal digits after an optional sign, within int; or
// hexadecimal digits right after a leading "0x"/"0X" naming 32 bits. The C
// functions also take leading blanks, a sign before the hexadecimal prefix
// and stop at a zero byte, so the characters are checked first.
std::optional<int> reference(const std::string& text) {
    const char* begin = text.c_str();
    const char* const end = begin + text.size();
    char* stop = nullptr;
    errno = 0;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        for (const char* p = begin + 2; p != end; ++p)
            if (!isHexDigit(*p)) return std::nullopt;
        const unsigned long long value = std::strtoull(begin + 2, &stop, 16);
        if (errno == ERANGE || stop != end || value > 0xFFFFFFFFull) return std::nullopt;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }
    const char* digits = begin + (!text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0);
    if (digits == end) return std::nullopt;
    for (const char* p = digits; p != end; ++p)
        if (!isDigit(*p)) return std::nullopt;
    const long long value = std::strtoll(begin, &stop, 10);
    if (errno == ERANGE || stop != end || value < INT_MIN || value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

std::string shown(std::optional<int> n) { return n ? std::to_string(*n) : "nullopt"; }

// Every text that names n reads back as n.
void checkTextsOf(int n) {
    char upper[16], lower[16];
    std::snprintf(upper, sizeof upper, "%X", static_cast<unsigned>(n));
    std::snprintf(lower, sizeof lower, "%x", static_cast<unsigned>(n));
    const std::string decimal = std::to_string(n);
    for (const std::string& text : {decimal, "0x" + std::string(lower), "0X000" + std::string(upper),
                                    n >= 0 ? "+" + decimal : "-000" + decimal.substr(1)}) {
        FUZZ_CHECK(ParseIniInteger(text) == n, fuzz::quoted(text) + " gives " + shown(ParseIniInteger(text)) +
                                                    ", not " + std::to_string(n));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<int> parsed = ParseIniInteger(text);
    FUZZ_CHECK(parsed == reference(text),
               fuzz::quoted(text) + " gives " + shown(parsed) + ", the reference " + shown(reference(text)));

    int n = 0;
    std::memcpy(&n, data, std::min(size, sizeof n));
    checkTextsOf(n);

    // The reader, on the profile of the fake platform. The text is stored as
    // the fake keeps values (trimmed, to its first line break), so the
    // reader sees what the fake reads back: that text, less a pair of quotes,
    // cut to 2047 characters.
    fake::FakePlatform os;
    os.install();
    os.profile.set(IniFileName, "Options", "Number", text);
    const std::string readBack = os.profile.readString(IniFileName, "Options", "Number", "");
    const TIniFile ini(IniFileName);
    for (const int fallback : {0, 1, n, INT_MIN}) {
        const int expected = reference(readBack).value_or(fallback);
        const int read = ini.ReadInteger("Options", "Number", fallback);
        FUZZ_CHECK(read == expected, fuzz::quoted(readBack) + " with default " + std::to_string(fallback) +
                                         " reads " + std::to_string(read) + ", not " + std::to_string(expected));
    }
    for (const bool fallback : {false, true}) {
        const bool expected = reference(readBack).value_or(fallback ? 1 : 0) != 0;
        FUZZ_CHECK(ini.ReadBool("Options", "Number", fallback) == expected,
                   fuzz::quoted(readBack) + " with default " + std::to_string(fallback));
    }
    return 0;
}
