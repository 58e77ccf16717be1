#pragma once
// How the wake-on-LAN send turns a host text into an address, as a table run
// against the fake (native tier) and against the real system's lookup
// (Windows tier), so the two cannot drift.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/error.h"
#include "wol/wol.h"

namespace fake {

struct HostCase {
    std::string what;
    std::string host;
    // The address, this computer's own, or none: the lookup raises an error.
    enum class Gives { address, thisComputer, error } gives;
    std::uint32_t address = 0;
};

inline std::vector<HostCase> hostCases() {
    using G = HostCase::Gives;
    return {
        {"an empty name is this computer", "", G::thisComputer},
        {"localhost", "localhost", G::address, 0x7F000001},
        {"localhost in capitals", "LOCALHOST", G::address, 0x7F000001},
        {"localhost in mixed case", "LocalHost", G::address, 0x7F000001},
        {"dotted text as it stands", "192.168.7.255", G::address, 0xC0A807FF},
        {"the broadcast address", "255.255.255.255", G::address, 0xFFFFFFFF},
        {"the loopback network's broadcast address", "127.255.255.255", G::address, 0x7FFFFFFF},
        {"the lowest address", "0.0.0.0", G::address, 0},
        // The top-level domain .invalid is reserved: it never resolves.
        {"a name that does not resolve", "no-such-host.invalid", G::error},
    };
}

// The address the installed platform's lookup gives, or nullopt when it
// raised an error, which then names the socket error.
inline std::optional<std::uint32_t> lookUpHost(const HostCase& c) {
    try {
        return HostAddress(c.host);
    } catch (const base::Error& e) {
        if (!std::string(e.what()).starts_with("Socket Error # ")) throw;
        return std::nullopt;
    }
}

// What the case expects, given this computer's address.
inline std::optional<std::uint32_t> expectedHost(const HostCase& c, std::uint32_t thisComputer) {
    switch (c.gives) {
        case HostCase::Gives::address: return c.address;
        case HostCase::Gives::thisComputer: return thisComputer;
        case HostCase::Gives::error: break;
    }
    return std::nullopt;
}

}  // namespace fake
