// The settings file's value formats.
#include "native/window_set_fixture.h"

#include "app/settings.h"

namespace {

TEST(IniInteger, DecimalOrHexadecimalElseNothing) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"0", 0},       {"249", 249},     {"-12", -12},       {"+7", 7},          {"0x10", 16},
        {"0X1f", 31},   {"0xFFFFFFFF", -1}, {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},     {"0x100000000", std::nullopt}, {"abc", std::nullopt},
        {"", std::nullopt}, {"12abc", std::nullopt}, {"0x", std::nullopt}, {"1.5", std::nullopt},
        {"$10", std::nullopt}, {"- 1", std::nullopt},
        // Hexadecimal only at the very start: a sign before it makes no number.
        {"0x80000000", -2147483647 - 1}, {"-0x10", std::nullopt}, {"+0x10", std::nullopt},
        {"-0x80000000", std::nullopt}, {"0x-5", std::nullopt}, {"--5", std::nullopt},
    };
    for (auto [text, value] : cases) EXPECT_EQ(ParseIniInteger(text), value) << text;
}

class Settings : public WindowSet {};

TEST_F(Settings, ReadsGiveDefaultsForGarbageAndWritesReachTheFileAtOnce) {
    os.profile.set(IniFileName, "Options", "Skin", "0x10");
    os.profile.set(IniFileName, "Options", "Opacity", "abc");
    os.profile.set(IniFileName, "Options", "HotKey", "2");
    os.profile.set(IniFileName, "Options", "HideMV", "yes");
    SettingsScope ini;
    EXPECT_EQ(ini->ReadInteger("Options", "Skin", 1), 16);
    EXPECT_EQ(ini->ReadInteger("options", "OPACITY", 233), 233);
    EXPECT_TRUE(ini->ReadBool("Options", "HotKey", false));
    EXPECT_TRUE(ini->ReadBool("Options", "HideMV", true));
    EXPECT_FALSE(ini->ReadBool("Options", "HideMV", false));
    EXPECT_EQ(ini->ReadString("Options", "Missing", "fallback"), "fallback");

    ini->WriteBool("Options", "ModeWork", false);
    ini->WriteInteger("View", "Left1", -300);
    EXPECT_EQ(os.profile.stored(IniFileName, "Options", "ModeWork"), "0");
    EXPECT_EQ(ini->ReadInteger("View", "Left1", 249), -300);
}

TEST_F(Settings, LongStringsReadBackCutTo2047Characters) {
    SettingsScope ini;
    ini->WriteString("Options", "Text", std::string(3000, 'x'));
    EXPECT_EQ(ini->ReadString("Options", "Text", ""), std::string(2047, 'x'));
}

TEST_F(Settings, RefusedWriteRaisesTheFileNameWithoutDirectory) {
    os.profile.failWrites = true;
    SettingsScope ini;
    try {
        ini->WriteInteger("View", "Top1", 1);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Unable to write to Morvane7.ini");
    }
}

TEST_F(Settings, ScopeFreesTheObjectWhenTheHandlerLeavesByAnError) {
    try {
        SettingsScope ini;
        throw std::runtime_error("stop");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(SettingsIni.has_value());
}

}  // namespace
