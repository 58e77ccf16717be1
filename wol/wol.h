#pragma once
// The wake-on-LAN magic packet.

#include <array>
#include <cstdint>
#include <string>

inline constexpr std::uint16_t WolPort = 80;
using MagicPacket = std::array<std::uint8_t, 102>;

// Six 0xFF bytes, then the address sixteen times. The address is the first
// twelve characters of the text once every ":" is removed, read as six
// hexadecimal pairs; anything else raises a conversion error.
MagicPacket BuildMagicPacket(const std::string& macText);
