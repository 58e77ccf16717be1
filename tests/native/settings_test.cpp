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

TEST(UnicodeMark, OnlyEmptyFilesAndUtf16WithoutItGetTheMark) {
    using namespace std::string_literals;
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"[\0V\0i\0e\0w\0]\0"s, true},
        {";\0"s, true},
        {"[\0O\0]\0\r\0\n\0T\0=\0\x1f\x04"s, true},  // Cyrillic after ASCII
        {"[\0V\0i"s, true},                                   // a head cut in the middle
        {"\xFF\xFE[\0V\0"s, false},
        {"\xFE\xFF\0[\0V"s, false},
        {"\xEF\xBB\xBF[View]"s, false},
        {"[View]\r\nTop1=10\r\n", false},
        {"[", false},
        {"\0[\0V"s, false},                                   // big-endian without a mark
        {"[\0V\0\0\0"s, false},                             // a zero in an even place
        {"\xC3\0"s, false},                                   // no ASCII start
        {"\0\0"s, false},
    };
    for (const auto& [head, marked] : cases) EXPECT_EQ(NeedsUnicodeMark(head), marked) << testing::PrintToString(head);
}

TEST_F(Settings, Utf16FileWithoutAMarkKeepsItsValuesAcrossAStartAndAClose) {
    using namespace std::string_literals;
    os.profile.set(IniFileName, "Options", "Opacity", "150");
    os.profile.set(IniFileName, "Options", "ProgPath", "notepad.exe");
    const std::string head = "[\0O\0p\0t\0i\0o\0n\0s\0]\0"s;
    os.profile.setHead(IniFileName, head);
    start();
    EXPECT_EQ(Form2->TrackBar1.position(), 150);
    EXPECT_EQ(Form3->Edit1.text(), "notepad.exe");
    EXPECT_EQ(os.calls("profile.prependUnicodeMark").size(), 1u);
    EXPECT_EQ(os.profile.readHead(IniFileName, 100), "\xFF\xFE" + head);
    tk::input::click(Form1->BitBtn3);
    EXPECT_EQ(os.profile.stored(IniFileName, "Options", "ProgPath"), "notepad.exe");
    restart();
    EXPECT_EQ(Form2->TrackBar1.position(), 150);
    EXPECT_EQ(os.calls("profile.prependUnicodeMark").size(), 1u);
}

TEST_F(Settings, OnlyAnExistingEmptyOrUnmarkedFileIsRewritten) {
    // No file: the first write makes one with the mark.
    start();
    EXPECT_TRUE(os.calls("profile.prependUnicodeMark").empty());
    // An empty file.
    os.profile.setHead("Other.ini", "");
    MarkUnicodeSettings("Other.ini");
    EXPECT_EQ(os.profile.readHead("Other.ini", 10), "\xFF\xFE");
    // Single-byte text stays as it is.
    os.profile.setHead("Ansi.ini", "[Options]\r\n");
    MarkUnicodeSettings("Ansi.ini");
    EXPECT_EQ(os.profile.readHead("Ansi.ini", 100), "[Options]\r\n");
}

TEST_F(Settings, AFileThatCannotBeRewrittenStillStarts) {
    using namespace std::string_literals;
    os.profile.setHead(IniFileName, "[\0O\0]\0"s);
    os.profile.failMarks = true;
    start();
    EXPECT_TRUE(FirstActivationDone);
    EXPECT_EQ(Form1->alphaBlendValue(), 233);
    EXPECT_TRUE(tk::headless::messageBoxes().empty());
}

}  // namespace
