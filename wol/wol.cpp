#include "wol/wol.h"

#include <stdexcept>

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

}  // namespace

MagicPacket BuildMagicPacket(const std::string& macText) {
    std::string digits;
    for (char c : macText) {
        if (c != ':') digits += c;
    }
    MagicPacket packet;
    packet.fill(0xFF);
    for (int i = 0; i < 6; ++i) {
        const std::string pair = digits.substr(std::min<std::size_t>(digits.size(), std::size_t(i) * 2), 2);
        const int high = pair.size() == 2 ? hexDigit(pair[0]) : -1;
        const int low = pair.size() == 2 ? hexDigit(pair[1]) : -1;
        if (high < 0 || low < 0) throw std::runtime_error("'" + pair + "' is not a valid hexadecimal value");
        for (int copy = 0; copy < 16; ++copy) packet[std::size_t(6 + copy * 6 + i)] = std::uint8_t(high * 16 + low);
    }
    return packet;
}

void SendMagicPacket(platform::Owned<platform::Udp>& socket, const std::string& macText, const std::string& host) {
    const MagicPacket packet = BuildMagicPacket(macText);
    auto& udp = platform::os().udp;
    const auto address = udp.resolve(host);
    if (!address.ok()) throw std::runtime_error(systemErrorText(address.error));
    if (!socket) {
        auto opened = udp.openBroadcastSocket();
        if (!opened.ok()) throw std::runtime_error(systemErrorText(opened.error));
        socket = std::move(opened.value);
    }
    const auto sent = udp.sendTo(socket.get(), address.value, WolPort, packet);
    if (!sent.ok()) throw std::runtime_error(systemErrorText(sent.error));
    if (sent.value != packet.size()) throw std::runtime_error("Not all bytes were sent");
}
