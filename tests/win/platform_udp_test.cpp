// UDP sending through the real sockets, caught by a socket bound on loopback.
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cctype>
#include <numeric>

#include "base/error.h"
#include "fakes/host_cases.h"
#include "platform/win32/services.h"
#include "wol/local_mac.h"
#include "wol/wol.h"

namespace {

// A socket bound on loopback, at the given port or one the system picks.
struct Receiver {
    explicit Receiver(std::uint16_t at_port = 0, DWORD waitMs = 5000, std::uint32_t address = INADDR_LOOPBACK) {
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);
        s = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(address);
        at.sin_port = htons(at_port);
        if (bind(s, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0) return;
        int length = sizeof at;
        getsockname(s, reinterpret_cast<sockaddr*>(&at), &length);
        port = ntohs(at.sin_port);
        setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&waitMs), sizeof waitMs);
    }
    ~Receiver() {
        closesocket(s);
        WSACleanup();
    }
    std::vector<std::uint8_t> receive() {
        std::vector<std::uint8_t> bytes(2048);
        const int n = recv(s, reinterpret_cast<char*>(bytes.data()), static_cast<int>(bytes.size()), 0);
        bytes.resize(n > 0 ? std::size_t(n) : 0);
        return bytes;
    }
    SOCKET s;
    std::uint16_t port = 0;
};

TEST(PlatformUdp, DatagramArrivesWholeOnLoopback) {
    platform::Udp& udp = platform::win32::services().udp;
    Receiver receiver;
    ASSERT_NE(receiver.port, 0);

    const auto address = udp.resolve("127.0.0.1");
    ASSERT_TRUE(address.ok()) << address.error.text;
    EXPECT_EQ(address.value, 0x7F000001u);

    auto socket = udp.openBroadcastSocket();
    ASSERT_TRUE(socket.ok()) << socket.error.text;
    std::vector<std::uint8_t> packet(102);
    std::iota(packet.begin(), packet.end(), std::uint8_t{0});
    const auto sent = udp.sendTo(socket.value.get(), address.value, receiver.port, packet);
    ASSERT_TRUE(sent.ok()) << sent.error.text;
    EXPECT_EQ(sent.value, packet.size());
    EXPECT_EQ(receiver.receive(), packet);
}

TEST(PlatformUdp, BroadcastIsPermittedOnTheSocket) {
    platform::Udp& udp = platform::win32::services().udp;
    auto socket = udp.openBroadcastSocket();
    ASSERT_TRUE(socket.ok());
    BOOL on = FALSE;
    int length = sizeof on;
    ASSERT_EQ(getsockopt(static_cast<SOCKET>(socket.value.get()), SOL_SOCKET, SO_BROADCAST,
                         reinterpret_cast<char*>(&on), &length), 0);
    EXPECT_TRUE(on);
}

TEST(PlatformUdp, UnknownHostAndFailedSendCarryTheirCodes) {
    platform::Udp& udp = platform::win32::services().udp;
    const auto unknown = udp.resolve("no-such-host.invalid");
    EXPECT_FALSE(unknown.ok());
    EXPECT_NE(unknown.error.code, 0);
    EXPECT_FALSE(unknown.error.text.empty());

    auto socket = udp.openBroadcastSocket();
    ASSERT_TRUE(socket.ok());
    const std::vector<std::uint8_t> tooLarge(70000);
    const auto sent = udp.sendTo(socket.value.get(), 0x7F000001, 9, tooLarge);
    EXPECT_EQ(sent.error.code, WSAEMSGSIZE);
}

// The wake-on-LAN send of the program, on the real sockets.
class WakeOnLan : public ::testing::Test {
protected:
    void SetUp() override { platform::install(platform::win32::services()); }
    platform::Owned<platform::Udp> socket;
};

TEST_F(WakeOnLan, OneMagicPacketReachesPortEighty) {
    Receiver receiver(WolPort, 1000);
    ASSERT_EQ(receiver.port, WolPort) << "port 80 on loopback is taken";
    SendMagicPacket(socket, "00:1a:2B:3c:4D:5e", "LOCALHOST");
    const MagicPacket expected = BuildMagicPacket("001A2B3C4D5E");
    EXPECT_EQ(receiver.receive(), std::vector<std::uint8_t>(expected.begin(), expected.end()));
    EXPECT_TRUE(receiver.receive().empty());  // one datagram only

    SendMagicPacket(socket, "00:00:00:00:00:00", "127.0.0.1");  // the same socket again
    EXPECT_EQ(receiver.receive().size(), 102u);
}

// The loopback network's broadcast address: the datagram goes out as a
// broadcast and stays on this computer (a test never sends beyond
// 127.0.0.0/8). A socket receives a broadcast only when bound to the
// broadcast address itself or to every address.
TEST_F(WakeOnLan, ABroadcastPacketArrivesOnLoopback) {
    Receiver receiver(WolPort, 2000, 0x7FFFFFFF);
    ASSERT_EQ(receiver.port, WolPort) << "cannot bind 127.255.255.255:80";
    SendMagicPacket(socket, "00:1A:2b:3C:4d:ff", "127.255.255.255");
    const MagicPacket expected = BuildMagicPacket("001A2B3C4DFF");
    EXPECT_EQ(receiver.receive(), std::vector<std::uint8_t>(expected.begin(), expected.end()));
}

// This computer's address as its own name resolves, asked of the system
// directly; 0 when it does not.
std::uint32_t thisComputersAddress() {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    char name[256] = {};
    std::uint32_t result = 0;
    addrinfo hints{}, *found = nullptr;
    hints.ai_family = AF_INET;
    if (gethostname(name, sizeof name) == 0 && getaddrinfo(name, nullptr, &hints, &found) == 0) {
        result = ntohl(reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr);
        freeaddrinfo(found);
    }
    WSACleanup();
    return result;
}

// The table that the fake follows in the native tier, against the system.
TEST_F(WakeOnLan, HostLookupFollowsTheSharedRules) {
    const std::uint32_t thisComputer = thisComputersAddress();
    ASSERT_NE(thisComputer, 0u) << "this computer's name does not resolve";
    for (const fake::HostCase& c : fake::hostCases())
        EXPECT_EQ(fake::lookUpHost(c), fake::expectedHost(c, thisComputer)) << c.what;
}

TEST_F(WakeOnLan, AHostThatDoesNotResolveIsAnErrorWithItsText) {
    try {
        SendMagicPacket(socket, "00:1A:2B:3C:4D:5E", "no-such-host.invalid");
        ADD_FAILURE() << "no error";
    } catch (const base::Error& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with("Socket Error # ")) << e.what();
    }
    EXPECT_FALSE(socket);  // nothing was opened for a send that could not go
}

TEST_F(WakeOnLan, ThisComputersAddressComesFromNetBios) {
    const std::string mac = GetFirstAdapterMac();
    ASSERT_EQ(mac.size(), 17u) << mac;
    for (std::size_t i = 0; i < mac.size(); ++i) {
        if (i % 3 == 2) {
            EXPECT_EQ(mac[i], ':') << mac;
        } else {
            const auto c = static_cast<unsigned char>(mac[i]);
            EXPECT_TRUE(std::isxdigit(c) && !std::islower(c)) << mac;
        }
    }
    EXPECT_NE(mac, "00:00:00:00:00:00");
}

}  // namespace
