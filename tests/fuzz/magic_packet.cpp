// The MAC text of the magic packet: BuildMagicPacket either raises its
// conversion error (base::Error; any other exception is a crash) or
// gives six 0xFF bytes and sixteen copies of the address; which one, and the
// address, agree with a reading of the text made here.
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "base/error.h"
#include "fuzz/check.h"
#include "wol/wol.h"

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The first twelve characters other than ":" as six hexadecimal pairs.
std::optional<std::array<std::uint8_t, 6>> address(const std::string& text) {
    std::string digits;
    for (const char c : text) {
        if (c != ':' && digits.size() < 12) digits += c;
    }
    if (digits.size() < 12) return std::nullopt;
    std::array<std::uint8_t, 6> bytes{};
    for (std::size_t i = 0; i < 6; ++i) {
        const int high = hexValue(digits[2 * i]), low = hexValue(digits[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes[i] = static_cast<std::uint8_t>(high << 4 | low);
    }
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto expected = address(text);
    std::optional<MagicPacket> packet;
    try {
        packet = BuildMagicPacket(text);
    } catch (const base::Error& e) {
        FUZZ_CHECK(!expected, fuzz::quoted(text) + " is a MAC address, yet raised: " + e.what());
        FUZZ_CHECK(*e.what() != '\0', fuzz::quoted(text) + " raised an empty message");
        return 0;
    }
    FUZZ_CHECK(expected, fuzz::quoted(text) + " is no MAC address, yet gave a packet");
    FUZZ_CHECK(packet->size() == 102, std::to_string(packet->size()) + " bytes");
    for (std::size_t i = 0; i < packet->size(); ++i) {
        const std::uint8_t want = i < 6 ? 0xFF : (*expected)[(i - 6) % 6];
        FUZZ_CHECK((*packet)[i] == want, fuzz::quoted(text) + ": byte " + std::to_string(i) + " is " +
                                             std::to_string((*packet)[i]) + ", not " + std::to_string(want));
    }
    return 0;
}
