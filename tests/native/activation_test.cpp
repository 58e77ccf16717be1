// The main window's first activation and its close, against the fake
// settings file and registry.
#include "native/window_set_fixture.h"

#include <algorithm>

#include "core/registry_access.h"

namespace {

using tk::input;

// The fixture works on the fake platform: a test stores settings, starts the program, and then
// reads the forms, the settings and the log of platform calls. Settings and registry values
// outlive restart(), so one test can follow several starts in a row.
class Activation : public WindowSet {
protected:
    // Gives no value when the key was never written, which tells a missing entry from one that
    // holds an empty text.
    std::optional<std::string> ini(const std::string& section, const std::string& key) const {
        return os.profile.stored(IniFileName, section, key);
    }
    void store(const std::string& section, const std::string& key, const std::string& value) {
        os.profile.set(IniFileName, section, key, value);
    }
    // The main window's alpha at each processing of messages, in order. A fade processes messages
    // once per step, so the size is the number of steps and the last entry is where the fade
    // ended.
    std::vector<int> fadeSteps;
    // What gets recorded depends on when this is called: before start() it takes in the fade-in,
    // after start() only the fade of the close.
    void recordFade() {
        tk::headless::onProcessMessages([this] { fadeSteps.push_back(Form1->alphaBlendValue()); });
    }
};

TEST_F(Activation, FirstStartWithoutSettingsUsesEveryDefault) {
    recordFade();
    start(/*firstRun=*/true);
    EXPECT_EQ(Form1->left(), 249);
    EXPECT_EQ(Form1->top(), 246);
    EXPECT_EQ(Form2->left(), 375);
    EXPECT_EQ(Form3->top(), 320);
    EXPECT_EQ(Form5->left(), 295);
    EXPECT_EQ(Form1->caption(), "Morvane 1.28 ");
    EXPECT_EQ(tk::application.title(), "Morvane 1.28 ");
    EXPECT_EQ(Program.ModeWork, 1);
    EXPECT_FALSE(Form1->Image1.visible());
    EXPECT_EQ(Program.SelectedMode, 1);
    EXPECT_EQ(Form1->Label1.caption(), "Turn Off (am)");
    EXPECT_EQ(Program.Opacity, 233);
    // One step for each alpha from 0 to 233, both ends included, makes 234.
    ASSERT_EQ(fadeSteps.size(), 234u);
    EXPECT_EQ(fadeSteps.back(), 233);
    EXPECT_TRUE(Form6->visible());
    EXPECT_TRUE(Form6->active());
    EXPECT_EQ(tk::headless::frontForm(), Form6);
    EXPECT_FALSE(Form1->enabled());
    EXPECT_TRUE(Program.AtFirstForAlarmClock);
    // ModeWork 1 counts down, so the hours run from 00 to 99; with ModeWork 0 they are hours of
    // the day and the box has 24 items.
    EXPECT_EQ(Form1->ComboBox1.items().size(), 100u);
    EXPECT_EQ(Form1->ComboBox1.text(), "00");
    EXPECT_EQ(Form3->Edit1.text(), "cmd.exe");
    EXPECT_EQ(Form3->Edit2.text(), "");
    EXPECT_EQ(Form5->Label2.caption(), "-");
    EXPECT_EQ(Form2->Edit1.text(), "Doing nothing! :-)");
    EXPECT_EQ(Form7->Edit1.text(), "00:00:00:00:00:00");
    EXPECT_EQ(Form7->Edit2.text(), "192.168.7.255");
    EXPECT_EQ(Form2->ComboBox1.itemIndex(), 1);
    EXPECT_EQ(Form2->ComboBox2.itemIndex(), 1);
    EXPECT_EQ(Form2->ComboBox2.text(), "Standart skin");
    EXPECT_EQ(Form2->TrackBar1.position(), 233);
    EXPECT_TRUE(os.hotkeys.registered.empty());
}

TEST_F(Activation, StoredValuesReachEveryWindow) {
    // The keys must keep their spelling, "Languadge" and "LastKillProcc" as well as the blank at
    // the end of "WOLIP ". Under a tidied name the value would not reach its window, which would
    // show its default instead.
    for (auto [section, key, value] : std::initializer_list<std::array<const char*, 3>>{
             {"View", "Top1", "10"}, {"View", "Left1", "-20"}, {"View", "Top5", "30"},
             {"Options", "ModeWork", "0"}, {"Options", "SelectedMode", "7"}, {"Options", "Languadge", "2"},
             {"Options", "ProgPath", "notepad.exe"}, {"Options", "ProgParam", "a.txt"},
             {"Options", "LastKillProcc", "calc.exe"}, {"Options", "Text", "Hello"},
             {"Options", "WOLMAC", "00:1A:2B:3C:4D:5E"}, {"Options", "WOLIP ", "10.0.0.255"},
             {"Options", "AllInMinutes", "1"}}) {
        store(section, key, value);
    }
    start();
    EXPECT_EQ(Form1->top(), 10);
    EXPECT_EQ(Form1->left(), -20);
    EXPECT_EQ(Form5->top(), 30);
    EXPECT_EQ(Program.ModeWork, 0);
    EXPECT_TRUE(Form1->Image1.visible());
    EXPECT_EQ(Form1->ComboBox1.items().size(), 24u);
    EXPECT_TRUE(Form1->BitBtn7.visible());
    EXPECT_EQ(Form1->BitBtn7.caption(), "з");
    EXPECT_EQ(Form1->Label1.caption(), "Задача");
    EXPECT_EQ(Form3->Edit1.text(), "notepad.exe");
    EXPECT_EQ(Form3->Edit2.text(), "a.txt");
    EXPECT_EQ(Form5->Label2.caption(), "calc.exe");
    EXPECT_EQ(Form2->Edit1.text(), "Hello");
    EXPECT_EQ(Form7->Edit1.text(), "00:1A:2B:3C:4D:5E");
    EXPECT_EQ(Form7->Edit2.text(), "10.0.0.255");
    EXPECT_TRUE(Form2->CheckBox5.checked());
    // The settings exist and this is no first run, so Form6 stays closed and the main window is
    // not disabled behind it.
    EXPECT_FALSE(Form6->visible());
    EXPECT_TRUE(Form1->enabled());
}

// No "Text" is stored, so the field falls back to a default from the language table. The stored
// language has to be in force before that default is looked up; otherwise the field would hold the
// English "Doing nothing! :-)".
TEST_F(Activation, RussianTextDefaultComesFromTheLanguageNowCurrent) {
    store("Options", "Languadge", "2");
    start();
    EXPECT_EQ(Form2->Edit1.text(), "Ничего не сделано! :-)");
    EXPECT_EQ(Form2->ComboBox1.text(), "Russian");  // items keep the English texts
    EXPECT_EQ(Form2->ComboBox2.items()[1], "Стандартный скин");
}

TEST_F(Activation, LanguagePositionOutsideTheListGivesEnglishAndDefault) {
    store("Options", "Languadge", "5");
    start();
    // Position 5 selects nothing, hence -1, and the box shows "Default" as plain text while the
    // program runs on the English table.
    EXPECT_EQ(Form2->ComboBox1.itemIndex(), -1);
    EXPECT_EQ(Form2->ComboBox1.text(), "Default");
    EXPECT_EQ(Program.Lang, TableOf(LangEnglish));
}

TEST_F(Activation, SkinOutsideTheListKeepsTheDesignLook) {
    store("Options", "Skin", "9");
    // Taken before start(), because start-up is what applies a skin; read afterwards, the colour
    // would be compared with itself.
    const tk::Color designLabel = Form1->Label1.font().color;
    start();
    EXPECT_EQ(Form2->ComboBox2.itemIndex(), -1);
    EXPECT_EQ(Form2->ComboBox2.text(), "Default");
    EXPECT_EQ(Form1->Label1.font().color, designLabel);
    EXPECT_TRUE(Form1->Image2.visible());
}

// HideMV takes effect even with the hotkey switched off: neither the window nor its taskbar entry
// is shown, and no hotkey is registered.
TEST_F(Activation, HiddenAtStartWithoutHotkeyStaysHiddenWithTheBoxChecked) {
    store("Options", "HideMV", "1");
    store("Options", "HotKey", "0");
    start();
    EXPECT_FALSE(Form1->visible());
    EXPECT_FALSE(tk::application.taskbarWindowVisible());
    EXPECT_TRUE(os.hotkeys.registered.empty());
    EXPECT_TRUE(Form2->CheckBox4.checked());
}

TEST_F(Activation, HotkeyIsRegisteredOnceAndReleasedAtClose) {
    store("Options", "HotKey", "1");
    start();
    // Must stop the test on failure, since the next line dereferences begin() of this container.
    // Its key is the pair of window handle and hotkey id, here 1.
    ASSERT_EQ(os.hotkeys.registered.size(), 1u);
    const auto& [where, key] = *os.hotkeys.registered.begin();
    EXPECT_EQ(where, std::make_pair(Form1->handle(), 1));
    EXPECT_EQ(key.modifiers, platform::modAlt | platform::modWin);
    EXPECT_EQ(key.vk, platform::vkF12);

    input::click(Form1->BitBtn2);
    Form2->close();  // activates the main window again
    // Counts the logged calls rather than the registered hotkeys: a second registration under the
    // same handle and id would not show in the container's size.
    EXPECT_EQ(os.calls("hotkeys.registerHotKey").size(), 1u);

    input::click(Form1->BitBtn3);
    EXPECT_TRUE(os.hotkeys.registered.empty());
}

TEST_F(Activation, TakenHotkeyIsReportedAndStartUpGoesOn) {
    store("Options", "HotKey", "1");
    store("Options", "Opacity", "255");
    // Makes the fake refuse this combination, as if another program already held it.
    os.hotkeys.takenElsewhere.insert({platform::modAlt | platform::modWin, platform::vkF12});
    int alphaAtMessage = -1;
    // Samples the alpha while the message is up, which is after the settings were read and before
    // the fade-in. The value stays -1 if no message appears, so the check below also fails then.
    tk::headless::onMessageBox([&](const auto&) { alphaAtMessage = Form1->alphaBlendValue(); });
    recordFade();
    start();
    ASSERT_EQ(tk::headless::messageBoxes().size(), 1u);
    EXPECT_EQ(tk::headless::messageBoxes()[0].text, "Unable to assign Win-Alt-F12 as hotkey.");
    EXPECT_EQ(tk::headless::messageBoxes()[0].kind, tk::MessageKind::Plain);
    // The bar already stood at 255: its change handler did not preview it.
    EXPECT_EQ(alphaAtMessage, 0);
    // The steps run from 0 to 255 inclusive, so a refused hotkey does not shorten the fade.
    EXPECT_EQ(fadeSteps.size(), 256u);
    EXPECT_EQ(Form1->alphaBlendValue(), 255);
}

TEST_F(Activation, LowerOpacityIsPreviewedByTheBarBeforeTheFade) {
    store("Options", "HotKey", "1");
    store("Options", "Opacity", "180");
    os.hotkeys.takenElsewhere.insert({platform::modAlt | platform::modWin, platform::vkF12});
    int alphaAtMessage = -1;
    tk::headless::onMessageBox([&](const auto&) { alphaAtMessage = Form1->alphaBlendValue(); });
    start();
    // Setting the bar from 255 to 180 is a change, so its handler puts 180 on the window at once.
    // With a stored 255 nothing changes and the alpha is still 0 at this moment.
    EXPECT_EQ(alphaAtMessage, 180);
    EXPECT_EQ(Form1->alphaBlendValue(), 180);
}

// A hand-edited opacity outside the bar's range is cut to its nearest end.
TEST_F(Activation, OpacityOutsideTheBarsRangeIsKeptVisible) {
    // The bar runs from 100 to 255. The rows take both ends and their neighbours, 99 and 256, and
    // values far outside: "-5" becomes 100 and "1000" becomes 255.
    const std::pair<const char*, int> rows[] = {{"0", 100},   {"-5", 100},  {"99", 100},  {"100", 100},
                                                {"255", 255}, {"256", 255}, {"1000", 255}};
    for (const auto& [stored, opacity] : rows) {
        store("Options", "Opacity", stored);
        // Each row needs a whole new start, because the opacity is read during the first
        // activation only.
        restart();
        EXPECT_EQ(Program.Opacity, opacity) << stored;
        EXPECT_EQ(Form1->alphaBlendValue(), opacity) << stored;
        EXPECT_EQ(Form2->TrackBar1.position(), opacity) << stored;
    }
}

TEST_F(Activation, CloseWritesAllEightPositionsFadesOutAndEnds) {
    start();
    // Moves one window off its default of 249, so that "Left1" can be 400 only if the close stores
    // the current position.
    Form1->setLeft(400);
    // Called after start(), so the list holds the fade-out alone: 233 down to 0, again 234 steps.
    recordFade();
    input::click(Form1->BitBtn3);
    const std::pair<const char*, const char*> expected[] = {{"Top1", "246"}, {"Left1", "400"}, {"Top2", "326"},
                                                            {"Left2", "375"}, {"Top3", "320"}, {"Left3", "329"},
                                                            {"Top5", "205"}, {"Left5", "295"}};
    for (auto [key, value] : expected) EXPECT_EQ(ini("View", key), value) << key;
    EXPECT_EQ(fadeSteps.size(), 234u);
    EXPECT_EQ(fadeSteps.back(), 0);
    EXPECT_TRUE(tk::application.terminated());
}

// The fade-out lets timers tick: a wait whose moment comes meanwhile, warned
// of or not, performs nothing, and the computer may sleep again at once.
TEST_F(Activation, CloseStopsTheWaitBeforeItsFade) {
    // The warning time of 5 seconds is longer than the 3 seconds chosen below, so the warning
    // window is up as soon as the wait starts.
    store("Tools", "WarnSeconds", "5");
    store("Options", "SelectedMode", "2");
    start();
    input::select(Form1->ComboBox3, 3);
    input::click(Form1->BitBtn6);
    ASSERT_TRUE(Form1->warningWindow() && Form1->warningWindow()->visible());
    std::vector<std::uint32_t> awake;
    // Every fade step first notes the power request and then lets 100 ms pass. Over the 234 steps
    // of the default opacity that is 23.4 seconds, far beyond the 3 seconds of the wait, so a wait
    // still running would certainly come due during the fade.
    tk::headless::onProcessMessages([&] {
        awake.push_back(os.power.executionState);
        tk::headless::advance(100);
    });
    input::click(Form1->BitBtn3);
    ASSERT_TRUE(tk::application.terminated());
    ASSERT_FALSE(awake.empty());
    // The first entry is what counts: at the first step of the fade the request to stay awake is
    // already gone, so the wait ended before the fade and not in its course.
    EXPECT_EQ(awake.front(), platform::esContinuous);
    EXPECT_EQ(os.calls("power.exitWindowsEx"), std::vector<std::string>{});
    EXPECT_FALSE(Form1->warningWindow()->visible());
    EXPECT_EQ(Form1->wait().kind(), nullptr);
}

TEST_F(Activation, RefusedWriteAtCloseIsReportedThenTheCloseGoesOn) {
    store("Options", "HotKey", "1");
    start();
    ASSERT_EQ(os.hotkeys.registered.size(), 1u);
    // Set only after start(), so that activation can still write and the close meets the refusal.
    os.profile.failWrites = true;
    recordFade();
    input::click(Form1->BitBtn3);
    // A single box, although a close has eight positions to store: the refusal is not reported
    // once per value.
    ASSERT_EQ(tk::headless::messageBoxes().size(), 1u);
    EXPECT_EQ(tk::headless::messageBoxes()[0].text, "Unable to write to Morvane7.ini");
    EXPECT_EQ(fadeSteps.size(), 234u);
    EXPECT_EQ(fadeSteps.back(), 0);
    EXPECT_TRUE(os.hotkeys.registered.empty());
    EXPECT_TRUE(tk::application.terminated());
}

TEST_F(Activation, RefusedWriteDuringActivationStopsItVisibly) {
    os.registry.set(PoliciesKey, "NoClose", 1);  // the reset succeeds, its record fails
    os.profile.failWrites = true;
    start();
    ASSERT_EQ(tk::headless::messageBoxes().size(), 1u);
    EXPECT_EQ(tk::headless::messageBoxes()[0].text, "Unable to write to Morvane7.ini");
    // The flag is set although activation broke off.
    EXPECT_TRUE(Program.FirstActivationDone);
    EXPECT_EQ(Program.Lang[Text::Cancel], "");  // the later steps did not run
    // Activation stopped early, yet the window must not be left at alpha 0, where the user could
    // not see it.
    EXPECT_GT(Form1->alphaBlendValue(), 0);
    EXPECT_EQ(os.registry.get(PoliciesKey, "NoClose"), fake::FakeRegistry::Value(0));
}

TEST_F(Activation, PolicyResetNeedsTheKeyAndIsTriedAgainAtTheNextStart) {
    // A missing policies key: the reset does not create it, the reading does.
    start();
    EXPECT_FALSE(ini("Tools", "NoClose").has_value());
    EXPECT_TRUE(os.registry.hasKey(PoliciesKey));
    EXPECT_FALSE(Form2->CheckBox1.checked());

    // The key now exists, created by the reading at the previous start, so this time the reset
    // succeeds and is recorded.
    restart();
    // Two values share the name: "NoClose" in the settings records that the reset was done and
    // becomes "1", while the policy of that name in the registry is put to 0.
    EXPECT_EQ(ini("Tools", "NoClose"), "1");
    EXPECT_EQ(os.registry.get(PoliciesKey, "NoClose"), fake::FakeRegistry::Value(0));

    // Done once: a later policy set by hand is read, not reset.
    os.registry.set(PoliciesKey, "NoClose", 1);
    restart();
    EXPECT_TRUE(Form2->CheckBox1.checked());
}

// The stored path names this program as Windows compares paths: ordinal and
// without regard to case, for Cyrillic letters as for Latin ones (a shortcut
// or a typed path may start it cased otherwise than the stored value).
TEST_F(Activation, AutorunBoxFollowsTheStoredPath) {
    const std::string latin = os.module.path;  // C:\Program Files\Morvane\Morvane.exe
    // Ё and ё lie outside the run of the other Russian letters in Unicode, and the distance
    // between the two cases differs from theirs. A comparison that folds case by one fixed offset
    // would pass on "Иван" and fail on "Ёлка".
    const std::string cyrillic = "C:\\Users\\Иван\\Загрузки\\Ёлка\\Morvane.exe";
    struct Row {
        std::string exe;
        fake::FakeRegistry::Value value;
        bool checked;
    };
    // The box is checked only if the whole value is the path, bare or in a pair of quotes. A lone
    // opening quote, an argument after the path or a number instead of text leaves it unchecked.
    const Row rows[] = {
        {latin, latin, true},
        {latin, "\"" + latin + "\"", true},
        {latin, "C:\\PROGRAM FILES\\MORVANE\\MORVANE.EXE", true},
        {latin, "\"c:\\program files\\morvane\\morvane.exe\"", true},
        {cyrillic, cyrillic, true},
        {cyrillic, "c:\\users\\ИВАН\\загрузки\\ёЛКА\\MORVANE.EXE", true},
        {cyrillic, "\"C:\\USERS\\иван\\ЗАГРУЗКИ\\ЁЛКА\\morvane.exe\"", true},
        {cyrillic, "C:\\Users\\Иваш\\Загрузки\\Ёлка\\Morvane.exe", false},  // another letter
        {cyrillic, "C:\\Users\\Иван\\Загрузки\\Елка\\Morvane.exe", false},  // Е is not Ё
        {latin, "C:\\Old place\\Morvane.exe", false},
        {latin, "\"" + latin, false},
        {latin, latin + " /hide", false},
        {latin, "\"" + latin + "\" /hide", false},
        {latin, std::int32_t(1), false},
    };
    for (const Row& row : rows) {
        // The program's own path has to be in place before restart(), as the comparison takes
        // place during start-up.
        os.module.path = row.exe;
        os.registry.set(RunKey, RunValueName, row.value);
        restart();
        // Index 1 is the text alternative; std::get<1> would throw on the row that holds a number.
        EXPECT_EQ(Form2->CheckBox2.checked(), row.checked)
            << (row.value.index() == 1 ? std::get<1>(row.value) : "number");
    }
}

TEST_F(Activation, SecondActivationDoesNothing) {
    start();
    // Compares the length of the whole log, so a platform call of any kind made while Form2 opens
    // and closes, or when the main window becomes active again, fails the test.
    const auto calls = os.calls().size();
    input::click(Form1->BitBtn2);
    input::closeBox(*Form2);
    EXPECT_TRUE(Form1->active());
    EXPECT_EQ(os.calls().size(), calls);
}

// A close request that is no click on the close box: the task manager, an
// uninstaller, or Windows ending the session.
class CloseRequest : public Activation {
protected:
    // A failed ASSERT returns from this helper only, and the calling test goes on. The fade is
    // recorded from here, after the start, so that each entry would belong to the close.
    void startHidden() {
        store("Options", "HideMV", "1");
        store("Options", "HotKey", "0");
        start();
        ASSERT_FALSE(Form1->visible());
        Form1->setLeft(300);
        recordFade();
    }
};

TEST_F(CloseRequest, EndsAHiddenProgramAfterItsCloseWithoutAFade) {
    startHidden();
    input::closeRequest(*Form1);
    EXPECT_TRUE(tk::application.terminated());
    EXPECT_EQ(ini("View", "Left1"), "300");
    EXPECT_TRUE(fadeSteps.empty());
}

TEST_F(CloseRequest, SessionEndStoresThePositionsOnceWithoutFadeOrBox) {
    store("Options", "HotKey", "1");
    start();
    Form1->setLeft(300);
    recordFade();
    // Drops the calls of start-up, so that the writes counted below come from the session's end
    // alone.
    os.log.clear();
    input::sessionEnds(*Form1);
    // The second notice must store nothing more: four windows with a top and a left each make 8
    // writes, and storing twice would make 16.
    input::sessionEnds(*Form1);
    EXPECT_TRUE(tk::application.terminated());
    EXPECT_EQ(ini("View", "Left1"), "300");
    EXPECT_EQ(os.calls("profile.writeString").size(), 8u);
    EXPECT_TRUE(fadeSteps.empty());
    EXPECT_TRUE(os.hotkeys.registered.empty());
}

// The same refusal shows a message when the user closes the window, but here a box would wait for
// an answer while the session is ending.
TEST_F(CloseRequest, SessionEndWithARefusedWriteShowsNoBox) {
    start();
    os.profile.failWrites = true;
    input::sessionEnds(*Form1);
    EXPECT_TRUE(tk::application.terminated());
    EXPECT_TRUE(tk::headless::messageBoxes().empty());
}

TEST_F(CloseRequest, ActionsThatEndTheSessionStoreThePositionsFirst) {
    start();
    Form1->setLeft(300);
    // Codes 1 to 4 end the session and store the eight positions each time they run; 5 and 6 store
    // nothing. Clearing the log in each round keeps the counts apart.
    for (std::uint16_t code = 1; code <= 6; ++code) {
        os.log.clear();
        Form1->Mode(code);
        const auto writes = os.calls("profile.writeString");
        if (code <= 4) {
            ASSERT_EQ(writes.size(), 8u) << code;
            // Before the first write, only the settings file's own look-ups.
            const auto all = os.calls();
            // Finds the first write in the full log by its text; the ASSERT above guarantees that
            // front() exists. Each entry before it must be a "profile." call, so an action that
            // called the power functions before storing would be caught.
            const auto firstWrite = std::find(all.begin(), all.end(), writes.front());
            EXPECT_TRUE(std::all_of(all.begin(), firstWrite,
                                    [](const std::string& call) { return call.starts_with("profile."); }))
                << code;
        } else {
            EXPECT_TRUE(writes.empty()) << code;
        }
    }
    // A refused write must not hold back the action: the exit call is still made, and no message
    // is shown.
    os.profile.failWrites = true;
    os.log.clear();
    Form1->Mode(1);
    EXPECT_EQ(os.calls("power.exitWindowsEx"), std::vector<std::string>{"power.exitWindowsEx(5, 0)"});
    EXPECT_TRUE(tk::headless::messageBoxes().empty());
}

// Stored positions against the monitors' work areas.
TEST_F(Activation, WindowsStoredOffEveryMonitorComeBackToTheirDefaults) {
    // A second monitor left of the primary one.
    tk::headless::setWorkAreas({{-1280, 0, 1280, 1024}, {0, 0, 1920, 1040}});
    // A window is kept if part of it lies in a work area, even when its corner does not: at top
    // -60, left -300 it reaches down into the left monitor. At 1030, 1900 only 10 by 20 pixels
    // remain inside 1920 by 1040, and that is enough. Top 2000 is below both areas, so the default
    // returns.
    const struct {
        const char* top;
        const char* left;
        int shownTop;
        int shownLeft;
    } cases[] = {
        {"-32000", "-32000", 246, 249}, {"5000", "100", 246, 249},    {"100", "100000", 246, 249},
        {"100", "-1280", 100, -1280},   {"-60", "-300", -60, -300},   {"1030", "1900", 1030, 1900},
        {"100", "-3000", 246, 249},     {"2000", "-1000", 246, 249},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.top) + "," + c.left);
        // All four windows get the same stored place; there is no "4" because the close stores
        // positions for 1, 2, 3 and 5 only.
        for (const char* n : {"1", "2", "3", "5"}) {
            store("View", std::string("Top") + n, c.top);
            store("View", std::string("Left") + n, c.left);
        }
        restart();
        EXPECT_EQ(Form1->top(), c.shownTop);
        EXPECT_EQ(Form1->left(), c.shownLeft);
        // Form1's default top, 246, serves as the sign that the position was replaced. A new row
        // that keeps a stored top of 246 would be misread here.
        const bool kept = c.shownTop != 246;
        EXPECT_EQ(Form2->top(), kept ? c.shownTop : 326);
        EXPECT_EQ(Form2->left(), kept ? c.shownLeft : 375);
        EXPECT_EQ(Form3->top(), kept ? c.shownTop : 320);
        EXPECT_EQ(Form5->left(), kept ? c.shownLeft : 295);
        // The close stores where the windows are now.
        input::click(Form1->BitBtn3);
        // In the first row the -32000 in the settings is thereby replaced by 249.
        EXPECT_EQ(ini("View", "Left1"), std::to_string(c.shownLeft));
    }
}

}  // namespace
