#include "wol/local_mac.h"

#include <cstring>

#include "platform/platform.h"

namespace {

constexpr std::size_t lanaEnumSize = 256;      // LANA_ENUM: a count, then up to 255 adapter numbers
constexpr std::size_t adapterStatusSize = 60;  // ADAPTER_STATUS: the address in its first six bytes
constexpr char anyName[] = "*               ";  // "*" and fifteen blanks
static_assert(sizeof anyName - 1 == sizeof platform::Ncb::callName);

// "00:1A:2B:3C:4D:5E": the first six bytes in upper-case hexadecimal.
std::string macText(const std::vector<std::uint8_t>& status) {
    constexpr char hex[] = "0123456789ABCDEF";
    std::string text;
    for (std::size_t i = 0; i < 6; ++i) {
        if (i > 0) text += ':';
        text += hex[status[i] >> 4];
        text += hex[status[i] & 15];
    }
    return text;
}

}  // namespace

std::string GetFirstAdapterMac() {
    auto& netbios = platform::os().netbios;
    std::string result;
    platform::Ncb enumerate{.command = platform::ncbEnum, .buffer = std::vector<std::uint8_t>(lanaEnumSize)};
    // Not examined: a failed enumeration leaves the zeros, so adapter 0 is asked.
    netbios.netbios(enumerate);
    const std::size_t count = enumerate.buffer[0];
    for (std::size_t n = 0;; ++n) {
        const std::uint8_t lana = enumerate.buffer[1 + n];
        platform::Ncb reset{.command = platform::ncbReset, .lana = lana};
        netbios.netbios(reset);
        platform::Ncb status{.command = platform::ncbAstat, .lana = lana,
                             .buffer = std::vector<std::uint8_t>(adapterStatusSize)};
        std::memcpy(status.callName, anyName, sizeof status.callName);
        const std::uint8_t code = netbios.netbios(status);
        if (code == platform::nrcGoodRet || code == platform::nrcIncomp) result = macText(status.buffer);
        if (n + 1 >= count || result != "00:00:00:00:00:00") break;
    }
    return result;
}
