// The number typed into a time box: TypedWholeNumber against a reading made
// here on strtol (decimal digits only, with spaces and tabs around them,
// within int), and every int from 0 up, bare, padded with a zero and blanks,
// reading back as itself.
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "core/scheduler.h"
#include "fuzz/check.h"

namespace {

std::optional<int> reference(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    const std::string digits = text.substr(first, text.find_last_not_of(" \t") + 1 - first);
    for (const char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    char* stop = nullptr;
    errno = 0;
    const long long value = std::strtoll(digits.c_str(), &stop, 10);
    if (errno == ERANGE || stop != digits.c_str() + digits.size() || value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

std::string shown(std::optional<int> n) { return n ? std::to_string(*n) : "nullopt"; }

void checkReads(const std::string& text, std::optional<int> expected) {
    const std::optional<int> read = TypedWholeNumber(text);
    FUZZ_CHECK(read == expected, fuzz::quoted(text) + " gives " + shown(read) + ", not " + shown(expected));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkReads(text, reference(text));

    int n = 0;
    std::memcpy(&n, data, size < sizeof n ? size : sizeof n);
    if (n < 0) n = -(n + 1);
    checkReads(std::to_string(n), n);
    checkReads(TwoDigits(n), n);
    checkReads(" \t" + std::to_string(n) + "\t ", n);
    return 0;
}
