// The warning before an action that ends the session or programs.
#include "native/window_set_fixture.h"

namespace {

using tk::input;

class Warning : public WindowSet {
protected:
    void SetUp() override {
        WindowSet::SetUp();
        os.profile.set(IniFileName, "Tools", "WarnSeconds", "3");
        os.profile.set(IniFileName, "Options", "SelectedMode", "2");  // turn off
        start();
        os.clock.setLocalTime(2026, 12, 14, 10, 0, 0, 0);
        os.log.clear();
    }

    void setBoxes(int h, int m, int s) {
        input::select(Form1->ComboBox1, h);
        input::select(Form1->ComboBox2, m);
        input::select(Form1->ComboBox3, s);
    }
    // Starts a wait of `seconds`: a countdown, or a wait for the time of day
    // that is `seconds` from now.
    void wait(bool countdown, int seconds) {
        if (!countdown && Program.ModeWork == 1) input::click(Form1->BitBtn5);
        const platform::SystemTime now = os.clock.localTime();
        const int at = countdown ? seconds : ((now.hour * 60 + now.minute) * 60 + now.second + seconds) % 86400;
        setBoxes(at / 3600, at / 60 % 60, at % 60);
        startedAt = os.clock.interrupt();
        input::click(Form1->BitBtn6);
    }
    bool shown() const { return Form1->warningWindow() && Form1->warningWindow()->visible(); }
    // A test that expects the warning requires it first; this only keeps a
    // missing one from ending the test program.
    std::string text() const {
        return Form1->warningWindow() ? Form1->warningWindow()->Label1.caption() : "(no warning)";
    }
    std::size_t turnOffs() const { return os.calls("power.exitWindowsEx").size(); }
    // Milliseconds from the start to the first turn-off; -1 for none.
    std::int64_t actedAfterMs() const { return actedAt ? std::int64_t(*actedAt - startedAt) / 10'000 : -1; }
    void watchTheAction() {
        os.power.onExitWindows = [this] { actedAt = os.clock.interrupt(); };
    }

    std::uint64_t startedAt = 0;
    std::optional<std::uint64_t> actedAt;
};

class WarningInBothModes : public Warning, public ::testing::WithParamInterface<bool> {};

// Shown three seconds before, counting down each second, at the centre of the
// main window's monitor; gone when the action comes, which is not a moment
// late for it.
TEST_P(WarningInBothModes, ComesNSecondsBeforeAndLeavesTheMomentAsItWas) {
    watchTheAction();
    wait(GetParam(), 6);
    tk::headless::advance(2900);
    EXPECT_FALSE(shown());
    tk::headless::advance(200);
    ASSERT_TRUE(shown());
    EXPECT_EQ(text(), "TurnOff in 3 s");
    EXPECT_EQ(Form1->warningWindow()->caption(), "Morvane");
    EXPECT_TRUE(Form1->warningWindow()->topmost());
    EXPECT_TRUE(Form1->warningWindow()->active());
    tk::headless::advance(1000);
    EXPECT_EQ(text(), "TurnOff in 2 s");
    tk::headless::advance(1000);
    EXPECT_EQ(text(), "TurnOff in 1 s");
    tk::headless::advance(1000);
    EXPECT_EQ(turnOffs(), 1u);
    EXPECT_EQ(actedAfterMs(), 6000);
    EXPECT_FALSE(shown());
}

// +5 min puts the moment off each time it is pressed, in both modes, and the
// warning comes again before the new moment; nothing is stored.
TEST_P(WarningInBothModes, PostponeMovesTheMomentEachTime) {
    const bool countdown = GetParam();
    watchTheAction();
    wait(countdown, 6);
    os.log.clear();
    for (int snoozes = 1; snoozes <= 2; ++snoozes) {
        tk::headless::advance(snoozes == 1 ? 3100 : 300'000);
        ASSERT_TRUE(shown()) << snoozes;
        input::click(Form1->warningWindow()->BitBtn2);
        EXPECT_FALSE(shown());
        if (countdown) {
            // The new time is shown at once, not at the next tick.
            EXPECT_EQ(Form1->Label2.caption(), "5 min.") << snoozes;
            EXPECT_EQ(tk::application.title(), "Lost: 00:05:03") << snoozes;
        }
    }
    if (!countdown) {
        EXPECT_EQ(Form1->ComboBox2.text() + ":" + Form1->ComboBox3.text(), "10:06");
    }
    EXPECT_EQ(os.calls("profile.writeString"), std::vector<std::string>{});
    tk::headless::advance(302'000);
    EXPECT_EQ(turnOffs(), 0u);
    tk::headless::advance(1000);
    EXPECT_EQ(turnOffs(), 1u);
    EXPECT_EQ(actedAfterMs(), 606'000);
}

// A start again, with the same boxes, is a new moment: a warning the user
// closed for the one before comes again.
TEST_P(WarningInBothModes, AStartAgainWarnsAgainAfterTheCloseBox) {
    wait(GetParam(), 5);
    tk::headless::advance(2100);
    ASSERT_TRUE(shown());
    input::closeBox(*Form1->warningWindow());
    input::click(Form1->BitBtn6);
    tk::headless::advance(2100);
    EXPECT_TRUE(shown());
}

// Closed, it stays closed while its moment stays: a box picked again at the
// value it had, or left as it was; in a countdown, which the boxes no longer
// steer, any pick.
TEST_P(WarningInBothModes, ClosedStaysClosedWhileItsMomentStays) {
    const bool countdown = GetParam();
    wait(countdown, 5);
    tk::headless::advance(2100);
    ASSERT_TRUE(shown());
    input::closeBox(*Form1->warningWindow());
    input::select(Form1->ComboBox3, countdown ? 7 : 5);
    input::leave(Form1->ComboBox3);
    EXPECT_FALSE(shown());
    tk::headless::advance(1000);
    EXPECT_FALSE(shown());
}

// Another action chosen while it shows: it names that one at once.
TEST_P(WarningInBothModes, NamesTheActionChosenWhileItShows) {
    wait(GetParam(), 5);
    tk::headless::advance(2100);
    ASSERT_TRUE(shown());
    input::chooseMenuItem(Form1->Killprocess1);
    ASSERT_TRUE(shown());
    EXPECT_EQ(text(), "Kill process in 3 s");
}

// An action that does not warn has no grace period: a start that leaves it
// less than the warning's time keeps its moment.
TEST_P(WarningInBothModes, AnActionThatDoesNotWarnKeepsItsMoment) {
    Program.SelectedMode = 7;  // the task
    wait(GetParam(), 1);
    EXPECT_FALSE(shown());
    tk::headless::advance(1000);
    EXPECT_EQ(os.shell.executions.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Modes, WarningInBothModes, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "Countdown" : "TimeOfDay"; });

// The Cancel button, Escape and Enter (wherever the focus is) stop the wait
// as the user's stop does; nothing is performed.
TEST_F(Warning, CancelEscapeAndEnterStopTheWait) {
    const std::pair<const char*, std::function<void(TWarningForm&)>> ways[] = {
        {"Cancel", [](TWarningForm& w) { input::click(w.BitBtn1); }},
        {"Escape", [](TWarningForm& w) { input::escapeKey(w); }},
        {"Enter", [](TWarningForm& w) { input::enterKey(w); }},
    };
    for (const auto& [way, press] : ways) {
        SCOPED_TRACE(way);
        wait(true, 5);
        tk::headless::advance(2100);
        ASSERT_TRUE(shown());
        press(*Form1->warningWindow());
        EXPECT_FALSE(shown());
        EXPECT_EQ(Form1->wait().kind(), nullptr);
        EXPECT_EQ(Form1->BitBtn5.caption(), "mode");
        tk::headless::advance(10'000);
        EXPECT_EQ(turnOffs(), 0u);
    }
}

// The new moment of a time of day put off past midnight is the next date's.
TEST_F(Warning, PostponePastMidnightActsOnTheNextDate) {
    Program.WarnSeconds = 6;
    os.clock.setLocalTime(2026, 12, 14, 23, 59, 50, 0);
    watchTheAction();
    wait(false, 6);  // 23:59:56
    ASSERT_TRUE(shown());
    input::click(Form1->warningWindow()->BitBtn2);
    EXPECT_EQ(Form1->ComboBox1.text() + ":" + Form1->ComboBox2.text() + ":" + Form1->ComboBox3.text(), "00:04:56");
    tk::headless::advance(305'900);
    EXPECT_EQ(turnOffs(), 0u);
    tk::headless::advance(200);
    EXPECT_EQ(turnOffs(), 1u);
    EXPECT_EQ(actedAfterMs(), 306'000);
    EXPECT_EQ(os.clock.localTime().day, 15);
}

// A start just before midnight put off to the warning's end: the moment is
// the next date's.
TEST_F(Warning, AShortStartBeforeMidnightIsPutOffPastIt) {
    os.clock.setLocalTime(2026, 12, 14, 23, 59, 58, 0);
    watchTheAction();
    wait(false, 1);  // 23:59:59, less than the warning's 3 s away
    EXPECT_EQ(Form1->ComboBox1.text() + ":" + Form1->ComboBox2.text() + ":" + Form1->ComboBox3.text(), "00:00:01");
    ASSERT_TRUE(shown());
    EXPECT_EQ(text(), "TurnOff in 3 s");
    tk::headless::advance(3000);
    EXPECT_EQ(turnOffs(), 1u);
    EXPECT_EQ(actedAfterMs(), 3000);
    EXPECT_EQ(os.clock.localTime().day, 15);
}

// Waiting from before midnight for a time just after it, the warning counts
// the seconds across midnight.
TEST_F(Warning, WarnsAcrossMidnight) {
    os.clock.setLocalTime(2026, 12, 14, 23, 59, 57, 0);
    wait(false, 5);  // 00:00:02
    tk::headless::advance(1100);
    EXPECT_FALSE(shown());
    tk::headless::advance(1000);  // 23:59:59
    ASSERT_TRUE(shown());
    EXPECT_EQ(text(), "TurnOff in 3 s");
}

// Now on a time of day acts at once and leaves the boxes at the time waited for.
TEST_F(Warning, NowOnATimeOfDayKeepsTheBoxes) {
    wait(false, 5);
    tk::headless::advance(2100);
    ASSERT_TRUE(shown());
    input::click(Form1->warningWindow()->BitBtn3);
    EXPECT_EQ(turnOffs(), 1u);
    EXPECT_EQ(Form1->ComboBox1.text() + ":" + Form1->ComboBox2.text() + ":" + Form1->ComboBox3.text(), "10:00:05");
    EXPECT_EQ(Form1->wait().kind(), nullptr);
}

// A wait stopped after the user closed its warning, then started again,
// warns again.
TEST_F(Warning, TheNextWaitWarnsAfterTheCloseBox) {
    wait(true, 5);
    tk::headless::advance(2100);
    ASSERT_TRUE(shown());
    input::closeBox(*Form1->warningWindow());
    input::click(Form1->BitBtn5);
    wait(true, 5);
    tk::headless::advance(2100);
    EXPECT_TRUE(shown());
}

TEST_F(Warning, NowPerformsAtOnce) {
    watchTheAction();
    wait(true, 5);
    tk::headless::advance(2500);
    ASSERT_TRUE(shown());
    input::click(Form1->warningWindow()->BitBtn3);
    EXPECT_EQ(turnOffs(), 1u);
    EXPECT_EQ(actedAfterMs(), 2500);
    EXPECT_FALSE(shown());
    EXPECT_FALSE(Form1->Timer1.enabled());
    // As at the countdown's end, the boxes are back at zero.
    EXPECT_EQ(Form1->ComboBox1.text() + ":" + Form1->ComboBox2.text() + ":" + Form1->ComboBox3.text(), "00:00:00");
}

// The warning is a grace period no start cuts short: a start that leaves
// less than the warning's time is due that time after it, and warns at once;
// in time-of-day mode the boxes show the new moment. One that leaves the
// warning's time or more keeps its moment.
TEST_P(WarningInBothModes, ShortStartIsPutOffToTheWarningsEnd) {
    const bool countdown = GetParam();
    const struct {
        int seconds, actsAfterMs;
        const char* boxes;  // time of day: minutes and seconds
    } rows[] = {{0, 3000, "00:03"}, {2, 3000, "00:03"}, {3, 3000, "00:03"}, {4, 4000, "00:04"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.seconds);
        actedAt.reset();
        watchTheAction();
        wait(countdown, row.seconds);
        EXPECT_EQ(turnOffs(), 0u);
        EXPECT_EQ(shown(), row.seconds < 4);
        if (shown()) {
            EXPECT_EQ(text(), "TurnOff in 3 s");
        }
        if (!countdown) {
            EXPECT_EQ(Form1->ComboBox2.text() + ":" + Form1->ComboBox3.text(), row.boxes);
        }
        tk::headless::advance(std::uint64_t(row.actsAfterMs));
        EXPECT_EQ(actedAfterMs(), row.actsAfterMs);
        os.clock.setLocalTime(2026, 12, 14, 10, 0, 0, 0);
        os.log.clear();
    }
}

// The close box only hides the warning, and the action still comes on time.
TEST_F(Warning, TheCloseBoxOnlyHides) {
    watchTheAction();
    wait(true, 5);
    tk::headless::advance(2100);
    ASSERT_TRUE(shown());
    input::closeBox(*Form1->warningWindow());
    EXPECT_FALSE(shown());
    tk::headless::advance(1000);
    EXPECT_FALSE(shown());
    tk::headless::advance(1900);
    EXPECT_EQ(actedAfterMs(), 5000);
}

// Only the actions that end the session or programs warn, and only with a
// warning time; the window is not even made otherwise.
TEST_F(Warning, OnlyActionsThatEndTheSessionOrProgramsWarn) {
    struct Row {
        std::uint16_t code;
        int warnSeconds;
        bool warns;
        int waitSeconds = 2;
    };
    const Row rows[] = {{1, 3, true},  {3, 3, true},  {4, 3, true},   {5, 3, true},  {6, 3, true},
                        {8, 3, true},  {7, 3, false}, {9, 3, false},  {10, 3, false}, {2, 0, false},
                        {2, 1, true, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        Program.SelectedMode = row.code;
        Program.WarnSeconds = row.warnSeconds;
        wait(true, row.waitSeconds);
        EXPECT_EQ(shown(), row.warns);
        input::click(Form1->BitBtn5);
    }
    os.profile.set(IniFileName, "Options", "SelectedMode", "9");
    restart();
    wait(true, 1);
    EXPECT_EQ(Form1->warningWindow(), nullptr);
}

// The warning follows the wait: it goes when the moment moves away, when the
// clock is set over it, or when the action no longer warns; it names the
// action that comes, and its Now performs that one.
TEST_F(Warning, FollowsTheMomentAndTheAction) {
    wait(false, 5);
    tk::headless::advance(2100);
    ASSERT_TRUE(shown());
    input::select(Form1->ComboBox2, 1);  // 10:01:05
    EXPECT_FALSE(shown());
    tk::headless::advance(1000);
    EXPECT_FALSE(shown());
    input::select(Form1->ComboBox2, 0);  // back to 10:00:05, 2 s away
    EXPECT_TRUE(shown());

    input::chooseMenuItem(Form1->Nothing1);
    EXPECT_FALSE(shown());
    input::chooseMenuItem(Form1->Killprocess1);
    ASSERT_TRUE(shown());
    EXPECT_EQ(text(), "Kill process in 2 s");
    input::click(Form1->warningWindow()->BitBtn3);
    EXPECT_EQ(os.calls("processes.snapshot").size(), 1u);
    EXPECT_EQ(turnOffs(), 0u);

    input::chooseMenuItem(Form1->urnOff2);
    wait(false, 5);
    tk::headless::advance(2100);
    ASSERT_TRUE(shown());
    os.clock.setLocalTime(2026, 12, 14, 11, 0, 0, 0);  // set forward over the moment
    tk::headless::advance(1000);
    EXPECT_FALSE(shown());
    EXPECT_EQ(turnOffs(), 0u);
}

// Set to the second the clock shows, the moment is the next day's: the
// warning goes, and never reads "in 0 s".
TEST_F(Warning, SetToTheSecondTheClockShowsItGoes) {
    wait(false, 5);
    tk::headless::advance(2100);
    ASSERT_TRUE(shown());
    input::select(Form1->ComboBox3, 2);  // 10:00:02, now
    EXPECT_FALSE(shown());
    tk::headless::advance(1000);
    EXPECT_FALSE(shown());
    EXPECT_EQ(turnOffs(), 0u);
}

// Once the wait has stopped, choosing another action brings no warning, how
// near the moment that was waited for may be.
TEST_F(Warning, AfterAStopAnotherActionBringsNoWarning) {
    wait(false, 5);
    tk::headless::advance(2100);
    ASSERT_TRUE(shown());
    input::click(Form1->warningWindow()->BitBtn1);
    input::chooseMenuItem(Form1->Restart1);
    EXPECT_FALSE(shown());
    tk::headless::advance(1000);
    EXPECT_FALSE(shown());
    EXPECT_EQ(os.calls("power.exitWindowsEx"), std::vector<std::string>{});
}

// Closed, the warning stays closed for its moment only: it shows again for
// the next one.
TEST_F(Warning, ClosedStaysClosedForItsMomentOnly) {
    wait(false, 5);
    tk::headless::advance(2100);
    ASSERT_TRUE(shown());
    input::closeBox(*Form1->warningWindow());
    input::chooseMenuItem(Form1->Nothing1);
    input::chooseMenuItem(Form1->urnOff2);
    tk::headless::advance(1000);
    EXPECT_FALSE(shown());
    input::select(Form1->ComboBox3, 6);
    ASSERT_TRUE(shown());
    EXPECT_EQ(text(), "TurnOff in 3 s");
}

// Shown, it is put back above every other topmost window at each tick,
// without taking the focus; it draws the eye once per moment, and it is seen
// with the program minimized or its main window hidden.
TEST_F(Warning, StaysOnTopAndIsSeenWhateverTheMainWindowDoes) {
    wait(true, 6);
    input::click(Form1->BitBtn1);  // minimize
    ASSERT_TRUE(tk::application.iconic());
    Form1->hide();
    tk::headless::advance(3100);
    ASSERT_TRUE(shown());
    const TWarningForm& warning = *Form1->warningWindow();
    EXPECT_TRUE(tk::headless::seen(warning));
    EXPECT_EQ(tk::headless::flashes(warning), 1);
    const int raised = tk::headless::raises(warning);
    tk::headless::advance(2000);
    EXPECT_EQ(tk::headless::raises(warning), raised + 2);
    EXPECT_EQ(tk::headless::flashes(warning), 1);
    EXPECT_TRUE(tk::headless::seen(warning));
    input::click(Form1->warningWindow()->BitBtn2);  // +5 min
    tk::headless::advance(300'000);
    ASSERT_TRUE(shown());
    EXPECT_EQ(tk::headless::flashes(warning), 2);
}

// It comes at the centre of the monitor that holds the main window, and
// stays where the user moves it.
TEST_F(Warning, ComesAtTheCentreOfTheMainWindowsMonitorAndStaysWhereMoved) {
    tk::headless::setWorkAreas({{0, 0, 1920, 1040}, {1920, 0, 1280, 984}});
    input::moved(*Form1, 2100, 300);
    wait(true, 5);
    tk::headless::advance(2100);
    ASSERT_TRUE(shown());
    TWarningForm& warning = *Form1->warningWindow();
    EXPECT_EQ(warning.left(), 1920 + (1280 - 276) / 2);
    EXPECT_EQ(warning.top(), (984 - 72) / 2);
    input::moved(warning, 100, 50);
    tk::headless::advance(1000);
    ASSERT_TRUE(shown());
    EXPECT_EQ(warning.left(), 100);
    EXPECT_EQ(warning.top(), 50);
}

// Withdrawn and shown again for the same moment (another action chosen, then
// the first again), it does not draw the eye a second time.
TEST_F(Warning, DrawsTheEyeOncePerMoment) {
    wait(true, 6);
    tk::headless::advance(3100);
    ASSERT_TRUE(shown());
    const TWarningForm& warning = *Form1->warningWindow();
    EXPECT_EQ(tk::headless::flashes(warning), 1);
    input::chooseMenuItem(Form1->Nothing1);
    EXPECT_FALSE(shown());
    input::chooseMenuItem(Form1->urnOff2);
    ASSERT_TRUE(shown());
    EXPECT_EQ(tk::headless::flashes(warning), 1);
}

// WarnSeconds is read as any integer setting and kept to 0..3600.
TEST_F(Warning, WarnSecondsFollowsTheIntegerRules) {
    const std::pair<const char*, int> rows[] = {{"57", 57}, {"0x10", 16}, {"abc", 0}, {"", 0},
                                                {"-5", 0},  {"99999", 3600}};
    for (const auto& [text, seconds] : rows) {
        os.profile.set(IniFileName, "Tools", "WarnSeconds", text);
        restart();
        EXPECT_EQ(Program.WarnSeconds, seconds) << text;
    }
}

TEST_F(Warning, SpeaksTheMainWindowsLanguage) {
    wait(true, 2);
    ASSERT_TRUE(shown());
    EXPECT_EQ(Form1->warningWindow()->BitBtn1.caption(), "Cancel");
    EXPECT_EQ(Form1->warningWindow()->BitBtn2.caption(), "+5 min");
    EXPECT_EQ(Form1->warningWindow()->BitBtn3.caption(), "Now");
    input::click(Form1->BitBtn5);
    input::chooseMenuItem(Form1->dvsdf1);
    input::select(Form2->ComboBox1, 2);
    input::click(Form2->BitBtn1);
    EXPECT_EQ(Form1->warningWindow()->BitBtn1.caption(), "Отмена");
    EXPECT_EQ(Form1->warningWindow()->BitBtn2.caption(), "+5 мин");
    EXPECT_EQ(Form1->warningWindow()->BitBtn3.caption(), "Сейчас");
    wait(true, 3);
    EXPECT_EQ(text(), Program.Lang[Text::TurnOffLabel] + " через 3 с");
}

// Made while the program speaks Russian, it speaks Russian from the first.
TEST_F(Warning, MadeWhileTheProgramSpeaksRussianSpeaksIt) {
    input::chooseMenuItem(Form1->dvsdf1);
    input::select(Form2->ComboBox1, 2);
    input::click(Form2->BitBtn1);
    wait(true, 2);
    ASSERT_TRUE(shown());
    EXPECT_EQ(Form1->warningWindow()->BitBtn1.caption(), "Отмена");
    EXPECT_EQ(Form1->warningWindow()->BitBtn2.caption(), "+5 мин");
    EXPECT_EQ(Form1->warningWindow()->BitBtn3.caption(), "Сейчас");
}

// A moment the computer slept through, by more than five seconds: the wait
// stops and the window tells it, in the program's language, as wide as its
// line; nothing comes until it is answered.
TEST_P(WarningInBothModes, AMomentSleptThroughIsToldAndWaitsForItsAnswer) {
    for (const bool russian : {false, true}) {
        SCOPED_TRACE(russian ? "Russian" : "English");
        if (russian) {
            input::chooseMenuItem(Form1->dvsdf1);
            input::select(Form2->ComboBox1, 2);
            input::click(Form2->BitBtn1);
        }
        os.clock.setLocalTime(2026, 12, 14, 10, 0, 0, 0);
        wait(GetParam(), 600);
        os.clock.advance(std::chrono::hours(2), /*asleep=*/true);
        input::powerBroadcast(*Form1, platform::pbtApmResumeAutomatic);
        input::click(Form9->BitBtn1);
        ASSERT_TRUE(shown());
        EXPECT_EQ(text(), russian ? "Выключить: время 10:10:00 прошло, пока компьютер спал."
                                  : "TurnOff was due at 10:10:00, while the computer slept.");
        TWarningForm& window = *Form1->warningWindow();
        EXPECT_EQ(window.clientWidth(), std::max(276, 12 + window.Label1.textWidth() + 12));
        EXPECT_GT(window.clientWidth(), 276);
        EXPECT_FALSE(Form1->wait().running());
        EXPECT_FALSE(Form1->Timer1.enabled());
        EXPECT_EQ(Form1->BitBtn5.caption(), Program.Lang[Text::ModeButton]);
        tk::headless::advance(3'600'000);
        EXPECT_TRUE(shown());
        EXPECT_EQ(turnOffs(), 0u);
        input::click(window.BitBtn1);
        EXPECT_FALSE(shown());
        // The next warning is as wide as ever.
        wait(GetParam(), 2);
        ASSERT_TRUE(shown());
        EXPECT_EQ(window.clientWidth(), 276);
        input::click(window.BitBtn1);
    }
}

// Found by the first tick after the sleep as well, when no resume message
// comes first.
TEST_F(Warning, AMomentSleptThroughIsFoundByTheFirstTickToo) {
    wait(true, 60);
    os.clock.advance(std::chrono::seconds(70), /*asleep=*/true);
    tk::headless::advance(1000);
    EXPECT_TRUE(shown());
    EXPECT_EQ(text(), "TurnOff was due at 10:01:00, while the computer slept.");
    EXPECT_EQ(turnOffs(), 0u);
}

// A hand-edited action code names no action: the line names what the label
// shows, and the answers still work ("Now" performs nothing).
TEST_F(Warning, AMomentSleptThroughWithAHandEditedCodeNamesTheLabel) {
    Program.SelectedMode = 0;
    Form1->Label1.setCaption("Nothing");
    wait(true, 60);
    os.clock.advance(std::chrono::minutes(5), /*asleep=*/true);
    input::powerBroadcast(*Form1, platform::pbtApmResumeAutomatic);
    ASSERT_TRUE(shown());
    EXPECT_EQ(text(), "Nothing was due at 10:01:00, while the computer slept.");
    input::click(Form1->warningWindow()->BitBtn3);
    EXPECT_FALSE(shown());
    EXPECT_EQ(turnOffs(), 0u);
}

// Its three answers: stop (Cancel, Escape, Enter), five minutes from now,
// and now.
TEST_F(Warning, AMomentSleptThroughIsAnsweredAsTheWarningIs) {
    const std::pair<const char*, std::function<void(TWarningForm&)>> stops[] = {
        {"Cancel", [](TWarningForm& w) { input::click(w.BitBtn1); }},
        {"Escape", [](TWarningForm& w) { input::escapeKey(w); }},
        {"Enter", [](TWarningForm& w) { input::enterKey(w); }},
    };
    const auto missed = [&] {
        wait(true, 60);
        os.clock.advance(std::chrono::minutes(30), /*asleep=*/true);
        input::powerBroadcast(*Form1, platform::pbtApmResumeAutomatic);
        input::click(Form9->BitBtn1);
        ASSERT_TRUE(shown());
    };
    for (const auto& [way, press] : stops) {
        SCOPED_TRACE(way);
        missed();
        press(*Form1->warningWindow());
        EXPECT_FALSE(shown());
        EXPECT_FALSE(Form1->wait().missed());
        tk::headless::advance(600'000);
        EXPECT_EQ(turnOffs(), 0u);
    }

    watchTheAction();
    missed();
    startedAt = os.clock.interrupt();
    input::click(Form1->warningWindow()->BitBtn2);
    EXPECT_FALSE(shown());
    EXPECT_EQ(Form1->ComboBox2.text(), "05");
    EXPECT_EQ(Form1->BitBtn5.caption(), "cancel");
    tk::headless::advance(300'000);
    EXPECT_EQ(turnOffs(), 1u);
    EXPECT_EQ(actedAfterMs(), 300'000);

    missed();
    input::click(Form1->warningWindow()->BitBtn3);
    EXPECT_EQ(turnOffs(), 2u);
    EXPECT_FALSE(shown());
}

}  // namespace
