#include <winsock2.h>
#include <ws2tcpip.h>

#include <cstring>

#include "platform/win32/impl.h"

namespace platform::win32 {
namespace {

// The sockets library, loaded and started at the first use: only the
// wake-on-LAN packet needs it, and loading it at start would load its DNS
// and network helpers with it.
struct Winsock {
    decltype(&WSAStartup) startup = function<decltype(&WSAStartup)>("WSAStartup");
    decltype(&WSACleanup) cleanup = function<decltype(&WSACleanup)>("WSACleanup");
    decltype(&WSAGetLastError) lastError = function<decltype(&WSAGetLastError)>("WSAGetLastError");
    decltype(&GetAddrInfoW) getAddrInfo = function<decltype(&GetAddrInfoW)>("GetAddrInfoW");
    decltype(&FreeAddrInfoW) freeAddrInfo = function<decltype(&FreeAddrInfoW)>("FreeAddrInfoW");
    decltype(&::socket) socket = function<decltype(&::socket)>("socket");
    decltype(&::setsockopt) setsockopt = function<decltype(&::setsockopt)>("setsockopt");
    decltype(&::sendto) sendto = function<decltype(&::sendto)>("sendto");
    decltype(&::closesocket) closesocket = function<decltype(&::closesocket)>("closesocket");
    bool started = false;

    Winsock() {
        WSADATA data{};
        started = complete() && startup(MAKEWORD(2, 2), &data) == 0;
    }
    Winsock(const Winsock&) = delete;
    ~Winsock() {
        if (started) cleanup();
    }

    bool complete() const {
        return startup && cleanup && lastError && getAddrInfo && freeAddrInfo && socket && setsockopt && sendto &&
               closesocket;
    }

    template <class F>
    static F function(const char* name) {
        return systemFunction<F>(L"ws2_32.dll", name);
    }
};

// The started library, or null when it could not be loaded or started. It
// is tried once: after a failed start every call fails.
Winsock* winsock() {
    static Winsock instance;
    return instance.started ? &instance : nullptr;
}

// What every call reports when the library could not be started.
SysError notStarted() { return sysError(WSANOTINITIALISED); }

// Network byte order, built byte by byte: the library's own htons and htonl
// would be imports of it.
std::uint16_t networkOrder(std::uint16_t v) {
    const unsigned char bytes[2] = {static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
    std::uint16_t out;
    std::memcpy(&out, bytes, sizeof out);
    return out;
}

std::uint32_t networkOrder(std::uint32_t v) {
    const unsigned char bytes[4] = {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
                                    static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
    std::uint32_t out;
    std::memcpy(&out, bytes, sizeof out);
    return out;
}

std::uint32_t hostOrder(std::uint32_t networkValue) {
    unsigned char bytes[4];
    std::memcpy(bytes, &networkValue, sizeof bytes);
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3];
}

class Win32Udp final : public Udp {
public:
    Result<std::uint32_t> resolve(const std::string& host) override {
        Winsock* ws = winsock();
        if (!ws) return {0, notStarted()};
        ADDRINFOW hints{};
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_DGRAM;
        ADDRINFOW* found = nullptr;
        if (const int rc = ws->getAddrInfo(widen(host).c_str(), nullptr, &hints, &found); rc != 0)
            return {0, sysError(static_cast<DWORD>(rc))};
        const auto* address = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
        const std::uint32_t result = hostOrder(address->sin_addr.s_addr);
        ws->freeAddrInfo(found);
        return {result, {}};
    }

    Result<Owned<Udp>> openBroadcastSocket() override {
        Winsock* ws = winsock();
        if (!ws) return {{}, notStarted()};
        const SOCKET s = ws->socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
        if (s == INVALID_SOCKET) return {{}, lastError(*ws)};
        const BOOL on = TRUE;
        if (ws->setsockopt(s, SOL_SOCKET, SO_BROADCAST, reinterpret_cast<const char*>(&on), sizeof on) != 0) {
            const SysError error = lastError(*ws);
            ws->closesocket(s);
            return {{}, error};
        }
        return {{*this, static_cast<RawHandle>(s)}, {}};
    }

    Result<std::size_t> sendTo(RawHandle socket, std::uint32_t address, std::uint16_t port,
                               std::span<const std::uint8_t> bytes) override {
        Winsock* ws = winsock();
        if (!ws) return {0, notStarted()};
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = networkOrder(port);
        to.sin_addr.s_addr = networkOrder(address);
        const int sent = ws->sendto(static_cast<SOCKET>(socket), reinterpret_cast<const char*>(bytes.data()),
                                    static_cast<int>(bytes.size()), 0, reinterpret_cast<const sockaddr*>(&to),
                                    sizeof to);
        if (sent == SOCKET_ERROR) return {0, lastError(*ws)};
        return {static_cast<std::size_t>(sent), {}};
    }

    // Only sockets that were opened come here, so the library is running.
    void close(RawHandle socket) override {
        if (Winsock* ws = winsock()) ws->closesocket(static_cast<SOCKET>(socket));
    }

private:
    static SysError lastError(Winsock& ws) { return sysError(static_cast<DWORD>(ws.lastError())); }
};

}  // namespace

Udp& udp() {
    static Win32Udp instance;
    return instance;
}

}  // namespace platform::win32
