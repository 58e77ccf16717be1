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
// hexadecimal pairs; a pair that is no hexadecimal number, or too few
// characters, raises a conversion error.
MagicPacket BuildMagicPacket(const std::string& macText);

// The address a host text names: a dotted IPv4 address as it stands,
// "localhost" in any letter case as 127.0.0.1, anything else through a name
// lookup (its first IPv4 address). A failed lookup raises its error.
std::uint32_t HostAddress(const std::string& host);

// Sends the magic packet for macText to the host (see HostAddress) on
// WolPort, with broadcast permission. The socket is made at the first send
// and kept in `socket`. Any failure raises an error with its text, and then
// nothing has been sent.
void SendMagicPacket(platform::Owned<platform::Udp>& socket, const std::string& macText, const std::string& host);
