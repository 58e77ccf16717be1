#pragma once
// What the fuzz targets check besides crashes and undefined behaviour: a
// property that does not hold prints the condition and the values involved
// and aborts, which libFuzzer reports as a crash and keeps the input.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

[[noreturn]] inline void fail(const char* condition, const char* file, int line, const std::string& detail) {
    std::fprintf(stderr, "%s:%d: property does not hold: %s\n  %s\n", file, line, condition, detail.c_str());
    std::abort();
}

// A text with its bytes outside printable ASCII escaped, in quotes.
inline std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
            out += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        }
    }
    return out + "\"";
}

}  // namespace fuzz

// FUZZ_CHECK(condition, detail): detail (a std::string) is only made when the
// condition fails.
#define FUZZ_CHECK(condition, detail) \
    ((condition) ? void() : ::fuzz::fail(#condition, __FILE__, __LINE__, (detail)))
