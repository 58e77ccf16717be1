#include <winsock2.h>
#include <ws2tcpip.h>

#include "platform/win32/impl.h"
#include "platform/win32/text.h"

namespace platform::win32 {
namespace {

class Win32Udp final : public Udp {
public:
    Win32Udp() { started_ = WSAStartup(MAKEWORD(2, 2), &data_) == 0; }
    ~Win32Udp() override {
        if (started_) WSACleanup();
    }

    Result<std::uint32_t> resolve(const std::string& host) override {
        ADDRINFOW hints{};
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_DGRAM;
        ADDRINFOW* found = nullptr;
        if (const int rc = GetAddrInfoW(widen(host).c_str(), nullptr, &hints, &found); rc != 0)
            return {0, sysError(static_cast<DWORD>(rc))};
        const auto* address = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
        const std::uint32_t result = ntohl(address->sin_addr.s_addr);
        FreeAddrInfoW(found);
        return {result, {}};
    }

    Result<Owned<Udp>> openBroadcastSocket() override {
        const SOCKET s = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
        if (s == INVALID_SOCKET) return {{}, lastError()};
        const BOOL on = TRUE;
        if (setsockopt(s, SOL_SOCKET, SO_BROADCAST, reinterpret_cast<const char*>(&on), sizeof on) != 0) {
            const SysError error = lastError();
            closesocket(s);
            return {{}, error};
        }
        return {{*this, static_cast<RawHandle>(s)}, {}};
    }

    Result<std::size_t> sendTo(RawHandle socket, std::uint32_t address, std::uint16_t port,
                               std::span<const std::uint8_t> bytes) override {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        to.sin_addr.s_addr = htonl(address);
        const int sent = sendto(static_cast<SOCKET>(socket), reinterpret_cast<const char*>(bytes.data()),
                                static_cast<int>(bytes.size()), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
        if (sent == SOCKET_ERROR) return {0, lastError()};
        return {static_cast<std::size_t>(sent), {}};
    }

    void close(RawHandle socket) override { closesocket(static_cast<SOCKET>(socket)); }

private:
    static SysError lastError() { return sysError(static_cast<DWORD>(WSAGetLastError())); }

    WSADATA data_{};
    bool started_ = false;
};

}  // namespace

Udp& udp() {
    static Win32Udp instance;
    return instance;
}

}  // namespace platform::win32
