#include "wol/wol.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "base/error.h"

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string systemErrorText(const platform::SysError& e) {
    std::string text = "Socket Error # " + std::to_string(e.code);
    if (!e.text.empty()) text += "\r" + e.text;
    return text;
}

// Four decimal numbers of 0 to 255 joined by dots, nothing else.
std::optional<std::uint32_t> dottedAddress(std::string_view text) {
    std::uint32_t address = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            if (text.empty() || text[0] != '.') return std::nullopt;
            text.remove_prefix(1);
        }
        unsigned value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        const std::size_t digits = std::size_t(end - text.data());
        // An overflowing number is caught by ec; the digit limit also refuses padded forms such as
        // "0001".
        if (ec != std::errc() || digits == 0 || digits > 3 || value > 255) return std::nullopt;
        address = address << 8 | value;
        text.remove_prefix(digits);
    }
    if (!text.empty()) return std::nullopt;
    return address;
}

bool isLocalhost(std::string_view text) {
    constexpr std::string_view name = "localhost";
    if (text.size() != name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? char(text[i] - 'A' + 'a') : text[i];
        if (c != name[i]) return false;
    }
    return true;
}

}  // namespace

std::uint32_t HostAddress(const std::string& host) {
    if (const auto address = dottedAddress(host)) return *address;
    if (isLocalhost(host)) return 0x7F000001;
    const auto found = platform::os().udp.resolve(host);
    if (!found.ok()) throw base::Error(systemErrorText(found.error));
    return found.value;
}

MagicPacket BuildMagicPacket(const std::string& macText) {
    std::string digits;
    for (char c : macText) {
        if (c != ':') digits += c;
    }
    MagicPacket packet;
    packet.fill(0xFF);
    for (int i = 0; i < 6; ++i) {
        const std::string pair = digits.substr(std::min<std::size_t>(digits.size(), std::size_t(i) * 2), 2);
        if (pair.size() < 2) {
            throw base::Error("'" + macText + "' is not a MAC address: it has fewer than twelve digits");
        }
        const int high = hexDigit(pair[0]);
        const int low = hexDigit(pair[1]);
        if (high < 0 || low < 0) throw base::Error("'" + pair + "' is not a valid hexadecimal value");
        for (int copy = 0; copy < 16; ++copy) packet[std::size_t(6 + copy * 6 + i)] = std::uint8_t(high * 16 + low);
    }
    return packet;
}

void SendMagicPacket(platform::Owned<platform::Udp>& socket, const std::string& macText, const std::string& host) {
    const MagicPacket packet = BuildMagicPacket(macText);
    const std::uint32_t address = HostAddress(host);
    auto& udp = platform::os().udp;
    if (!socket) {
        auto opened = udp.openBroadcastSocket();
        if (!opened.ok()) throw base::Error(systemErrorText(opened.error));
        socket = std::move(opened.value);
    }
    const auto sent = udp.sendTo(socket.get(), address, WolPort, packet);
    if (!sent.ok()) throw base::Error(systemErrorText(sent.error));
    if (sent.value != packet.size()) throw base::Error("Not all bytes were sent");
}
