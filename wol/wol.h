#pragma once
// The wake-on-LAN magic packet.

#include <array>
#include <cstdint>
#include <string>

#include "platform/platform.h"

inline constexpr std::uint16_t WolPort = 80;
using MagicPacket = std::array<std::uint8_t, 102>;

// Six 0xFF bytes, then the address sixteen times. The address is the first
// twelve characters of the text once every ":" is removed, read as six
// hexadecimal pairs; anything else raises a conversion error.
MagicPacket BuildMagicPacket(const std::string& macText);

// Sends the magic packet for macText to the host (a dotted IPv4 address or a
// name) on WolPort, with broadcast permission. The socket is made at the
// first send and kept in `socket`. Any failure raises an error with its text.
void SendMagicPacket(platform::Owned<platform::Udp>& socket, const std::string& macText, const std::string& host);
