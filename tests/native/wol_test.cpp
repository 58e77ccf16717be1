// The magic packet and its sending.
#include "native/window_set_fixture.h"

#include "wol/local_mac.h"
#include "wol/wol.h"
#include "wol/wol_dialog.h"

namespace {

using tk::input;

MagicPacket expectedPacket(std::array<std::uint8_t, 6> mac) {
    MagicPacket p;
    p.fill(0xFF);
    for (std::size_t copy = 0; copy < 16; ++copy)
        for (std::size_t i = 0; i < 6; ++i) p[6 + copy * 6 + i] = mac[i];
    return p;
}

TEST(MagicPacket, AddressTextRules) {
    const std::array<std::uint8_t, 6> mac{0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
    EXPECT_EQ(BuildMagicPacket("00:00:00:00:00:00"), expectedPacket({}));
    EXPECT_EQ(BuildMagicPacket("00:1a:2B:3c:4D:5e"), expectedPacket(mac));
    EXPECT_EQ(BuildMagicPacket("001A2B3C4D5E"), expectedPacket(mac));
    EXPECT_EQ(BuildMagicPacket("00:1A:2B:3C:4D:5E:77"), expectedPacket(mac));
    EXPECT_EQ(BuildMagicPacket("0:01A2B::3C4D5E"), expectedPacket(mac));
    for (const char* bad : {"00-1A-2B-3C-4D-5E", "00:1A:2B", "", "00:1A:2B:3C:4D:5 ", "0G:1A:2B:3C:4D:5E"}) {
        EXPECT_THROW(BuildMagicPacket(bad), std::runtime_error) << bad;
    }
}

class WakeOnLan : public WindowSet {};

TEST_F(WakeOnLan, SendsTheFieldsAsTheyAreToPortEighty) {
    Form7->Edit1.setText("00:1A:2B:3C:4D:5E");
    Form7->Edit2.setText("LocalHost");
    Form1->Mode(10);
    Form1->Mode(10);
    ASSERT_EQ(os.udp.sent.size(), 2u);
    EXPECT_EQ(os.udp.sent[0].address, 0x7F000001u);
    EXPECT_EQ(os.udp.sent[0].port, 80);
    EXPECT_EQ(os.udp.sent[0].bytes.size(), 102u);
    EXPECT_EQ(os.udp.openSockets, 1);  // one socket, kept
}

TEST_F(WakeOnLan, HostTextRules) {
    os.udp.hosts["wake-target"] = 0x0A000005;
    const std::pair<std::string, std::optional<std::uint32_t>> cases[] = {
        {"127.0.0.1", 0x7F000001},     {"192.168.7.255", 0xC0A807FF}, {"255.255.255.255", 0xFFFFFFFF},
        {"LOCALHOST", 0x7F000001},     {"localHost", 0x7F000001},     {"wake-target", 0x0A000005},
        {"999.1.1.1", std::nullopt},   {"1.2.3", std::nullopt},       {"1.2.3.4.", std::nullopt},
        {"", std::nullopt},            {std::string(10000, 'h'), std::nullopt},
    };
    for (const auto& [host, address] : cases) {
        if (address) {
            EXPECT_EQ(HostAddress(host), *address) << host;
        } else {
            EXPECT_THROW(HostAddress(host), std::runtime_error) << host.substr(0, 20);
        }
    }
    // Only names are looked up; "999.1.1.1" is one.
    EXPECT_EQ(os.calls("udp.resolve").size(), 6u);
}

TEST_F(WakeOnLan, ErrorsSendNothingChangeNothingAndTheNextSendWorks) {
    start();
    const std::pair<std::string, std::string> bad[] = {
        {"00-1A-2B-3C-4D-5E", "'-1' is not a valid hexadecimal value"},  // dashes fail on the second pair
        {"00:1A:2B:3C:4D", "'00:1A:2B:3C:4D' is not a MAC address: it has fewer than twelve digits"},
        {"00:1A:2B:3C:4D:5 ", "'5 ' is not a valid hexadecimal value"},
    };
    Form7->Edit2.setText("localhost");
    for (const auto& [mac, message] : bad) {
        Form7->Edit1.setText(mac);
        EXPECT_THROW(
            {
                try {
                    Form1->Mode(10);
                } catch (const std::runtime_error& e) {
                    EXPECT_EQ(e.what(), message);
                    throw;
                }
            },
            std::runtime_error);
        EXPECT_EQ(Form7->Edit1.text(), mac);
    }
    Form7->Edit1.setText("00:1A:2B:3C:4D:5E");
    Form7->Edit2.setText("no-such-host");
    EXPECT_THROW(Form1->Mode(10), std::runtime_error);
    os.udp.sendErrors.then({10040, "A message sent on a datagram socket was too large."});
    Form7->Edit2.setText("localhost");
    EXPECT_THROW(Form1->Mode(10), std::runtime_error);
    EXPECT_TRUE(os.udp.sent.empty());
    EXPECT_FALSE(os.profile.stored(IniFileName, "Options", "WOLMAC"));

    Form1->Mode(10);
    ASSERT_EQ(os.udp.sent.size(), 1u);
    const MagicPacket expected = BuildMagicPacket("00:1A:2B:3C:4D:5E");
    EXPECT_EQ(os.udp.sent[0].bytes, std::vector<std::uint8_t>(expected.begin(), expected.end()));
    EXPECT_EQ(os.udp.openSockets, 1);
}

TEST_F(WakeOnLan, SocketErrorsCarryTheirCodeAndText) {
    Form7->Edit1.setText("00:1A:2B:3C:4D:5E");
    Form7->Edit2.setText("localhost");
    os.udp.openErrors.then({10013, "An attempt was made to access a socket in a way forbidden."});
    try {
        Form1->Mode(10);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Socket Error # 10013\rAn attempt was made to access a socket in a way forbidden.");
    }
    EXPECT_EQ(os.udp.openSockets, 0);
    Form1->Mode(10);  // the socket is made at this next send
    EXPECT_EQ(os.udp.sent.size(), 1u);
}

TEST_F(WakeOnLan, ConversionErrorSendsNothing) {
    Form7->Edit1.setText("00-1A-2B-3C-4D-5E");
    Form7->Edit2.setText("localhost");
    EXPECT_THROW(Form1->Mode(10), std::runtime_error);
    EXPECT_TRUE(os.udp.sent.empty());
}

TEST_F(WakeOnLan, UnknownHostIsAnError) {
    Form7->Edit2.setText("no-such-host");
    EXPECT_THROW(Form1->Mode(10), std::runtime_error);
    EXPECT_TRUE(os.udp.sent.empty());
}

// NetBIOS answers, one a call: the enumeration, then a reset and a status
// call for each adapter asked.
using Reply = fake::FakeNetBios::Reply;
Reply adapters(std::vector<std::uint8_t> lanas) {
    lanas.insert(lanas.begin(), std::uint8_t(lanas.size()));
    return {0, lanas};
}
Reply status(std::vector<std::uint8_t> mac, std::uint8_t code = 0) { return {code, mac}; }
Reply reset() { return {0, {}}; }

class LocalMac : public WindowSet {
protected:
    // The adapter numbers of the status calls made, in order.
    std::vector<int> asked() const {
        std::vector<int> lanas;
        for (const auto& c : os.calls("netbios.netbios(51,")) lanas.push_back(std::stoi(c.substr(20)));
        return lanas;
    }
};

TEST_F(LocalMac, TheFirstAdapterWithAnAddressAnswers) {
    os.netbios.replies.then(adapters({3, 5})).then(reset()).then(status({0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}, 6));
    EXPECT_EQ(GetFirstAdapterMac(), "00:1A:2B:3C:4D:5E");
    EXPECT_EQ(asked(), std::vector<int>{3});
    const auto calls = os.calls("netbios.");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], "netbios.netbios(55, 0, \"" + std::string(16, '\0') + "\", 256)");
    EXPECT_EQ(calls[1], "netbios.netbios(50, 3, \"" + std::string(16, '\0') + "\", 0)");
    EXPECT_EQ(calls[2], "netbios.netbios(51, 3, \"*               \", 60)");
}

TEST_F(LocalMac, AnAdapterOfZerosLetsTheNextOneAnswer) {
    os.netbios.replies.then(adapters({0, 1, 2}))
        .then(reset()).then(status({0, 0, 0, 0, 0, 0}))
        .then(reset()).then(status({0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF}))
        .then(reset()).then(status({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(GetFirstAdapterMac(), "AA:BB:CC:DD:EE:FF");
    EXPECT_EQ(asked(), (std::vector<int>{0, 1}));
}

TEST_F(LocalMac, AFailedFirstStatusEndsTheSearchEmpty) {
    os.netbios.replies.then(adapters({0, 1})).then(reset()).then(status({}, 0x23))
        .then(reset()).then(status({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(GetFirstAdapterMac(), "");
    EXPECT_EQ(asked(), std::vector<int>{0});
}

TEST_F(LocalMac, WithoutAdaptersOrNetBiosAdapterZeroIsAskedOnce) {
    os.netbios.replies.then({0x3B, {}}).then(reset()).then(status({}, 0x3B));  // "NetBIOS not loaded"
    EXPECT_EQ(GetFirstAdapterMac(), "");
    EXPECT_EQ(asked(), std::vector<int>{0});
}

class WolDialog : public WindowSet {
protected:
    void SetUp() override {
        WindowSet::SetUp();
        start();
        input::chooseMenuItem(Form1->WOL1);
        input::click(Form1->BitBtn8);
        ASSERT_TRUE(Form7->visible());
    }
};

TEST_F(WolDialog, InformationAndThisComputersAddressLeaveTheFieldsAlone) {
    os.netbios.replies.then(adapters({0})).then(reset()).then(status({0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}));
    input::click(Form7->BitBtn1);
    input::click(Form7->BitBtn2);
    const auto& boxes = tk::headless::messageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, Lang[79]);
    EXPECT_EQ(boxes[1].text, "First Network Adapter MAC address: 00:1A:2B:3C:4D:5E");
    EXPECT_EQ(boxes[1].kind, tk::MessageKind::Information);
    EXPECT_EQ(Form7->Edit1.text(), "00:00:00:00:00:00");
}

TEST_F(WolDialog, NoAnswerShowsTheTextWithNothingAfterTheColon) {
    os.netbios.replies.then(adapters({0})).then(reset()).then(status({}, 0x34));
    input::click(Form7->BitBtn2);
    ASSERT_EQ(tk::headless::messageBoxes().size(), 1u);
    EXPECT_EQ(tk::headless::messageBoxes()[0].text, "First Network Adapter MAC address: ");
}

TEST_F(WolDialog, OkStoresBothFieldsAsTypedUnderTheKeyWithItsBlank) {
    input::type(Form7->Edit1, "00-1a-2b");
    input::type(Form7->Edit2, "no such host");
    os.log.clear();
    input::click(Form7->BitBtn3);
    EXPECT_EQ(os.calls("profile.writeString"),
              (std::vector<std::string>{R"(profile.writeString("Morvane7.ini", "Options", "WOLMAC", "00-1a-2b"))",
                                        R"(profile.writeString("Morvane7.ini", "Options", "WOLIP ", "no such host"))"}));
    EXPECT_FALSE(Form7->visible());
    EXPECT_TRUE(Form1->enabled());
    restart();
    EXPECT_EQ(Form7->Edit1.text(), "00-1a-2b");
    EXPECT_EQ(Form7->Edit2.text(), "no such host");
}

TEST_F(WolDialog, TheCloseBoxKeepsTheEditsForTheRunOnly) {
    input::type(Form7->Edit1, "00:1A:2B:3C:4D:5E");
    input::type(Form7->Edit2, "localhost");
    input::closeBox(*Form7);
    EXPECT_TRUE(Form1->enabled());
    EXPECT_FALSE(os.profile.stored(IniFileName, "Options", "WOLMAC"));
    Form1->Mode(10);
    ASSERT_EQ(os.udp.sent.size(), 1u);
    EXPECT_EQ(os.udp.sent[0].address, 0x7F000001u);
    restart();
    EXPECT_EQ(Form7->Edit1.text(), "00:00:00:00:00:00");
    EXPECT_EQ(Form7->Edit2.text(), "192.168.7.255");
}

}  // namespace
