// The settings file's value formats.
#include "base/error.h"
#include "native/window_set_fixture.h"

#include "core/settings.h"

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
    } catch (const base::Error& e) {
        EXPECT_STREQ(e.what(), "Unable to write to Morvane7.ini");
    }
}

TEST_F(Settings, ScopeFreesTheObjectWhenTheHandlerLeavesByAnError) {
    try {
        SettingsScope ini;
        throw std::runtime_error("stop");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Program.SettingsIni, nullptr);
}

// A handler that keeps its scope open across a message box, whose loop runs
// another handler with a scope of its own (the ring window's activation),
// goes on with its own object afterwards.
TEST_F(Settings, AScopeOpenedInsideAnotherLeavesTheOuterOneUsable) {
    os.profile.set(IniFileName, "Options", "Opacity", "150");
    SettingsScope outer;
    {
        SettingsScope inner;
        EXPECT_EQ(inner->ReadInteger("Options", "Opacity", 233), 150);
        inner->WriteInteger("Options", "Opacity", 160);
    }
    ASSERT_NE(Program.SettingsIni, nullptr) << "the outer handler lost its settings object";
    EXPECT_EQ(Program.SettingsIni->ReadInteger("Options", "Opacity", 233), 160);
    EXPECT_EQ(outer->ReadInteger("Options", "Opacity", 233), 160);
    outer->WriteInteger("Options", "Opacity", 170);
    EXPECT_EQ(os.profile.stored(IniFileName, "Options", "Opacity"), "170");
}

// Where the settings go when the Windows directory cannot be written: the
// user's VirtualStore copy, as virtualization would have made it, for a
// process the system does not virtualize.
TEST_F(Settings, AWindowsDirectoryTheUserMayNotWriteSendsTheFileToTheVirtualStore) {
    const std::string copy = "C:\\Users\\morvane\\AppData\\Local\\VirtualStore\\Windows\\Morvane7.ini";
    struct Row {
        const char* what;
        bool denied = false;          // the Windows directory refuses the user
        bool readOnly = false;        // the user marked the file read-only
        bool stored = true;           // the file exists, holding Skin 3
        bool copied = false;          // the user's copy exists, holding Skin 4
        std::optional<bool> virtualized = false;
        bool noLocalAppData = false;
        // Then: what a read gives, and where the written Program.Opacity lands.
        std::string skin;
        std::optional<std::string> inWindows, inCopy;
        bool refused = false;
    };
    const Row rows[] = {
        {.what = "a writable Windows directory", .skin = "3", .inWindows = "150"},
        {.what = "no file yet, writable", .stored = false, .skin = "1", .inWindows = "150"},
        {.what = "denied: copied, then written there", .denied = true, .skin = "3", .inCopy = "150"},
        {.what = "denied, no file yet: made there", .denied = true, .stored = false, .skin = "1", .inCopy = "150"},
        // Where the Windows directory's file can be written it is the file, as
        // it is for a process of either build there (an elevated one).
        {.what = "the copy exists, the Windows directory's file writable", .copied = true, .skin = "3",
         .inWindows = "150"},
        {.what = "the copy exists, no file in the Windows directory", .stored = false, .copied = true, .skin = "4",
         .inCopy = "150"},
        {.what = "the copy exists, denied", .denied = true, .copied = true, .skin = "4", .inCopy = "150"},
        {.what = "a file marked read-only keeps its error", .readOnly = true, .skin = "3", .refused = true},
        {.what = "a virtualized process: the system redirects, not the program",
         .denied = true, .copied = true, .virtualized = true, .skin = "3", .refused = true},
        {.what = "a token that does not tell", .denied = true, .virtualized = std::nullopt, .skin = "3",
         .refused = true},
        {.what = "no local application data folder", .denied = true, .noLocalAppData = true, .skin = "3",
         .refused = true},
    };
    for (const Row& row : rows) {
        fake::FakePlatform sys;
        sys.install();
        if (row.stored) sys.profile.set(IniFileName, "Options", "Skin", "3");
        if (row.copied) sys.profile.set(copy, "Options", "Skin", "4");
        sys.profile.windowsDirectoryDenied = row.denied;
        sys.profile.failWrites = row.readOnly;
        sys.profile.virtualization.fallback = row.virtualized;
        if (row.noLocalAppData) sys.profile.localAppDataDir.reset();
        SettingsScope ini;
        EXPECT_EQ(ini->ReadString("Options", "Skin", "1"), row.skin) << row.what;
        try {
            ini->WriteInteger("Options", "Opacity", 150);
            EXPECT_FALSE(row.refused) << row.what;
        } catch (const base::Error& e) {
            EXPECT_TRUE(row.refused) << row.what;
            EXPECT_STREQ(e.what(), "Unable to write to Morvane7.ini") << row.what;
        }
        if (row.refused) {
            // Nothing is left in the user's VirtualStore: no folder, no copy.
            EXPECT_EQ(sys.calls("profile.createDirectory"), std::vector<std::string>{}) << row.what;
            EXPECT_EQ(sys.calls("profile.copyFile"), std::vector<std::string>{}) << row.what;
        }
        EXPECT_EQ(sys.profile.stored(IniFileName, "Options", "Opacity"), row.inWindows) << row.what;
        EXPECT_EQ(sys.profile.stored(copy, "Options", "Opacity"), row.inCopy) << row.what;
        // What the Windows directory's file held goes along, and stays there too.
        if (row.inCopy && row.stored && !row.copied) {
            EXPECT_EQ(sys.profile.stored(copy, "Options", "Skin"), "3") << row.what;
        }
        if (row.stored) {
            EXPECT_EQ(sys.profile.stored(IniFileName, "Options", "Skin"), "3") << row.what;
        }
    }
    os.install();
}

// Asking the system for the user's local application data folder loads
// libraries that a start does not otherwise need: only a process whose
// writes the system does not redirect by itself, and that may not write the
// Windows directory's file, asks, at its start, to find the user's copy. A
// virtualized process, or one on a system without virtualization (a token
// that does not tell), asks neither at its start nor when a write is refused.
TEST_F(Settings, OnlyAProcessTheSystemDoesNotVirtualizeAsksForTheUsersFolder) {
    const struct {
        std::optional<bool> virtualized;
        bool denied;  // the Windows directory's file cannot be written
        bool asks;
    } rows[] = {{true, true, false}, {std::nullopt, true, false}, {false, true, true}, {false, false, false}};
    os.profile.set(IniFileName, "Tools", "NoClose", "1");  // the policy was reset once: a start writes nothing
    bool started = false;
    for (const auto& [virtualized, denied, asks] : rows) {
        const std::string what = std::string(virtualized ? (*virtualized ? "virtualized" : "not virtualized")
                                                         : "no answer") +
                                 (denied ? ", denied" : ", writable");
        os.profile.virtualization.fallback = virtualized;
        os.profile.windowsDirectoryDenied = denied;
        os.log.clear();
        if (started) {
            restart();
        } else {
            start();
            started = true;
        }
        EXPECT_EQ(os.calls("profile.localAppData").empty(), !asks) << what << ", at the start";
        const std::size_t boxes = tk::headless::messageBoxes().size();
        tk::input::click(Form1->BitBtn4);  // the status button stores the next action: refused, or in the copy
        EXPECT_EQ(os.calls("profile.localAppData").empty(), !asks) << what << ", at a refused write";
        EXPECT_EQ(tk::headless::messageBoxes().size() - boxes, asks || !denied ? 0u : 1u) << what;
    }
}

// Preferences chosen once are there at the next start, from the user's copy,
// with no message; the Windows directory's file stays as it was.
TEST_F(Settings, WithTheWindowsDirectoryDeniedPreferencesSurviveARestart) {
    const std::string copy = "C:\\Users\\morvane\\AppData\\Local\\VirtualStore\\Windows\\Morvane7.ini";
    os.profile.set(IniFileName, "Options", "Opacity", "200");
    os.profile.windowsDirectoryDenied = true;
    start();
    tk::input::click(Form1->BitBtn4);  // the status button steps to action 2 and stores it
    EXPECT_EQ(os.profile.stored(copy, "Options", "OnlyOnePref"), "1");
    tk::input::click(Form1->BitBtn3);  // the close stores the places
    EXPECT_TRUE(tk::headless::messageBoxes().empty());
    EXPECT_EQ(os.profile.stored(copy, "Options", "SelectedMode"), "2");
    EXPECT_EQ(os.profile.stored(copy, "View", "Left1"), "249");
    EXPECT_FALSE(os.profile.stored(IniFileName, "Options", "SelectedMode"));
    tk::application.destroyForms();
    newProcess();
    tk::application.run();
    EXPECT_EQ(Program.SelectedMode, 2);
    EXPECT_EQ(Form2->TrackBar1.position(), 200);
    EXPECT_FALSE(Form6->visible());
    EXPECT_TRUE(tk::headless::messageBoxes().empty());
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

// The user's copy is the file then, and gets the mark as the Windows
// directory's file would.
TEST_F(Settings, AUtf16CopyWithoutAMarkInTheVirtualStoreGetsTheMark) {
    using namespace std::string_literals;
    const std::string copy = "C:\\Users\\morvane\\AppData\\Local\\VirtualStore\\Windows\\Morvane7.ini";
    os.profile.windowsDirectoryDenied = true;
    os.profile.set(copy, "Options", "Opacity", "150");
    const std::string head = "[\0O\0p\0t\0i\0o\0n\0s\0]\0"s;
    os.profile.setHead(copy, head);
    start();
    EXPECT_EQ(os.calls("profile.prependUnicodeMark"), std::vector<std::string>{"profile.prependUnicodeMark(\"" + copy + "\")"});
    EXPECT_EQ(os.profile.readHead(copy, 100), "\xFF\xFE" + head);
    EXPECT_EQ(Form2->TrackBar1.position(), 150);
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
    EXPECT_TRUE(Program.FirstActivationDone);
    EXPECT_EQ(Form1->alphaBlendValue(), 233);
    EXPECT_TRUE(tk::headless::messageBoxes().empty());
}

}  // namespace
