// The icon in the notification area: when it shows, what it says, what its
// clicks and its menu do.
#include "native/window_set_fixture.h"

namespace {

using tk::input;

class Tray : public WindowSet {
protected:
    void tools(const char* key, const char* value) { os.profile.set(IniFileName, "Tools", key, value); }
    void options(const char* key, const char* value) { os.profile.set(IniFileName, "Options", key, value); }
    void startWith(const std::vector<std::string>& args) {
        const CommandLineResult parsed = ParseCommandLine(args);
        ASSERT_TRUE(parsed.line) << parsed.error;
        Form1->UseCommandLine(*parsed.line);
        start();
    }
    tk::TrayIcon& icon() const { return Form1->TrayIcon1; }
    void takeHotKeyElsewhere() { os.hotkeys.takenElsewhere.insert({platform::modAlt | platform::modWin, platform::vkF12}); }
};

// Asked for, it shows from the first activation to the close; else only
// while the program is hidden and no hot key shows it.
TEST_F(Tray, ShowsWhenAskedForOrWhenNothingElseCouldBringTheProgramBack) {
    const struct {
        const char* name;
        std::vector<std::pair<const char*, const char*>> tools, options;
        std::vector<std::string> args;
        bool hotKeyTaken;
        bool shows;
    } rows[] = {
        {"nothing asked", {}, {}, {}, false, false},
        {"TrayIcon=1", {{"TrayIcon", "1"}}, {}, {}, false, true},
        {"TrayIcon=0", {{"TrayIcon", "0"}}, {}, {}, false, false},
        {"/tray", {}, {}, {"/tray"}, false, true},
        {"hidden with the hot key", {}, {{"HideMV", "1"}, {"HotKey", "1"}}, {}, false, false},
        {"hidden without the hot key", {}, {{"HideMV", "1"}, {"HotKey", "0"}}, {}, false, true},
        {"hidden, the hot key another's", {}, {{"HideMV", "1"}, {"HotKey", "1"}}, {}, true, true},
        {"/hide, the hot key another's", {}, {}, {"/hide"}, true, true},
        {"/hide with the hot key", {}, {}, {"/hide"}, false, false},
        {"shown, the hot key another's", {}, {{"HotKey", "1"}}, {}, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        tk::application.destroyForms();
        newProcess();
        tk::headless::reset();
        os.hotkeys.takenElsewhere.clear();
        os.hotkeys.registered.clear();
        for (const char* key : {"TrayIcon"}) os.profile.set(IniFileName, "Tools", key, "0");
        for (const char* key : {"HideMV", "HotKey"}) os.profile.set(IniFileName, "Options", key, "0");
        for (const auto& [key, value] : row.tools) tools(key, value);
        for (const auto& [key, value] : row.options) options(key, value);
        if (row.hotKeyTaken) takeHotKeyElsewhere();
        EXPECT_FALSE(icon().visible());  // nothing before the first activation
        startWith(row.args);
        EXPECT_EQ(icon().visible(), row.shows);
        EXPECT_EQ(icon().added(), row.shows);
        input::closeRequest(*Form1);
        EXPECT_FALSE(icon().visible());
    }
}

// The system refuses the icon until its task bar exists, and takes it once
// the task bar is made; meanwhile a hidden copy without the hot key still
// ends when its wait stops, as nothing could bring it back.
TEST_F(Tray, AnIconTheSystemRefusedIsAddedWhenTheTaskBarIsMade) {
    takeHotKeyElsewhere();
    tk::headless::setTaskbar(false);
    startWith({"/hide", "/in", "10"});
    EXPECT_TRUE(icon().visible());
    EXPECT_FALSE(icon().added());
    tk::headless::setTaskbar(true);
    EXPECT_TRUE(icon().added());
    EXPECT_TRUE(input::stopRequest(*Form1));
    EXPECT_FALSE(tk::application.terminated());
}

// A click shows the hidden main window as the hot key does; the icon is then
// no longer needed, unless asked for.
TEST_F(Tray, AClickShowsTheHiddenMainWindow) {
    options("HideMV", "1");
    options("HotKey", "0");
    start();
    ASSERT_FALSE(Form1->visible());
    input::trayClick(icon());
    EXPECT_TRUE(Form1->visible());
    EXPECT_EQ(tk::headless::frontForm(), Form1);
    EXPECT_FALSE(icon().visible());

    tools("TrayIcon", "1");
    restart();
    ASSERT_TRUE(icon().visible());
    Form2->show();
    input::trayClick(icon());
    EXPECT_EQ(tk::headless::frontForm(), Form1);
    EXPECT_TRUE(icon().visible());
}

// The tooltip: the name, then while waiting the action and the time left as
// the task bar shows it, each tick, in the program's language; the picture
// with the clock mark while waiting.
TEST_F(Tray, TheTooltipAndThePictureFollowTheWait) {
    tools("TrayIcon", "1");
    options("SelectedMode", "2");
    start();
    EXPECT_EQ(icon().tip(), "Morvane");
    EXPECT_STREQ(icon().icon(), "MAINICON");
    input::select(Form1->ComboBox3, 10);
    input::click(Form1->BitBtn6);
    EXPECT_EQ(icon().tip(), "Morvane\nTurnOff - Lost: 00:00:10");
    EXPECT_STREQ(icon().icon(), "WAITICON");
    tk::headless::advance(1000);
    EXPECT_EQ(icon().tip(), "Morvane\nTurnOff - Lost: 00:00:09");
    input::chooseMenuItem(Form1->dvsdf1);
    input::select(Form2->ComboBox1, 2);
    input::click(Form2->BitBtn1);
    EXPECT_EQ(icon().tip(), "Morvane\nВыключить - " + tk::application.title());
    input::click(Form1->BitBtn5);
    EXPECT_EQ(icon().tip(), "Morvane");
    EXPECT_STREQ(icon().icon(), "MAINICON");

    // A hand-edited code names no action: the label's text stands for it.
    Program.SelectedMode = 0;
    input::select(Form1->ComboBox3, 10);
    input::click(Form1->BitBtn6);
    EXPECT_EQ(icon().tip(), "Morvane\n" + Form1->Label1.caption() + " - " + tk::application.title());
}

// The menu: show and close always; cancel and "+5 min" while a wait runs.
TEST_F(Tray, TheMenuShowsStopsPutsOffAndCloses) {
    tools("TrayIcon", "1");
    options("HideMV", "1");
    options("HotKey", "1");
    start();
    ASSERT_FALSE(Form1->visible());
    input::trayContextMenu(icon(), 900, 700);
    EXPECT_EQ(tk::headless::lastPopup(), &Form1->PopupMenu3);
    EXPECT_EQ(Form1->Showmorvane1.caption(), "Show Morvane");
    EXPECT_EQ(Form1->Close1.caption(), "Close");
    input::chooseMenuItem(Form1->Showmorvane1);
    EXPECT_TRUE(Form1->visible());

    input::select(Form1->ComboBox2, 1);
    input::click(Form1->BitBtn6);
    input::trayContextMenu(icon(), 900, 700);
    EXPECT_EQ(tk::headless::lastPopup(), &Form1->PopupMenu4);
    EXPECT_EQ(Form1->Cancel2.caption(), "cancel");
    EXPECT_EQ(Form1->Postpone2.caption(), "+5 min");
    input::chooseMenuItem(Form1->Postpone2);
    EXPECT_EQ(Form1->wait().SecondsLeft(), 360);
    input::chooseMenuItem(Form1->Cancel2);
    EXPECT_FALSE(Form1->wait().running());
    EXPECT_EQ(Form1->BitBtn5.caption(), "mode");

    Form1->setLeft(333);
    input::trayContextMenu(icon(), 900, 700);
    input::chooseMenuItem(Form1->Close1);
    EXPECT_TRUE(tk::application.terminated());
    EXPECT_FALSE(icon().visible());
    EXPECT_EQ(os.profile.stored(IniFileName, "View", "Left1"), "333");
}

// A warning that comes while the main window is hidden is told by a balloon
// too, once; the warning window shows as ever.
TEST_F(Tray, AWarningWhileHiddenComesWithABalloon) {
    tools("TrayIcon", "1");
    tools("WarnSeconds", "3");
    options("SelectedMode", "2");
    options("HideMV", "1");
    options("HotKey", "1");
    start();
    input::hotKey(*Form1, 1);  // shown to start, hidden again below
    input::select(Form1->ComboBox3, 10);
    input::click(Form1->BitBtn6);
    Form1->hide();
    tk::headless::advance(7000);
    ASSERT_TRUE(Form1->warningWindow() && Form1->warningWindow()->visible());
    ASSERT_EQ(tk::headless::balloons().size(), 1u);
    EXPECT_EQ(tk::headless::balloons()[0].title, "Morvane");
    EXPECT_EQ(tk::headless::balloons()[0].text, "TurnOff in 3 s");
    tk::headless::advance(1000);
    EXPECT_EQ(tk::headless::balloons().size(), 1u);

    // Shown, the main window needs no balloon.
    input::click(Form1->warningWindow()->BitBtn1);
    Form1->show();
    input::select(Form1->ComboBox3, 10);
    input::click(Form1->BitBtn6);
    tk::headless::advance(7000);
    ASSERT_TRUE(Form1->warningWindow()->visible());
    EXPECT_EQ(tk::headless::balloons().size(), 1u);
}

}  // namespace
