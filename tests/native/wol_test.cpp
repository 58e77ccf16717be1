// The magic packet and its sending.
#include "native/window_set_fixture.h"

#include "wol/wol.h"

namespace {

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

}  // namespace
