// The alarm dialog's reading of the time boxes: BoxNumber against a reading
// of the same rules made on strtoull, and every 32-bit value's decimal,
// padded and hexadecimal texts reading back as that value.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "alarm/alarm_dialog.h"
#include "core/scheduler.h"
#include "fuzz/check.h"

namespace {

bool isDigitOf(char c, int base) {
    if (c >= '0' && c <= '9') return true;
    return base == 16 && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
}

// Leading spaces, an optional sign, then decimal digits, or hexadecimal ones
// after "$", "x", "X", "0x" or "0X". Hexadecimal digits name the 32 bits of
// the value, which the sign then negates; a decimal magnitude is the value.
std::optional<std::int32_t> reference(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    int base = 10;
    if (text.compare(at, 1, "$") == 0 || text.compare(at, 1, "x") == 0 || text.compare(at, 1, "X") == 0) {
        base = 16;
        at += 1;
    } else if (text.compare(at, 2, "0x") == 0 || text.compare(at, 2, "0X") == 0) {
        base = 16;
        at += 2;
    }
    if (at == text.size()) return std::nullopt;
    for (std::size_t i = at; i < text.size(); ++i)
        if (!isDigitOf(text[i], base)) return std::nullopt;
    char* stop = nullptr;
    errno = 0;
    const unsigned long long magnitude = std::strtoull(text.c_str() + at, &stop, base);
    if (errno == ERANGE || stop != text.c_str() + text.size() || magnitude > 0xFFFFFFFFull) return std::nullopt;
    long long value = base == 16 ? static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude))
                                 : static_cast<long long>(magnitude);
    if (negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::string shown(std::optional<std::int32_t> n) { return n ? std::to_string(*n) : "nullopt"; }

void checkReads(const std::string& text, std::optional<std::int32_t> expected) {
    const std::optional<std::int32_t> read = BoxNumber(text);
    FUZZ_CHECK(read == expected, fuzz::quoted(text) + " gives " + shown(read) + ", not " + shown(expected));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkReads(text, reference(text));

    std::int32_t n = 0;
    std::memcpy(&n, data, std::min(size, sizeof n));
    char hex[16];
    std::snprintf(hex, sizeof hex, "%X", static_cast<std::uint32_t>(n));
    checkReads(std::to_string(n), n);
    checkReads("   " + std::to_string(n), n);
    checkReads("$" + std::string(hex), n);
    checkReads("0x" + std::string(hex), n);
    // The boxes list their numbers as TwoDigits writes them.
    if (n >= 0) checkReads(TwoDigits(n), n);
    return 0;
}
