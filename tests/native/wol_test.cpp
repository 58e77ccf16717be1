// The magic packet and its sending.
#include "base/error.h"
#include "native/window_set_fixture.h"

#include "fakes/host_cases.h"
#include "wol/local_mac.h"
#include "wol/wol.h"
#include "wol/wol_dialog.h"

namespace {

using tk::input;

// Follows a wake packet from address text to the datagram a fake UDP layer records, then covers
// the reading of this computer's adapter address and the dialog that edits both fields. A send
// goes through Form1->Mode(10), which takes the address from Form7's Edit1 and the host from
// Edit2, so tests fill both first. The fakes in os hold the hosts, sockets, adapters and stored
// settings; an error queued there must be in place before the call that meets it. The dialog tests
// begin with Form7 already opened by a fixture built on WindowSet.
MagicPacket expectedPacket(std::array<std::uint8_t, 6> mac) {
    MagicPacket p;
    p.fill(0xFF);
    // Copy k begins at byte 6 + 6k, so the last one, k = 15, fills bytes 96 to 101 and only the
    // first six bytes keep 0xFF.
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
    // The last letters of the hexadecimal digits, in both cases.
    EXPECT_EQ(BuildMagicPacket("ff:FF:fF:Ff:0f:F0"), expectedPacket({0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0xF0}));
    EXPECT_EQ(BuildMagicPacket("ab:CD:eF:Ea:9c:d8"), expectedPacket({0xAB, 0xCD, 0xEF, 0xEA, 0x9C, 0xD8}));
    for (const char* bad : {"00-1A-2B-3C-4D-5E", "00:1A:2B", "", "00:1A:2B:3C:4D:5 ", "0G:1A:2B:3C:4D:5E",
                            "0g:1A:2B:3C:4D:5E"}) {
        EXPECT_THROW(BuildMagicPacket(bad), base::Error) << bad;
    }
}

// The same table runs against the system's own lookup in the Windows tier.
TEST(HostLookup, FakeFollowsTheSystemsRules) {
    fake::FakePlatform os;
    os.install();
    const std::uint32_t thisComputer = os.udp.hosts.at(os.udp.computerName);
    for (const fake::HostCase& c : fake::hostCases())
        EXPECT_EQ(fake::lookUpHost(c), fake::expectedHost(c, thisComputer)) << c.what;
}

class WakeOnLan : public WindowSet {};

TEST_F(WakeOnLan, SendsTheFieldsAsTheyAreToPortEighty) {
    Form7->Edit1.setText("00:1A:2B:3C:4D:5E");
    Form7->Edit2.setText("LocalHost");
    // Two sends in a row, so that the socket count below can tell a kept socket from one made for
    // each packet.
    Form1->Mode(10);
    Form1->Mode(10);
    ASSERT_EQ(os.udp.sent.size(), 2u);
    EXPECT_EQ(os.udp.sent[0].address, 0x7F000001u);
    EXPECT_EQ(os.udp.sent[0].port, 80);
    // 6 bytes of 0xFF plus 16 copies of 6 bytes.
    EXPECT_EQ(os.udp.sent[0].bytes.size(), 102u);
    EXPECT_EQ(os.udp.openSockets, 1);  // one socket, kept
}

TEST_F(WakeOnLan, OnlyNamesAreLookedUp) {
    // Every text below is also a name the lookup knows, at 10.0.0.n: a text
    // that the program takes for a name gives that address.
    const std::pair<std::string, std::optional<std::uint32_t>> cases[] = {
        {"127.0.0.1", 0x7F000001},   {"192.168.7.255", 0xC0A807FF}, {"255.255.255.255", 0xFFFFFFFF},
        {"LOCALHOST", 0x7F000001},   {"localHost", 0x7F000001},     {"wake-target", std::nullopt},
        {"999.1.1.1", std::nullopt}, {"1.2.3", std::nullopt},       {"1.2.3.4.", std::nullopt},
        {std::string(10000, 'h'), std::nullopt},
    };
    os.udp.hosts.clear();
    for (std::uint32_t n = 0; n < std::size(cases); ++n) os.udp.hosts[cases[n].first] = 0x0A000000 + n;
    for (std::uint32_t n = 0; n < std::size(cases); ++n) {
        // An empty number marks a text that must reach the lookup: "wake-target" is row 5, so
        // 0x0A000005 is expected. "LOCALHOST" in row 3 would give 0x0A000003 if it were looked up.
        const auto& [host, number] = cases[n];
        EXPECT_EQ(HostAddress(host), number.value_or(0x0A000000 + n)) << host.substr(0, 20);
    }
}

TEST_F(WakeOnLan, ErrorsSendNothingChangeNothingAndTheNextSendWorks) {
    start();
    const struct {
        std::string mac, host;
        std::optional<platform::SysError> sendError;
        std::string message;
    } bad[] = {
        {"00-1A-2B-3C-4D-5E", "localhost", {}, "'-1' is not a valid hexadecimal value"},  // fails on the second pair
        {"00:1A:2B:3C:4D", "localhost", {}, "'00:1A:2B:3C:4D' is not a MAC address: it has fewer than twelve digits"},
        {"00:1A:2B:3C:4D:5 ", "localhost", {}, "'5 ' is not a valid hexadecimal value"},
        {"00:1A:2B:3C:4D:5E", "no-such-host", {}, "Socket Error # 11001\rNo such host is known."},
        {"00:1A:2B:3C:4D:5E", "localhost",
         platform::SysError{10040, "A message sent on a datagram socket was too large."},
         "Socket Error # 10040\rA message sent on a datagram socket was too large."},
    };
    for (const auto& c : bad) {
        Form7->Edit1.setText(c.mac);
        Form7->Edit2.setText(c.host);
        if (c.sendError) os.udp.sendErrors.then(*c.sendError);
        try {
            Form1->Mode(10);
            ADD_FAILURE() << "no error: " << c.message;
        } catch (const base::Error& e) {
            EXPECT_EQ(e.what(), c.message);
        }
        EXPECT_EQ(Form7->Edit1.text(), c.mac);
        EXPECT_EQ(Form7->Edit2.text(), c.host);
    }
    EXPECT_TRUE(os.udp.sent.empty());
    EXPECT_FALSE(os.profile.stored(IniFileName, "Options", "WOLMAC"));

    Form7->Edit1.setText("00:1A:2B:3C:4D:5E");
    Form7->Edit2.setText("localhost");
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
    } catch (const base::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Socket Error # 10013\rAn attempt was made to access a socket in a way forbidden.");
    }
    EXPECT_EQ(os.udp.openSockets, 0);
    Form1->Mode(10);  // the socket is made at this next send
    EXPECT_EQ(os.udp.sent.size(), 1u);
}

using Adapter = fake::FakeNetBios::Adapter;

TEST(LocalMacRules, TheFirstAdapterWithAnAddressOtherThanZerosAnswers) {
    // Address a starts with a zero byte on purpose: only six zeros count as having no address.
    const std::array<std::uint8_t, 6> zeros{}, a{0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E},
        b{0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF}, c{1, 2, 3, 4, 5, 6};
    const struct {
        const char* what;
        std::vector<Adapter> adapters;
        // A failing enumCode spoils only the listing. The row's adapters can still be asked, which
        // is how adapter 0 answers with c although nothing was listed.
        std::uint8_t enumCode = 0;
        std::uint8_t missingCode = 0;
        std::string mac;
    } cases[] = {
        {"the first listed, whatever its number; names that do not fit are no failure",
         {{3, a, platform::nrcIncomp}, {5, b}}, 0, 0, "00:1A:2B:3C:4D:5E"},
        {"an adapter of zeros lets the next one answer", {{0, zeros}, {1, b}, {2, c}}, 0, 0, "AA:BB:CC:DD:EE:FF"},
        {"zeros are the answer when no other listed adapter has one", {{4, zeros}, {0, b, 0, false}}, 0, 0,
         "00:00:00:00:00:00"},
        {"a failed first status ends the search empty", {{0, a, 0x40}, {1, c}}, 0, 0, ""},
        {"a failed enumeration asks adapter 0", {{0, c}, {1, b}}, 0x40, 0, "01:02:03:04:05:06"},
        {"no adapters: adapter 0 is asked, and has nothing to say", {}, 0, 0, ""},
        {"no NetBIOS", {{0, a}}, 0, 0x40, ""},
    };
    for (const auto& row : cases) {
        // A new platform for each row keeps adapters and codes from carrying over into the next.
        fake::FakePlatform os;
        os.install();
        os.netbios.adapters = row.adapters;
        os.netbios.enumCode = row.enumCode;
        os.netbios.missingCode = row.missingCode;
        EXPECT_EQ(GetFirstAdapterMac(), row.mac) << row.what;
    }
}

class WolDialog : public WindowSet {
protected:
    // The base SetUp has to run before start(), and the dialog is reached the way a user would, by
    // menu and button. A fatal failure here keeps the test body from running on a hidden form.
    void SetUp() override {
        WindowSet::SetUp();
        start();
        input::chooseMenuItem(Form1->WOL1);
        input::click(Form1->BitBtn8);
        ASSERT_TRUE(Form7->visible());
    }
};

TEST_F(WolDialog, InformationAndThisComputersAddressLeaveTheFieldsAlone) {
    os.netbios.adapters = {{.lana = 0, .mac = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}}};
    input::click(Form7->BitBtn1);
    input::click(Form7->BitBtn2);
    const auto& boxes = tk::headless::messageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, Program.Lang[Text::WakeOnLanHelp]);
    EXPECT_EQ(boxes[1].text, "First Network Adapter MAC address: 00:1A:2B:3C:4D:5E");
    EXPECT_EQ(boxes[1].kind, tk::MessageKind::Information);
    EXPECT_EQ(Form7->Edit1.text(), "00:00:00:00:00:00");
}

TEST_F(WolDialog, NoAnswerShowsTheTextWithNothingAfterTheColon) {
    // A failed status yields an empty address, as in the table above, and the message is shown all
    // the same.
    os.netbios.adapters = {{.lana = 0, .statusCode = 0x40}};
    input::click(Form7->BitBtn2);
    ASSERT_EQ(tk::headless::messageBoxes().size(), 1u);
    EXPECT_EQ(tk::headless::messageBoxes()[0].text, "First Network Adapter MAC address: ");
}

// OK does not check the texts: an address too short to send and a host that cannot be found are
// both stored.
TEST_F(WolDialog, OkStoresBothFieldsAsTypedUnderTheKeyWithItsBlank) {
    input::type(Form7->Edit1, "00-1a-2b");
    input::type(Form7->Edit2, "no such host");
    input::click(Form7->BitBtn3);
    EXPECT_EQ(os.profile.stored(IniFileName, "Options", "WOLMAC"), "00-1a-2b");
    EXPECT_EQ(os.profile.stored(IniFileName, "Options", "WOLIP"), "no such host");
    // The key is written with a trailing blank, yet the read above finds it without one. Settings
    // already stored depend on that exact name.
    EXPECT_EQ(os.profile.storedName(IniFileName, "Options", "WOLIP"), "WOLIP ");
    EXPECT_FALSE(Form7->visible());
    EXPECT_TRUE(Form1->enabled());
    // The fields can only come back from the stored settings here, which proves that both keys are
    // read as they were written.
    restart();
    EXPECT_EQ(Form7->Edit1.text(), "00-1a-2b");
    EXPECT_EQ(Form7->Edit2.text(), "no such host");
}

// The refusal is reported, and the main window takes input again.
TEST_F(WolDialog, ARefusedWriteOnOkLeavesTheMainWindowTakingInput) {
    os.profile.failWrites = true;
    input::click(Form7->BitBtn3);
    ASSERT_EQ(tk::headless::messageBoxes().size(), 1u);
    EXPECT_EQ(tk::headless::messageBoxes()[0].text, "Unable to write to Morvane7.ini");
    EXPECT_TRUE(Form1->enabled());
    input::contextClick(Form1->BitBtn4, 1, 1);
    EXPECT_EQ(tk::headless::lastPopup(), &Form1->PopupMenu1);
}

TEST_F(WolDialog, TheCloseBoxKeepsTheEditsForTheRunOnly) {
    input::type(Form7->Edit1, "00:1A:2B:3C:4D:5E");
    input::type(Form7->Edit2, "localhost");
    input::closeBox(*Form7);
    EXPECT_TRUE(Form1->enabled());
    EXPECT_FALSE(os.profile.stored(IniFileName, "Options", "WOLMAC"));
    // The close box discards nothing in memory: the send uses the typed host, although nothing was
    // stored.
    Form1->Mode(10);
    ASSERT_EQ(os.udp.sent.size(), 1u);
    EXPECT_EQ(os.udp.sent[0].address, 0x7F000001u);
    // With nothing stored, a new run falls back to the default address and host.
    restart();
    EXPECT_EQ(Form7->Edit1.text(), "00:00:00:00:00:00");
    EXPECT_EQ(Form7->Edit2.text(), "192.168.7.255");
}

}  // namespace
