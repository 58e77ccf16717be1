// A run started with a command line: what it chooses holds for the run only.
#include "core/other_copies.h"
#include "native/window_set_fixture.h"

namespace {

using tk::input;

// Fixture for tests that pass words through the real parser and hand the parsed line to Form1, so
// a test covers parsing, start-up and the resulting program state together.
class CommandLineStart : public WindowSet {
protected:
    // UseCommandLine comes before start(), so the choices are in place when the start runs. A line
    // that does not parse fails the assertion, which leaves only this helper, with nothing
    // started.
    void startWith(const std::vector<std::string>& args) {
        const CommandLineResult parsed = ParseCommandLine(args);
        ASSERT_TRUE(parsed.line) << parsed.error;
        Form1->UseCommandLine(*parsed.line);
        start();
    }
};

TEST_F(CommandLineStart, CountdownStartsWithTheActionOfThisRunOnly) {
    os.profile.set(IniFileName, "Options", "ModeWork", "0");
    startWith({"/action", "kill", "/in", "1:02:03", "/warn", "60"});
    EXPECT_EQ(Program.SelectedMode, 8);
    EXPECT_EQ(Form1->Label1.caption(), "Kill process");
    ASSERT_EQ(Form1->wait().kind(), &CountdownWait);
    EXPECT_EQ(Form1->wait().SecondsLeft(), 3723);
    EXPECT_EQ(Program.WarnSeconds, 60);
    EXPECT_EQ(Form1->BitBtn5.caption(), "cancel");
    // Nothing of it is stored.
    EXPECT_EQ(os.profile.stored(IniFileName, "Options", "SelectedMode"), std::nullopt);
    EXPECT_EQ(os.profile.stored(IniFileName, "Options", "ModeWork"), "0");
}

// /when waits for what it names, with /in as its duration, for this run:
// what it names replaces the stored choice, the rest stays as stored.
TEST_F(CommandLineStart, WhenWaitsForWhatItNamesForThisRunOnly) {
    os.profile.set(IniFileName, "Tools", "WaitForProgram", "calc.exe");
    os.profile.set(IniFileName, "Tools", "QuietKBps", "50");
    os.processes.running = {{.pid = 8, .exeFile = "notepad.exe"}};
    startWith({"/action", "text", "/when", "ends:NOTEPAD.EXE", "/in", "0:00:03"});
    ASSERT_EQ(Form1->wait().kind(), &ProgramEndsWait);
    EXPECT_EQ(Form1->Label2.caption(), " NOTEPAD.EXE");
    EXPECT_FALSE(Form1->Image1.visible());
    os.processes.running.clear();
    tk::headless::advance(3000);
    EXPECT_TRUE(tk::headless::messageBoxes().empty());
    tk::headless::advance(1000);
    ASSERT_EQ(tk::headless::messageBoxes().size(), 1u);
    EXPECT_EQ(os.profile.stored(IniFileName, "Tools", "WaitFor"), std::nullopt);
    EXPECT_EQ(os.profile.stored(IniFileName, "Tools", "WaitForProgram"), "calc.exe");
    EXPECT_EQ(Form1->wait().choices().program, "calc.exe");
}

TEST_F(CommandLineStart, WhenNetKeepsTheStoredThresholdAndARefusedNameBeginsNothing) {
    os.profile.set(IniFileName, "Tools", "QuietKBps", "50");
    startWith({"/when", "net"});
    ASSERT_EQ(Form1->wait().kind(), &QuietNetworkWait);
    EXPECT_EQ(tk::application.title(), "Network quiet -> 00:05:00");
    EXPECT_EQ(os.profile.stored(IniFileName, "Tools", "QuietKBps"), "50");
}

// A name no process has begins nothing, as the start button's refusal: a
// hidden copy without the hot key then has nothing left to do.
TEST_F(CommandLineStart, WhenEndsOfANameNoProcessHasIsRefused) {
    os.hotkeys.takenElsewhere.insert({platform::modAlt | platform::modWin, platform::vkF12});
    tk::headless::setTaskbar(false);  // no icon brings it back either
    startWith({"/hide", "/when", "ends:ffmpeg.exe"});
    ASSERT_EQ(tk::headless::messageBoxes().size(), 1u);
    EXPECT_EQ(tk::headless::messageBoxes()[0].text, "No running program has this name.");
    EXPECT_EQ(Form1->wait().kind(), nullptr);
    EXPECT_TRUE(tk::application.terminated());
}

// The clock symbol shows the kind of this run's wait, whatever kind is stored.
TEST_F(CommandLineStart, TheClockSymbolFollowsTheKindOfTheWait) {
    os.clock.setLocalTime(2026, 12, 14, 10, 0, 0, 0);
    const struct {
        const char* storedKind;
        std::vector<std::string> args;
        bool clockShown;
    } rows[] = {{"0", {"/in", "5"}, false}, {"1", {"/in", "5"}, false},
                {"0", {"/at", "11:00"}, true}, {"1", {"/at", "11:00"}, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.storedKind) + " " + row.args[0]);
        tk::application.destroyForms();
        newProcess();
        os.profile.set(IniFileName, "Options", "ModeWork", row.storedKind);
        startWith(row.args);
        EXPECT_EQ(Form1->Image1.visible(), row.clockShown);
        EXPECT_EQ(Form1->ComboBox1.items().size(), row.clockShown ? 24u : 100u);
    }
}

TEST_F(CommandLineStart, TimeOfDayWaitsHiddenAndAnotherCopyStopsIt) {
    os.clock.setLocalTime(2026, 12, 14, 10, 0, 0, 0);
    startWith({"-AT", "23:15", "-hide"});
    ASSERT_EQ(Form1->wait().kind(), &TimeOfDayWait);
    EXPECT_EQ(Form1->wait().timeOfDay()->text(), "23:15:00");
    EXPECT_FALSE(Form1->visible());
    EXPECT_TRUE(input::stopRequest(*Form1));
    EXPECT_EQ(Form1->wait().kind(), nullptr);
    EXPECT_FALSE(input::stopRequest(*Form1));  // nothing waits now
}

// Win+Alt+F12, as this run holds it.
class HiddenStart : public CommandLineStart {
protected:
    bool holdsHotKey() const { return os.hotkeys.registered.contains({Form1->handle(), 1}); }
    void takeHotKeyElsewhere() { os.hotkeys.takenElsewhere.insert({platform::modAlt | platform::modWin, platform::vkF12}); }
    std::optional<std::string> stored(const char* section, const char* key) const {
        return os.profile.stored(IniFileName, section, key);
    }
};

TEST_F(HiddenStart, HideTakesTheHotKeyForThisRunAndStoresNothing) {
    startWith({"/hide"});
    EXPECT_FALSE(Form1->visible());
    EXPECT_TRUE(holdsHotKey());
    EXPECT_FALSE(Form2->CheckBox4.checked());
    EXPECT_FALSE(Form2->CheckBox3.checked());
    EXPECT_EQ(stored("Options", "HotKey"), std::nullopt);
    EXPECT_EQ(stored("Options", "HideMV"), std::nullopt);
    input::hotKey(*Form1, 1);
    EXPECT_TRUE(Form1->visible());
    // Options' OK stores what its boxes say, as it always did.
    input::click(Form1->BitBtn2);
    input::click(Form2->BitBtn1);
    EXPECT_EQ(stored("Options", "HotKey"), "0");
    EXPECT_EQ(stored("Options", "HideMV"), "0");
}

TEST_F(HiddenStart, ARefusedHotKeyGoesUnsaidAndTheStartGoesOn) {
    os.profile.set(IniFileName, "Options", "HotKey", "1");
    takeHotKeyElsewhere();
    startWith({"/hide", "/in", "10"});
    EXPECT_TRUE(tk::headless::messageBoxes().empty());
    EXPECT_FALSE(holdsHotKey());
    EXPECT_FALSE(Form1->visible());
    EXPECT_EQ(Form1->wait().kind(), &CountdownWait);
}

// How the wait of a hidden run stops, and whether the program ends then,
// when the notification area refuses its icon; with the icon there, nothing
// ends it: the icon shows while it is hidden without the hot key.
struct HiddenStop {
    const char* name;
    std::vector<std::pair<const char*, const char*>> options;  // stored before the start
    std::vector<std::string> args;
    bool hotKeyTaken;
    const char* stop;  // "request", "warning", "mode button", "action"
    bool ends;
};

void PrintTo(const HiddenStop& r, std::ostream* os) { *os << r.name; }

const HiddenStop HiddenStopRows[] = {
    {"RefusedHotKeyStopRequest", {}, {"/hide", "/in", "10"}, true, "request", true},
    {"RefusedHotKeyWarningsCancel", {}, {"/hide", "/in", "0:00:30", "/action", "kill", "/warn", "60"}, true,
     "warning", true},
    {"RefusedHotKeyItsStop", {}, {"/hide", "/in", "10"}, true, "mode button", true},
    {"RefusedHotKeyTheActionCame", {}, {"/hide", "/in", "0:00:02", "/action", "kill"}, true, "action", false},
    {"TheHotKeyHeld", {}, {"/hide", "/in", "10"}, false, "request", false},
    {"HiddenByTheSettingsWithoutTheHotKey", {{"HideMV", "1"}, {"HotKey", "0"}}, {"/in", "10"}, false, "request",
     true},
    {"HiddenByTheSettingsWithTheHotKey", {{"HideMV", "1"}, {"HotKey", "1"}}, {"/in", "10"}, false, "request",
     false},
    {"ShownWithoutTheHotKey", {}, {"/in", "10"}, true, "request", false},
};

class HiddenStops : public HiddenStart, public ::testing::WithParamInterface<HiddenStop> {
protected:
    void stopHidden(const HiddenStop& row, bool ends);
};

TEST_P(HiddenStops, WithoutTheHotKeyOrTheIconTheProgramEndsWhenItsWaitStopsWithoutAnAction) {
    const HiddenStop& row = GetParam();
    for (const auto& [key, value] : row.options) os.profile.set(IniFileName, "Options", key, value);
    if (row.hotKeyTaken) takeHotKeyElsewhere();
    for (const bool notificationArea : {true, false}) {
        SCOPED_TRACE(notificationArea ? "with a notification area" : "without one");
        tk::application.destroyForms();
        newProcess();
        tk::headless::reset();
        tk::headless::onTimeAdvance([this](std::uint64_t ms) { os.clock.advance(std::chrono::milliseconds(ms)); });
        os.hotkeys.registered.clear();
        tk::headless::setTaskbar(notificationArea);
        stopHidden(row, notificationArea && row.ends ? false : row.ends);
    }
}

void HiddenStops::stopHidden(const HiddenStop& row, bool ends) {
    startWith(row.args);
    ASSERT_NE(Form1->wait().kind(), nullptr);
    const bool reachable = Form1->visible() || holdsHotKey();
    EXPECT_EQ(Form1->TrayIcon1.visible(), !reachable);
    Form1->setLeft(321);
    const std::string stop = row.stop;
    if (stop == "request") {
        EXPECT_TRUE(input::stopRequest(*Form1));
    } else if (stop == "warning") {
        ASSERT_TRUE(Form1->warningWindow() && Form1->warningWindow()->visible());
        input::click(Form1->warningWindow()->BitBtn1);
    } else if (stop == "mode button") {
        Form1->BitBtn5Click();
    } else {
        tk::headless::advance(3000);
    }
    EXPECT_EQ(Form1->wait().kind(), nullptr);
    EXPECT_EQ(tk::application.terminated(), ends);
    // Its places are stored as the close stores them.
    EXPECT_EQ(stored("View", "Left1"), ends ? std::optional<std::string>("321") : std::nullopt);
    EXPECT_TRUE(tk::headless::messageBoxes().empty());
    if (ends) {
        EXPECT_TRUE(os.hotkeys.registered.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, HiddenStops, ::testing::ValuesIn(HiddenStopRows),
                         [](const auto& test) { return std::string(test.param.name); });

// With the alarm clock's code stored the start begins no wait: said, and a
// hidden copy without the hot key ends then, as after a stop.
TEST_F(HiddenStart, AHiddenStartTheButtonRefusesEndsWithoutTheHotKey) {
    os.profile.set(IniFileName, "Options", "SelectedMode", "11");
    for (const bool taken : {true, false}) {
        SCOPED_TRACE(taken ? "the hot key taken" : "the hot key held");
        tk::application.destroyForms();
        newProcess();
        tk::headless::reset();
        tk::headless::setTaskbar(false);
        os.hotkeys.takenElsewhere.clear();
        if (taken) takeHotKeyElsewhere();
        startWith({"/hide", "/in", "10"});
        ASSERT_EQ(tk::headless::messageBoxes().size(), 1u);
        EXPECT_EQ(tk::headless::messageBoxes()[0].text, TableOf(LangEnglish)[Text::AlarmStartsByItsButton]);
        EXPECT_EQ(Form1->wait().kind(), nullptr);
        EXPECT_EQ(tk::application.terminated(), taken);
    }
}

TEST_F(HiddenStart, AHiddenRunThatNeverWaitedStaysOnARequest) {
    os.profile.set(IniFileName, "Options", "HideMV", "1");
    os.profile.set(IniFileName, "Options", "HotKey", "0");
    startWith({"/action", "kill"});
    EXPECT_FALSE(input::stopRequest(*Form1));
    EXPECT_FALSE(tk::application.terminated());
    // The mode button, with no wait to stop, changes the kind of wait only.
    const std::uint8_t kind = Program.ModeWork;
    Form1->BitBtn5Click();
    EXPECT_NE(Program.ModeWork, kind);
    EXPECT_FALSE(tk::application.terminated());
}

// The first activation handles messages before the command line's wait
// begins: here during its fade-in.
TEST_F(CommandLineStart, ARequestBeforeTheStartStopsItAndIsAnsweredAsAStop) {
    os.clock.setLocalTime(2026, 12, 14, 10, 0, 0, 0);
    const std::vector<std::string> lines[] = {{"/action", "kill", "/in", "10", "/warn", "60"},
                                              {"/action", "kill", "/at", "23:15", "/warn", "60"}};
    std::vector<bool> answers;
    tk::headless::onProcessMessages([&] {
        if (answers.size() < 2) answers.push_back(input::stopRequest(*Form1));
    });
    for (const std::vector<std::string>& args : lines) {
        SCOPED_TRACE(args[2]);
        tk::application.destroyForms();
        newProcess();
        answers.clear();
        startWith(args);
        // The second request finds nothing waiting: only one start was stopped.
        EXPECT_EQ(answers, (std::vector<bool>{true, false}));
        EXPECT_EQ(Form1->wait().kind(), nullptr);
        EXPECT_FALSE(Form1->Timer1.enabled());
        EXPECT_EQ(Form1->BitBtn5.caption(), "mode");
        EXPECT_EQ(Form1->Label2.caption(), "waiting...");
        EXPECT_EQ(Form1->warningWindow(), nullptr);
        EXPECT_TRUE(os.calls("power.setThreadExecutionState").empty());
        EXPECT_FALSE(tk::application.terminated());
        // The action of this run stays chosen; a later request finds nothing.
        EXPECT_EQ(Program.SelectedMode, 8);
        EXPECT_FALSE(input::stopRequest(*Form1));
    }
}

TEST_F(HiddenStart, ARequestBeforeTheStartEndsAHiddenRunWithoutTheHotKey) {
    takeHotKeyElsewhere();
    tk::headless::setTaskbar(false);
    bool answered = false;
    tk::headless::onProcessMessages([&] {
        if (!answered) answered = input::stopRequest(*Form1);
    });
    startWith({"/hide", "/at", "23:15"});
    EXPECT_TRUE(answered);
    EXPECT_EQ(Form1->wait().kind(), nullptr);
    EXPECT_TRUE(tk::application.terminated());
}

// /cancel asks every window of the program's class in other processes; a
// copy answers through its main window, 1 when it was waiting, 0 when not,
// and its other windows answer 0. A refused request (a copy of a higher
// integrity level, one that did not answer in time) has no answer.
struct CancelWindow {
    std::uint32_t process;
    const char* className;
    std::optional<std::intptr_t> answer;
};
struct CancelRow {
    const char* name;
    std::vector<CancelWindow> windows;
    int exitCode;
};

constexpr std::uint32_t Self = 4242;  // the fake's own process
const CancelRow CancelRows[] = {
    {"no other copy", {}, ExitNoneWaiting},
    {"one idle", {{7, "MorvaneForm", 0}, {7, "MorvaneForm", 0}}, ExitNoneWaiting},
    {"one waiting", {{7, "MorvaneForm", 0}, {7, "MorvaneForm", 1}}, ExitWaiting},
    {"one refusing", {{7, "MorvaneForm", std::nullopt}, {7, "MorvaneForm", std::nullopt}}, ExitNotAsked},
    {"one refusing, one waiting", {{7, "MorvaneForm", std::nullopt}, {8, "MorvaneForm", 1}}, ExitWaiting},
    {"one waiting, one refusing", {{8, "MorvaneForm", 1}, {7, "MorvaneForm", std::nullopt}}, ExitWaiting},
    {"one refusing, one idle", {{8, "MorvaneForm", 0}, {7, "MorvaneForm", std::nullopt}}, ExitNotAsked},
    // An elevated copy lets the request through to its main window only.
    {"an elevated idle copy", {{7, "MorvaneForm", 0}, {7, "MorvaneForm", std::nullopt}}, ExitNoneWaiting},
    {"an elevated waiting copy", {{7, "MorvaneForm", std::nullopt}, {7, "MorvaneForm", 1}}, ExitWaiting},
    {"this process's own windows", {{Self, "MorvaneForm", 1}, {Self, "MorvaneForm", std::nullopt}},
     ExitNoneWaiting},
    {"windows of other classes", {{7, "Notepad", 1}, {8, "MorvaneFormX", std::nullopt}}, ExitNoneWaiting},
};

TEST(Cancel, AnswersOfTheCopiesGiveTheExitCode) {
    for (const CancelRow& row : CancelRows) {
        SCOPED_TRACE(row.name);
        fake::FakePlatform os;
        os.install();
        platform::WindowHandle handle = 0x500;
        std::vector<platform::WindowHandle> ours;
        for (const CancelWindow& w : row.windows) {
            ++handle;
            const bool asked = w.process != Self && std::string_view(w.className) == "MorvaneForm";
            if (asked) ours.push_back(handle);
            os.desktop.windows.push_back(
                {{handle, w.process, w.className}, [answer = w.answer](const std::string&) { return answer; }});
        }
        EXPECT_EQ(StopOtherCopies(), row.exitCode);
        // Each window of another copy is asked once, by the stop request's name.
        std::vector<std::string> expected;
        for (const platform::WindowHandle h : ours)
            expected.push_back("desktop.sendRegisteredMessage(" + std::to_string(h) + ", \"Morvane.StopWaiting\", 5000)");
        EXPECT_EQ(os.calls("desktop.send"), expected);
    }
}

TEST_F(CommandLineStart, CancelStopsTheWaitOfAnotherCopy) {
    startWith({"/in", "10"});
    os.desktop.windows.push_back({{0x501, 7, "MorvaneForm"}, [this](const std::string& message) {
                                      EXPECT_EQ(message, tk::StopRequestMessage);
                                      return std::optional<std::intptr_t>(input::stopRequest(*Form1) ? 1 : 0);
                                  }});
    EXPECT_EQ(StopOtherCopies(), ExitWaiting);
    EXPECT_EQ(Form1->wait().kind(), nullptr);
    EXPECT_EQ(StopOtherCopies(), ExitNoneWaiting);
}

}  // namespace
