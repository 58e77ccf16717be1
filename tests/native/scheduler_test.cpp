// The scheduler on the headless windows and the fake system services.
#include <set>
#include "native/window_set_fixture.h"

namespace {

using tk::input;
using namespace std::chrono;

class Scheduler : public WindowSet {
protected:
    void SetUp() override {
        WindowSet::SetUp();
        start();
        Program.Lang = TableOf(LangEnglish);
        Form1->UpDateCombos(Program.ModeWork);
        os.log.clear();
    }

    void setBoxes(int h, int m, int s) {
        input::select(Form1->ComboBox1, h);
        input::select(Form1->ComboBox2, m);
        input::select(Form1->ComboBox3, s);
    }
    void pressStart() { input::click(Form1->BitBtn6); }
    std::vector<std::string> shutdowns() const { return os.calls("power.exitWindowsEx"); }
    bool boxesAtZero() const {
        return Form1->ComboBox1.text() == "00" && Form1->ComboBox2.text() == "00" && Form1->ComboBox3.text() == "00";
    }
    void useClockScheduling() {
        Program.ModeWork = 0;
        Form1->UpDateCombos(0);
    }
};

TEST_F(Scheduler, ZeroCountdownActsAtOnceAndChangesNoDisplay) {
    Form1->Label2.setCaption("before");
    Form1->setCaption("caption before");
    tk::application.setTitle("title before");
    pressStart();
    EXPECT_EQ(shutdowns(), std::vector<std::string>{"power.exitWindowsEx(5, 0)"});
    EXPECT_FALSE(Form1->Timer1.enabled());
    EXPECT_EQ(Form1->Label2.caption(), "before");
    EXPECT_EQ(Form1->caption(), "caption before");
    EXPECT_EQ(tk::application.title(), "title before");
    EXPECT_EQ(Form1->BitBtn5.caption(), "mode");
}

// A start at 00:00:00 while a wait runs ends that wait: the action comes at
// once, and the idle texts return, the boxes as they are.
TEST_F(Scheduler, ZeroCountdownDuringAWaitEndsItWithTheIdleTexts) {
    setBoxes(0, 1, 0);
    pressStart();
    setBoxes(0, 0, 0);
    pressStart();
    EXPECT_EQ(shutdowns().size(), 1u);
    EXPECT_EQ(Form1->wait().kind(), nullptr);
    EXPECT_EQ(Form1->BitBtn5.caption(), "mode");
    EXPECT_EQ(Form1->Label2.caption(), "waiting...");
    EXPECT_EQ(tk::application.title(), "Morvane 1.28 ");
    EXPECT_EQ(Form1->caption(), "Morvane 1.28 ");
    EXPECT_EQ(Form1->Label2.hint(), "waiting...");
    EXPECT_EQ(Form1->BitBtn5.hint(), Program.Lang[Text::ModeHint]);
    EXPECT_TRUE(boxesAtZero());
    tk::headless::advance(61'000);
    EXPECT_EQ(shutdowns().size(), 1u);
}

TEST_F(Scheduler, OneSecondCountdownShowsItThenRestoresIdleBeforeActing) {
    Program.SelectedMode = 9;
    Form2->Edit1.setText("Time is up");
    setBoxes(0, 0, 1);
    pressStart();
    EXPECT_EQ(Form1->Label2.caption(), "1 sec.");
    EXPECT_EQ(Form1->caption(), "MV 1.28 (00:00:01)");
    EXPECT_EQ(tk::application.title(), "Lost: 00:00:01");
    EXPECT_EQ(Form1->BitBtn5.caption(), "cancel");

    bool idleWhenActing = false;
    const std::uint64_t startedAt = os.clock.interrupt();
    std::uint64_t actedAt = 0;
    tk::headless::onMessageBox([&](const auto&) {
        actedAt = os.clock.interrupt();
        idleWhenActing = Form1->Label2.caption() == "waiting..." && Form1->caption() == "Morvane 1.28 " &&
                         boxesAtZero() && !Form1->Timer1.enabled();
    });
    // The last tick is aimed 20 ms ahead; the rest is waited out precisely.
    tk::headless::advance(979);
    EXPECT_TRUE(tk::headless::messageBoxes().empty());
    tk::headless::advance(1);
    ASSERT_EQ(tk::headless::messageBoxes().size(), 1u);
    EXPECT_EQ(tk::headless::messageBoxes()[0].text, "Time is up");
    EXPECT_EQ(actedAt - startedAt, 10'000'000u);
    EXPECT_TRUE(idleWhenActing);
    EXPECT_EQ(Form1->BitBtn5.caption(), "mode");
    EXPECT_EQ(tk::application.title(), "Morvane 1.28 ");
}

TEST_F(Scheduler, MinutesViewChangesOnlyCaptionAndTitle) {
    Form2->CheckBox5.setChecked(true);
    setBoxes(0, 0, 59);
    pressStart();
    EXPECT_EQ(Form1->caption(), "MV 1.28 (0min.)");
    EXPECT_EQ(tk::application.title(), "Lost: 0min.");
    EXPECT_EQ(Form1->Label2.caption(), "59 sec.");
    EXPECT_EQ(Form1->Label2.hint(), "59 sec.\r~ 01 min.\r~ 00 hour(s)\r~ 00 day(s)");
}

TEST_F(Scheduler, LargestCountdownShowsDays) {
    setBoxes(99, 59, 59);
    pressStart();
    EXPECT_EQ(Form1->caption(), "MV 1.28 (4 d. 03:59:59)");
    EXPECT_EQ(Form1->Label2.caption(), "5999 min.");
}

TEST_F(Scheduler, CountdownActsOnTimeWhenEveryTickComesLate) {
    // Window timers on a busy system come late; the action must not.
    tk::headless::delayTicks([](const tk::Timer& t) { return t.name() == "Timer1" ? 150u : 0u; });
    setBoxes(0, 0, 10);
    pressStart();
    tk::headless::advance(9999);
    EXPECT_TRUE(shutdowns().empty());
    EXPECT_EQ(Form1->Label2.caption(), "1 sec.");
    tk::headless::advance(200);
    EXPECT_EQ(shutdowns().size(), 1u);
    // Pure tick counting would have needed ten late ticks: 11.5 s.
}

// The time a sleep took counts: the first tick after it finds the seconds
// left, and the action comes at the start plus the delay, to the millisecond.
TEST_F(Scheduler, CountdownCountsTheTimeASleepTook) {
    setBoxes(0, 0, 30);
    pressStart();
    const std::uint64_t startedAt = os.clock.sinceBoot();
    tk::headless::advance(4000);
    os.clock.advance(seconds(10), /*asleep=*/true);
    tk::headless::advance(1000);
    EXPECT_EQ(Form1->wait().SecondsLeft(), 15);
    EXPECT_EQ(Form1->Label2.caption(), "15 sec.");
    tk::headless::advance(14979);
    EXPECT_TRUE(shutdowns().empty());
    tk::headless::advance(1);
    EXPECT_EQ(shutdowns().size(), 1u);
    EXPECT_EQ(os.clock.sinceBoot() - startedAt, 300'000'000u);
}

// WM_TIMECHANGE sets the wake timer again, for the same moment: by a clock
// set back an hour, that moment is an hour earlier.
TEST_F(Scheduler, ASystemTimeChangeSetsTheWakeTimerAgain) {
    input::chooseMenuItem(Form1->Suspend1);
    setBoxes(1, 0, 0);
    pressStart();
    ASSERT_EQ(os.calls("timers.set").size(), 1u);
    const std::int64_t due = os.timers.timers.begin()->second.due;
    os.clock.shift(-hours(1));
    input::timeChange(*Form1);
    ASSERT_EQ(os.calls("timers.set").size(), 2u);
    EXPECT_EQ(os.timers.timers.begin()->second.due, due - 36'000'000'000);
    EXPECT_TRUE(Form1->wait().running());
}

// A box whose text names none of its items would count as no time at all:
// the start does not begin, and that box asks for a value from its list.
TEST_F(Scheduler, StartWithATimeTheListDoesNotHoldBeginsNothing) {
    struct Row {
        std::uint8_t kind;
        int box;
        const char* typed;
        int laterBox = -1;  // a box after it that names none of its items either
    };
    const Row rows[] = {{1, 1, "90"}, {1, 0, "100"}, {1, 2, "75"}, {0, 0, "24"},
                        {0, 1, "90"}, {1, 0, ""},    {1, 0, "100", 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.kind ? "countdown, " : "time of day, ") + row.typed);
        tk::headless::reset();
        Program.ModeWork = row.kind;
        Form1->UpDateCombos(row.kind);
        tk::ComboBox* boxes[] = {&Form1->ComboBox1, &Form1->ComboBox2, &Form1->ComboBox3};
        input::type(*boxes[row.box], row.typed);
        if (row.laterBox >= 0) input::type(*boxes[row.laterBox], "75");
        os.log.clear();
        pressStart();
        ASSERT_EQ(tk::headless::messageBoxes().size(), 1u);
        EXPECT_EQ(tk::headless::messageBoxes()[0].text, "Choose a value from the list.");
        EXPECT_EQ(tk::headless::focused(), boxes[row.box]);
        EXPECT_EQ(tk::headless::droppedDown(), boxes[row.box]);
        EXPECT_EQ(Form1->wait().kind(), nullptr);
        EXPECT_FALSE(Form1->Timer1.enabled());
        EXPECT_EQ(Form1->BitBtn5.caption(), "mode");
        EXPECT_EQ(boxes[row.box]->text(), row.typed);
        EXPECT_EQ(os.calls(), std::vector<std::string>{});  // nothing performed, asked or stored
        tk::headless::advance(100'000);
        EXPECT_TRUE(shutdowns().empty());
    }
}

// A countdown that runs goes on, untouched by the start that did not begin.
TEST_F(Scheduler, StartWithATimeTheListDoesNotHoldLeavesARunningWaitAlone) {
    setBoxes(0, 0, 30);
    pressStart();
    tk::headless::advance(10'000);
    input::type(Form1->ComboBox2, "90");
    pressStart();
    EXPECT_TRUE(shutdowns().empty());
    EXPECT_EQ(Form1->Label2.caption(), "20 sec.");
    tk::headless::advance(20'000);
    EXPECT_EQ(shutdowns().size(), 1u);
}

TEST_F(Scheduler, AlarmClockCodeOnlyShowsItsMessageAndLeavesAWaitAlone) {
    setBoxes(0, 1, 0);
    pressStart();
    Program.SelectedMode = 11;
    tk::headless::advance(5000);
    pressStart();
    ASSERT_EQ(tk::headless::messageBoxes().size(), 1u);
    EXPECT_EQ(tk::headless::messageBoxes()[0].text, TableOf(LangEnglish)[Text::AlarmStartsByItsButton]);
    EXPECT_TRUE(Form1->Timer1.enabled());
    EXPECT_EQ(Form1->wait().SecondsLeft(), 55);
    EXPECT_EQ(Form1->Label2.caption(), "55 sec.");
}

// Either kind of wait turns the mode button into its stop.
TEST_F(Scheduler, ModeButtonCancelsAWaitWithoutSwitching) {
    for (const std::uint8_t kind : {std::uint8_t(1), std::uint8_t(0)}) {
        SCOPED_TRACE(kind == 1 ? "countdown" : "time of day");
        Program.ModeWork = kind;
        Form1->UpDateCombos(kind);
        setBoxes(0, 2, 0);
        pressStart();
        EXPECT_EQ(Form1->BitBtn5.caption(), "cancel");
        EXPECT_EQ(Form1->BitBtn5.hint(), "cancel");
        input::click(Form1->BitBtn5);
        EXPECT_FALSE(Form1->Timer1.enabled());
        EXPECT_EQ(Program.ModeWork, kind);
        EXPECT_TRUE(boxesAtZero());
        EXPECT_EQ(Form1->Label2.caption(), "waiting...");
        EXPECT_EQ(Form1->BitBtn5.caption(), "mode");
        EXPECT_EQ(Form1->BitBtn5.hint(), Program.Lang[Text::ModeHint]);
        EXPECT_FALSE(os.profile.stored(IniFileName, "Options", "ModeWork"));
    }
}

TEST_F(Scheduler, ModeButtonWhenIdleSwitchesKindStoresItAndShowsTheClock) {
    input::click(Form1->BitBtn5);
    EXPECT_EQ(Program.ModeWork, 0);
    EXPECT_EQ(os.profile.stored(IniFileName, "Options", "ModeWork"), "0");
    EXPECT_TRUE(Form1->Image1.visible());
    EXPECT_EQ(Form1->ComboBox1.items().size(), 24u);
    EXPECT_EQ(Form1->ComboBox1.items().back(), "23");

    input::click(Form1->BitBtn5);
    EXPECT_EQ(Program.ModeWork, 1);
    EXPECT_EQ(os.profile.stored(IniFileName, "Options", "ModeWork"), "1");
    EXPECT_FALSE(Form1->Image1.visible());
    EXPECT_EQ(Form1->ComboBox1.items().size(), 100u);
}

// The mode button's menu: the kinds of wait, the chosen one marked, none
// to choose while a wait runs. The Parts' two do what the mode button does.
TEST_F(Scheduler, TheModeButtonsMenuChoosesTheKindOfWait) {
    input::contextClick(Form1->BitBtn5, 5, 5);
    ASSERT_EQ(tk::headless::lastPopup(), &Form1->PopupMenu2);
    EXPECT_TRUE(Form1->Countdown1.checked());
    EXPECT_FALSE(Form1->Timeofday1.checked());
    EXPECT_EQ(Form1->Programends1.caption(), "When a program ends…");

    input::chooseMenuItem(Form1->Timeofday1);
    EXPECT_EQ(Program.ModeWork, 0);
    EXPECT_EQ(os.profile.stored(IniFileName, "Options", "ModeWork"), "0");
    EXPECT_TRUE(Form1->Image1.visible());
    EXPECT_EQ(Form1->ComboBox1.items().size(), 24u);
    EXPECT_TRUE(Form1->Timeofday1.checked());
    EXPECT_FALSE(Form1->Countdown1.checked());
    // Nothing else was chosen: nothing else is written.
    EXPECT_EQ(os.profile.stored(IniFileName, "Tools", "WaitFor"), std::nullopt);

    // A program's end needs a program: chosen in its window, OK stores it;
    // Cancel changes nothing.
    os.processes.running = {{.pid = 7, .exeFile = "calc.exe"}, {.pid = 8, .exeFile = "notepad.exe"},
                            {.pid = 9, .exeFile = "notepad.exe"}};
    // A program is named with the title of a window of its that shows.
    os.desktop.windows = {{.top = {.window = 21, .process = 7, .title = "Default IME"}},
                          {.top = {.window = 22, .process = 9, .title = "Untitled - Notepad", .visible = true}}};
    input::chooseMenuItem(Form1->Programends1);
    TWaitChoiceForm* choice = Form1->waitChoiceWindow();
    ASSERT_TRUE(choice && choice->visible());
    EXPECT_EQ(choice->ListBox1.items(), (std::vector<std::string>{"calc.exe", "notepad.exe — Untitled - Notepad"}));
    EXPECT_FALSE(choice->Edit1.visible());
    input::select(choice->ListBox1, 1);
    input::click(choice->BitBtn2);
    EXPECT_FALSE(choice->visible());
    EXPECT_EQ(Program.WaitFor, 0);
    EXPECT_EQ(os.profile.stored(IniFileName, "Tools", "WaitForProgram"), std::nullopt);
    input::chooseMenuItem(Form1->Programends1);
    input::click(choice->BitBtn1);  // no program yet: nothing to wait for
    EXPECT_TRUE(choice->visible());
    input::select(choice->ListBox1, 1);
    input::click(choice->BitBtn1);
    EXPECT_FALSE(choice->visible());
    EXPECT_EQ(os.profile.stored(IniFileName, "Tools", "WaitForProgram"), "notepad.exe");
    EXPECT_EQ(Form1->wait().choices().program, "notepad.exe");
    EXPECT_EQ(Program.WaitFor, ProgramEndsWait.waitFor);
    EXPECT_EQ(os.profile.stored(IniFileName, "Tools", "WaitFor"), "1");
    EXPECT_FALSE(Form1->Image1.visible());
    EXPECT_EQ(Form1->ComboBox1.items().size(), 100u);
    EXPECT_TRUE(Form1->Programends1.checked());
    EXPECT_FALSE(Form1->Timeofday1.checked());

    // The mode button's own click leaves it for the Parts' other mode.
    input::click(Form1->BitBtn5);
    EXPECT_EQ(Program.WaitFor, 0);
    EXPECT_EQ(os.profile.stored(IniFileName, "Tools", "WaitFor"), "0");
    EXPECT_EQ(Program.ModeWork, 1);
    EXPECT_TRUE(Form1->Countdown1.checked());

    setBoxes(0, 5, 0);
    pressStart();
    for (tk::MenuItem* item : {&Form1->Countdown1, &Form1->Timeofday1, &Form1->Programends1}) {
        EXPECT_FALSE(item->enabled()) << item->name();
    }
    input::chooseMenuItem(Form1->Timeofday1);
    EXPECT_EQ(Program.ModeWork, 1);
    EXPECT_EQ(Form1->wait().kind(), &CountdownWait);
    // A disabled item is not chosen at all.
    bool chosen = false;
    Form1->Timeofday1.onClick = [&] { chosen = true; };
    input::chooseMenuItem(Form1->Timeofday1);
    EXPECT_FALSE(chosen);
    input::click(Form1->BitBtn5);
    EXPECT_TRUE(Form1->Timeofday1.enabled());
    input::chooseMenuItem(Form1->Timeofday1);
    EXPECT_TRUE(chosen);
}

// Started with the start button, a wait for a program's end shows the
// program until it ends, then counts the boxes' time down and acts; a name
// no process has is refused with its message, and nothing starts.
TEST_F(Scheduler, AWaitForAProgramsEndActsTheBoxesTimeAfterIt) {
    Program.SelectedMode = 9;
    os.processes.running = {{.pid = 8, .exeFile = "notepad.exe"}};
    input::chooseMenuItem(Form1->Programends1);
    input::select(Form1->waitChoiceWindow()->ListBox1, 0);
    input::click(Form1->waitChoiceWindow()->BitBtn1);
    setBoxes(0, 0, 5);
    pressStart();
    EXPECT_EQ(Form1->Label2.caption(), " notepad.exe");
    EXPECT_EQ(tk::application.title(), "notepad.exe -> 00:00:05");
    EXPECT_EQ(Form1->BitBtn5.caption(), "cancel");
    tk::headless::advance(10'000);
    EXPECT_TRUE(tk::headless::messageBoxes().empty());
    os.processes.running.clear();
    tk::headless::advance(1000);
    EXPECT_EQ(Form1->Label2.caption(), "5 sec.");
    EXPECT_EQ(Form1->caption(), "MV 1.28 (00:00:05)");
    tk::headless::advance(4000);
    EXPECT_TRUE(tk::headless::messageBoxes().empty());
    tk::headless::advance(1000);
    ASSERT_EQ(tk::headless::messageBoxes().size(), 1u);  // the text action
    EXPECT_EQ(Form1->wait().kind(), nullptr);
    EXPECT_EQ(Form1->ComboBox3.text(), "00");

    pressStart();
    ASSERT_EQ(tk::headless::messageBoxes().size(), 2u);
    EXPECT_EQ(tk::headless::messageBoxes().back().text, "No running program has this name.");
    EXPECT_EQ(Form1->wait().kind(), nullptr);
    EXPECT_FALSE(Form1->Timer1.enabled());
}

// The network's and the processor's thresholds, and the adapter, in the
// same window; what OK stores, and what a bad number leaves.
TEST_F(Scheduler, TheChoiceWindowSetsTheNetworksAdapterAndThresholdAndTheProcessors) {
    os.activity.adapters = {{.alias = "Ethernet", .type = 6, .inOctets = 0, .outOctets = 0},
                            {.alias = "lo", .type = platform::ifTypeSoftwareLoopback}};
    input::chooseMenuItem(Form1->Quietnetwork1);
    TWaitChoiceForm& choice = *Form1->waitChoiceWindow();
    ASSERT_TRUE(choice.visible());
    EXPECT_EQ(choice.ListBox1.items(), (std::vector<std::string>{"Every adapter but loopback", "Ethernet", "lo"}));
    EXPECT_EQ(choice.ListBox1.itemIndex(), 0);
    EXPECT_EQ(choice.Edit1.text(), "20");
    EXPECT_EQ(choice.Label2.caption(), "Quiet below, KB/s:");
    // Each second the rates since the listing before.
    (*os.activity.adapters)[0].inOctets = 30 * 1024;
    tk::headless::advance(1000);
    EXPECT_EQ(choice.ListBox1.items()[1], "Ethernet — 30 KB/s");
    input::select(choice.ListBox1, 2);
    input::type(choice.Edit1, "500");
    input::click(choice.BitBtn1);
    EXPECT_EQ(os.profile.stored(IniFileName, "Tools", "WaitFor"), "3");
    EXPECT_EQ(os.profile.stored(IniFileName, "Tools", "WaitForAdapter"), "lo");
    EXPECT_EQ(os.profile.stored(IniFileName, "Tools", "QuietKBps"), "500");
    EXPECT_FALSE(choice.Timer1.enabled());

    input::chooseMenuItem(Form1->Quietprocessor1);
    EXPECT_FALSE(choice.ListBox1.visible());
    EXPECT_EQ(choice.Label2.caption(), "Quiet below, %:");
    EXPECT_EQ(choice.Edit1.text(), "10");
    input::type(choice.Edit1, "100");  // beyond 99: the threshold before stays
    input::click(choice.BitBtn1);
    EXPECT_EQ(os.profile.stored(IniFileName, "Tools", "WaitFor"), "4");
    EXPECT_EQ(os.profile.stored(IniFileName, "Tools", "QuietPercent"), "10");
    input::chooseMenuItem(Form1->Quietprocessor1);
    input::type(choice.Edit1, "99");
    input::click(choice.BitBtn1);
    EXPECT_EQ(os.profile.stored(IniFileName, "Tools", "QuietPercent"), "99");
    EXPECT_EQ(Form1->wait().choices().quietPercent, 99);
    EXPECT_EQ(Form1->wait().choices().adapter, "lo");
}

// The waits for something other than a time add no timer: beside the ones
// that run while nothing waits, only the wait's Timer1 is set, and it ticks
// once a second.
TEST_F(Scheduler, TheWaitsForAConditionSetOnlyTheWaitsTimer) {
    os.processes.running = {{.pid = 8, .exeFile = "notepad.exe"}};
    std::set<const tk::Timer*> set;
    tk::headless::delayTicks([&](const tk::Timer& t) {
        set.insert(&t);
        return 0u;
    });
    tk::headless::advance(10'000);
    const std::set<const tk::Timer*> idle = set;
    ASSERT_FALSE(idle.contains(&Form1->Timer1));
    for (tk::MenuItem* item : {&Form1->Programends1, &Form1->Noinput1, &Form1->Quietnetwork1, &Form1->Quietprocessor1}) {
        input::chooseMenuItem(*item);
        if (TWaitChoiceForm* choice = Form1->waitChoiceWindow(); choice && choice->visible()) {
            input::select(choice->ListBox1, 0);
            input::click(choice->BitBtn1);
        }
        setBoxes(1, 0, 0);
        int ticks = 0;
        pressStart();
        ASSERT_NE(Form1->wait().kind(), nullptr) << item->name();
        set.clear();
        const tk::Event<void()> tick = Form1->Timer1.onTimer;
        Form1->Timer1.onTimer = [&] {
            ++ticks;
            tick();
        };
        tk::headless::advance(10'000);
        Form1->Timer1.onTimer = tick;
        for (const tk::Timer* t : set) EXPECT_TRUE(t == &Form1->Timer1 || idle.contains(t)) << item->name();
        EXPECT_EQ(ticks, 10) << item->name();
        input::click(Form1->BitBtn5);
    }
}

TEST_F(Scheduler, RefusedStoreOfTheKindIsReportedAndChangesNothingElse) {
    os.profile.failWrites = true;
    const bool clockShown = Form1->Image1.visible();
    setBoxes(0, 0, 7);
    input::click(Form1->BitBtn5);
    ASSERT_EQ(tk::headless::messageBoxes().size(), 1u);
    EXPECT_EQ(tk::headless::messageBoxes()[0].text, "Unable to write to Morvane7.ini");
    EXPECT_EQ(Form1->Image1.visible(), clockShown);
    EXPECT_EQ(Form1->ComboBox3.text(), "07");
    // Still the kind the boxes offer: a start counts down.
    EXPECT_EQ(Program.ModeWork, 1);
    EXPECT_EQ(Form1->ComboBox1.items().size(), 100u);
}

TEST_F(Scheduler, ClockMatchingAtStartActsAtOnceAndKeepsTheBoxes) {
    useClockScheduling();
    os.clock.setLocalTime(2026, 12, 14, 15, 0, 0, 400);
    setBoxes(15, 0, 0);
    pressStart();
    EXPECT_EQ(shutdowns().size(), 1u);
    EXPECT_FALSE(Form1->Timer1.enabled());
    EXPECT_EQ(Form1->ComboBox1.text(), "15");
    EXPECT_EQ(Form1->Label2.caption(), "waiting...");
}

TEST_F(Scheduler, ClockWaitShowsTimesAndActsWhenTheSecondComes) {
    useClockScheduling();
    os.clock.setLocalTime(2026, 12, 14, 14, 59, 57, 300);
    setBoxes(15, 0, 0);
    pressStart();
    EXPECT_EQ(Form1->Label2.caption(), " 14:59:57");
    EXPECT_EQ(Form1->Label2.hint(), " 14:59:57");
    EXPECT_EQ(tk::application.title(), "14:59:57 -> 15:00:00");
    EXPECT_EQ(Form1->caption(), "Morvane 1.28 ");
    tk::headless::advance(701);  // aligned to the start of the next second
    EXPECT_EQ(Form1->Label2.caption(), " 14:59:58");
    // The last tick comes 20 ms before the second; the rest is waited out.
    tk::headless::advance(1978);
    EXPECT_TRUE(shutdowns().empty());
    tk::headless::advance(1);
    EXPECT_EQ(shutdowns().size(), 1u);
    const platform::SystemTime actedAt = os.clock.localTime();
    EXPECT_EQ(TwoDigits(actedAt.hour) + TwoDigits(actedAt.minute) + TwoDigits(actedAt.second), "150000");
    EXPECT_EQ(actedAt.milliseconds, 0);
    EXPECT_EQ(Form1->ComboBox1.text(), "15");
}

TEST_F(Scheduler, ClockTickJumpingOverTheTargetSecondStillActs) {
    useClockScheduling();
    os.clock.setLocalTime(2026, 12, 14, 14, 59, 58, 0);
    setBoxes(15, 0, 0);
    pressStart();
    tk::headless::delayTicks([](const tk::Timer& t) { return t.name() == "Timer1" ? 1500u : 0u; });
    tk::headless::advance(1001);  // the tick was set before the delay: 14:59:59
    tk::headless::advance(2600);  // next at 15:00:01, past the target
    EXPECT_EQ(shutdowns().size(), 1u);
}

// The same late tick over midnight, where the date changes with the second.
TEST_F(Scheduler, ClockTickJumpingOverMidnightStillActs) {
    useClockScheduling();
    const struct {
        const char* what;
        int year, month, day;
    } rows[] = {{"within a month", 2026, 12, 14}, {"at the end of a month", 2026, 11, 30},
                {"at the end of a year", 2026, 12, 31}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        tk::headless::delayTicks([](const tk::Timer&) { return 0u; });
        const std::size_t before = shutdowns().size();
        os.clock.setLocalTime(row.year, row.month, row.day, 23, 59, 58, 0);
        setBoxes(0, 0, 0);
        pressStart();
        tk::headless::delayTicks([](const tk::Timer& t) { return t.name() == "Timer1" ? 1500u : 0u; });
        tk::headless::advance(1001);  // the tick was set before the delay: 23:59:59
        tk::headless::advance(2600);  // next at 00:00:01, past the target
        EXPECT_EQ(shutdowns().size(), before + 1);
        EXPECT_FALSE(Form1->Timer1.enabled());
    }
}

// The wall clock has the last word: still in the second before the target
// when the awake clock has reached it, it is waited for.
TEST_F(Scheduler, ClockWaitEndsOnTheWallClocksSecond) {
    useClockScheduling();
    Program.SelectedMode = 9;
    std::optional<platform::SystemTime> actedAt;
    tk::headless::onMessageBox([&](const auto&) { actedAt = os.clock.localTime(); });
    bool behind = false;
    os.clock.onWait = [&](std::uint64_t) {
        if (!std::exchange(behind, true)) os.clock.shift(-milliseconds(15));
    };
    os.clock.setLocalTime(2026, 12, 14, 14, 59, 59, 960);
    setBoxes(15, 0, 0);
    pressStart();
    ASSERT_TRUE(actedAt.has_value());
    EXPECT_EQ(TwoDigits(actedAt->hour) + ":" + TwoDigits(actedAt->minute) + ":" + TwoDigits(actedAt->second) + "." +
                  std::to_string(actedAt->milliseconds),
              "15:00:00.0");
}

// What waits is a value of the scheduler: a countdown's deadline, which the
// boxes no longer steer once started, or a time of day, which follows the
// boxes while it runs: a pick, a typed time once the box is left, the alarm
// dialog's bound on a box.
TEST_F(Scheduler, DueMomentIsAValueOfTheScheduler) {
    const Wait& due = Form1->wait();
    EXPECT_EQ(due.kind(), nullptr);
    setBoxes(0, 1, 30);
    pressStart();
    ASSERT_EQ(due.kind(), &CountdownWait);
    EXPECT_EQ(due.SecondsLeft(), 90);
    input::select(Form1->ComboBox2, 5);
    tk::headless::advance(1000);
    EXPECT_EQ(due.SecondsLeft(), 89);
    input::click(Form1->BitBtn5);
    EXPECT_EQ(due.kind(), nullptr);

    useClockScheduling();
    os.clock.setLocalTime(2026, 12, 14, 10, 0, 0, 0);
    setBoxes(11, 30, 0);
    pressStart();
    ASSERT_EQ(due.kind(), &TimeOfDayWait);
    EXPECT_EQ(due.timeOfDay()->text(), "11:30:00");
    input::select(Form1->ComboBox1, 12);
    EXPECT_EQ(due.timeOfDay()->text(), "12:30:00");
    input::type(Form1->ComboBox3, "7");
    EXPECT_EQ(due.timeOfDay()->text(), "12:30:00");  // nothing chosen while typing
    input::leave(Form1->ComboBox3);
    EXPECT_EQ(due.timeOfDay()->text(), "12:30:07");
    input::type(Form1->ComboBox2, "75");
    input::click(Form1->BitBtn9);
    ASSERT_TRUE(Form8->visible());
    EXPECT_EQ(due.timeOfDay()->text(), "12:59:07");
    Form8->close();
    tk::headless::advance(3001);
    EXPECT_EQ(tk::application.title(), "10:00:03 -> 12:59:07");
    input::click(Form1->BitBtn5);
    EXPECT_EQ(due.kind(), nullptr);
}

// From its start to its end, by any way, a wait keeps the computer awake and
// lets the display turn off. The request is given back before the action, so
// that hibernation and suspension go through; a start that acts at once asks
// nothing.
TEST_F(Scheduler, AWaitKeepsTheComputerAwakeUntilItEnds) {
    using namespace platform;
    enum class End { Action, ModeButton, Close, AtOnce, WarningNow, WarningCancel, WarningLaterThenStop };
    const std::string hold = executionState(esContinuous | esSystemRequired);
    const std::string release = executionState(esContinuous);
    const std::string off = "power.exitWindowsEx", sleep = "power.setSuspendState";
    const struct {
        const char* what;
        bool clock;
        int seconds;  // to wait
        std::uint16_t code;
        End end;
        std::vector<std::string> requests;
    } rows[] = {
        {"countdown, turn off", false, 2, 1, End::Action, {hold, release, off}},
        {"countdown, hibernate", false, 2, 5, End::Action, {hold, release, sleep}},
        {"countdown, suspend", false, 2, 6, End::Action, {hold, release, sleep}},
        {"time of day, suspend", true, 2, 6, End::Action, {hold, release, sleep}},
        {"countdown stopped", false, 2, 1, End::ModeButton, {hold, release}},
        {"time of day stopped", true, 2, 1, End::ModeButton, {hold, release}},
        {"countdown, program closed", false, 2, 1, End::Close, {hold, release}},
        {"time of day, program closed", true, 2, 1, End::Close, {hold, release}},
        {"time of day, the warning's Now", true, 2, 5, End::WarningNow, {hold, release, sleep}},
        {"countdown, the warning's Cancel", false, 2, 1, End::WarningCancel, {hold, release}},
        {"countdown put off by the warning, then stopped", false, 2, 1, End::WarningLaterThenStop, {hold, release}},
        {"countdown of nothing", false, 0, 1, End::AtOnce, {off}},
        {"time of day now", true, 0, 1, End::AtOnce, {off}},
    };
    for (const auto& row : rows) {
        const bool warned = row.end >= End::WarningNow;
        os.profile.set(IniFileName, "Tools", "WarnSeconds", warned ? "3" : "0");
        restart();
        Program.SelectedMode = row.code;
        if (row.clock) {
            useClockScheduling();
            os.clock.setLocalTime(2026, 12, 14, 14, 59, 50, 0);
            setBoxes(14, 59, 50 + row.seconds);
        } else {
            Form1->UpDateCombos(1);
            setBoxes(0, 0, row.seconds);
        }
        os.log.clear();
        pressStart();
        if (row.end != End::AtOnce) {
            EXPECT_EQ(os.power.executionState, esContinuous | esSystemRequired) << row.what;
        }
        if (row.end == End::Action) tk::headless::advance(std::uint64_t(row.seconds) * 1000 + 1);
        if (row.end == End::ModeButton) input::click(Form1->BitBtn5);
        if (row.end == End::Close) input::click(Form1->BitBtn3);
        if (warned) {
            TWarningForm* warning = Form1->warningWindow();
            ASSERT_TRUE(warning && warning->visible()) << row.what;
            if (row.end == End::WarningNow) input::click(warning->BitBtn3);
            if (row.end == End::WarningCancel) input::click(warning->BitBtn1);
            if (row.end == End::WarningLaterThenStop) {
                input::click(warning->BitBtn2);
                EXPECT_EQ(os.power.executionState, esContinuous | esSystemRequired) << row.what;
                input::click(Form1->BitBtn5);
            }
        }
        EXPECT_EQ(os.power.executionState, esContinuous) << row.what;
        EXPECT_EQ(powerRequests(), row.requests) << row.what;
    }
}

// A text that names no item, typed while a time of day is waited for, leaves
// the wait at its moment; the box shows that moment again when left.
TEST_F(Scheduler, ClockWaitKeepsItsMomentWhileABoxNamesNoItem) {
    useClockScheduling();
    os.clock.setLocalTime(2026, 12, 14, 0, 59, 57, 0);
    setBoxes(1, 0, 0);
    pressStart();
    input::type(Form1->ComboBox2, "90");
    tk::headless::advance(1100);
    EXPECT_EQ(tk::application.title(), "00:59:58 -> 01:00:00");
    input::leave(Form1->ComboBox2);
    EXPECT_EQ(Form1->ComboBox2.text(), "00");
    EXPECT_EQ(Form1->ComboBox2.itemIndex(), 0);
    tk::headless::advance(1000);
    EXPECT_TRUE(shutdowns().empty());
    tk::headless::advance(1000);
    EXPECT_EQ(shutdowns().size(), 1u);
}

}  // namespace

namespace {

// The wall clock jumps while a wait for 15:00:00 runs: set forward or back,
// or carried on while the computer sleeps. Awake, a gap of a few seconds on
// both clocks is a late tick and catches the target, and any other jump
// waits for the time of day to come again. Asleep, a target passed by at
// most five seconds is acted on, one passed by more is missed: told, and the
// wait ends.
enum class Outcome { WaitsForTheNextDay, Acts, Missed };

struct ClockJump {
    const char* name;
    seconds startFromTarget;
    milliseconds jump;
    bool asleep;
    Outcome outcome;
};

const ClockJump clockJumps[] = {
    {"SetForwardOverTheTarget", -hours(1), minutes(90), false, Outcome::WaitsForTheNextDay},
    {"SleptThroughTheTarget", -seconds(1), hours(2), true, Outcome::Missed},
    {"SetForward2sOverTheTarget", -seconds(1), seconds(2), false, Outcome::Acts},
    {"Slept2sOverTheTarget", -seconds(1), seconds(2), true, Outcome::Acts},
    {"SleptTo5sPastTheTarget", -seconds(5), seconds(9), true, Outcome::Acts},
    {"SleptTo6sPastTheTarget", -seconds(5), seconds(10), true, Outcome::Missed},
    {"SleptToHalfASecondBeforeTheTarget", -minutes(5), minutes(5) - milliseconds(500), true, Outcome::Acts},
    // Found by the property tests: the gap was taken within one day, so a
    // date set back, or a sleep of a day, looked like a late tick.
    {"SetBackADayLess3s", -seconds(1), -(hours(24) - seconds(3)), false, Outcome::WaitsForTheNextDay},
    // The target came twice meanwhile, the first time a day ago.
    {"SleptADayAnd2s", -seconds(1), hours(24) + seconds(2), true, Outcome::Missed},
};

void PrintTo(const ClockJump& c, std::ostream* os) { *os << c.name; }

// The edges of the short gap: the target second lies between two checks
// that are this far apart on the wall clock and on the awake clock.
TEST(ClockWatchEdges, ShortGapIsAtMostFiveWallAndSixAwakeSeconds) {
    constexpr std::uint64_t second = 10'000'000;
    const struct {
        const char* what;
        int wallGap;
        std::uint64_t awakeGap;
        bool reaches;
    } rows[] = {
        {"5 s on both", 5, 5 * second, true},
        {"5 s on the wall clock, exactly 6 s awake", 5, 6 * second, true},
        {"6 s on the wall clock", 6, 6 * second, false},
        {"more than 6 s awake", 5, 6 * second + 1, false},
    };
    for (const auto& row : rows) {
        ClockWatch watch;
        const int target = 15 * 3600;  // 15:00:00, 3 s after the first check
        const std::uint64_t mono = 1'000 * second;
        const std::int64_t utc = 100'000 * std::int64_t(second);
        EXPECT_EQ(watch.passed(target, {{2026, 12, 1, 14, 14, 59, 57, 0}, mono, mono, utc}), ClockWatch::Passed::No)
            << row.what;
        const int later = 14 * 3600 + 59 * 60 + 57 + row.wallGap;
        const platform::SystemTime now{2026, 12, 1, 14, later / 3600, later / 60 % 60, later % 60, 0};
        // Awake: the clock that runs through sleep moved as far.
        const std::uint64_t awake = mono + row.awakeGap;
        EXPECT_EQ(watch.passed(target, {now, awake, awake, utc + row.wallGap * std::int64_t(second)}),
                  row.reaches ? ClockWatch::Passed::Yes : ClockWatch::Passed::No)
            << row.what;
    }
}

// After a sleep the wall clock's gap decides, unless UTC moved otherwise
// than the clock that runs through sleep: the clock was set as well, and a
// clock set catches nothing. A change of daylight saving time moves the
// local time alone.
TEST(ClockWatchEdges, AfterASleepTheTargetIsMissedUnlessTheClockWasSetToo) {
    constexpr std::int64_t second = 10'000'000;
    const struct {
        const char* what;
        int localGap;
        std::int64_t utcGap;
        ClockWatch::Passed passed;
    } rows[] = {
        {"an hour asleep", 3600, 3600 * second, ClockWatch::Passed::WhileAsleep},
        {"an hour asleep over a change to summer time", 7200, 3600 * second, ClockWatch::Passed::WhileAsleep},
        {"an hour asleep and the clock set an hour on", 7200, 7200 * second, ClockWatch::Passed::No},
        {"an hour asleep and the clock set 5 s on", 3605, 3605 * second, ClockWatch::Passed::WhileAsleep},
        {"an hour asleep and the clock set 6 s back", 3594, 3594 * second, ClockWatch::Passed::No},
    };
    for (const auto& row : rows) {
        ClockWatch watch;
        const int target = 15 * 3600;  // 15:00:00, 3 s after the first check
        const std::uint64_t mono = 1'000 * std::uint64_t(second);
        const std::int64_t utc = 100'000 * second;
        watch.passed(target, {{2026, 12, 1, 14, 14, 59, 57, 0}, mono, mono, utc});
        const int later = 14 * 3600 + 59 * 60 + 57 + row.localGap;
        const platform::SystemTime now{2026, 12, 1, 14, later / 3600, later / 60 % 60, later % 60, 0};
        EXPECT_EQ(watch.passed(target, {now, mono + 1, mono + 3600 * std::uint64_t(second), utc + row.utcGap}),
                  row.passed)
            << row.what;
    }
}

class ClockJumps : public Scheduler, public ::testing::WithParamInterface<ClockJump> {};

TEST_P(ClockJumps, CatchTheTargetOnlyOverAShortGap) {
    const ClockJump& c = GetParam();
    useClockScheduling();
    const auto start = sys_days{2026y / December / 14} + hours(15) + c.startFromTarget;
    const hh_mm_ss at{start - floor<days>(start)};
    os.clock.setLocalTime(2026, 12, 14, int(at.hours().count()), int(at.minutes().count()),
                          int(at.seconds().count()));
    setBoxes(15, 0, 0);
    pressStart();
    if (c.asleep) {
        os.clock.advance(c.jump, /*asleep=*/true);
    } else {
        os.clock.shift(c.jump);
    }
    tk::headless::advance(1001);  // the first tick after the jump
    EXPECT_EQ(shutdowns().size(), c.outcome == Outcome::Acts ? 1u : 0u);
    EXPECT_EQ(Form1->wait().missed(), c.outcome == Outcome::Missed);
    if (c.outcome != Outcome::WaitsForTheNextDay) {
        EXPECT_FALSE(Form1->Timer1.enabled());
        EXPECT_FALSE(Form1->wait().running());
        return;
    }

    EXPECT_TRUE(Form1->Timer1.enabled());
    os.clock.setLocalTime(2026, 12, 16, 14, 59, 58);
    tk::headless::advance(3000);
    EXPECT_EQ(shutdowns().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Table, ClockJumps, ::testing::ValuesIn(clockJumps),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace

namespace {

// The last moments of a wait, where the scheduler stops ticking and waits
// out the rest precisely: a countdown of two seconds whose first tick comes
// late by `late` ms, landing that far from the two-second deadline.
struct CountdownApproach {
    const char* name;
    unsigned late;
    bool ticksAgain;  // the late tick still shows "1 sec." and sets another
    unsigned actsAtMs;
};

const CountdownApproach countdownApproaches[] = {
    {"FortyOneMsBeforeTheDeadlineTicksOnceMore", 959, true, 2000},
    {"FortyMsBeforeTheDeadlineWaitsItOut", 960, false, 2000},
    {"AtTheDeadlineActsAtOnce", 1000, false, 2000},
    {"PastTheDeadlineActsAtOnceNeverEarly", 1250, false, 2250},
};

void PrintTo(const CountdownApproach& c, std::ostream* os) { *os << c.name; }

class CountdownApproaches : public Scheduler, public ::testing::WithParamInterface<CountdownApproach> {};

TEST_P(CountdownApproaches, ActOnTheDeadlineOrAtTheFirstTickPastIt) {
    const CountdownApproach& c = GetParam();
    Program.SelectedMode = 9;
    std::optional<std::uint64_t> actedAt;
    tk::headless::onMessageBox([&](const auto&) { actedAt = os.clock.interrupt(); });
    setBoxes(0, 0, 2);
    tk::headless::delayTicks([&](const tk::Timer& t) { return t.name() == "Timer1" ? c.late : 0u; });
    pressStart();
    tk::headless::delayTicks([](const tk::Timer&) { return 0u; });
    const std::uint64_t startedAt = os.clock.interrupt();

    tk::headless::advance(1000 + c.late);  // the late tick
    EXPECT_EQ(actedAt.has_value(), !c.ticksAgain);
    if (c.ticksAgain) {
        EXPECT_EQ(Form1->Label2.caption(), "1 sec.");
        EXPECT_TRUE(Form1->Timer1.enabled());
    }
    tk::headless::advance(1000);
    ASSERT_TRUE(actedAt.has_value());
    EXPECT_EQ(*actedAt - startedAt, std::uint64_t(c.actsAtMs) * 10'000);
    EXPECT_EQ(tk::headless::messageBoxes().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Table, CountdownApproaches, ::testing::ValuesIn(countdownApproaches),
                         [](const auto& test) { return std::string(test.param.name); });

// A wait for a time of day, started at `start` (ms of the day) for `target`
// (second of the day); when `retarget` is set, the boxes change to it after
// the first tick has shown its second.
struct ClockCheck {
    const char* name;
    int start;
    int target;
    std::optional<int> retarget;
    bool actsAtOnce;
    std::optional<int> actsAt;  // ms of the day; none within five seconds
};

constexpr int msOfDay(int h, int m, int s, int ms = 0) { return ((h * 60 + m) * 60 + s) * 1000 + ms; }
constexpr int secondOfDay(int h, int m, int s) { return (h * 60 + m) * 60 + s; }

const ClockCheck clockChecks[] = {
    {"TheSecondNowShownActsAtOnce", msOfDay(14, 59, 59, 500), secondOfDay(14, 59, 59), {}, true,
     msOfDay(14, 59, 59, 500)},
    {"FortyMsBeforeTheSecondWaitsItOut", msOfDay(14, 59, 59, 960), secondOfDay(15, 0, 0), {}, true,
     msOfDay(15, 0, 0)},
    {"FortyOneMsBeforeTheSecondTicksOnceMore", msOfDay(14, 59, 59, 959), secondOfDay(15, 0, 0), {}, false,
     msOfDay(15, 0, 0)},
    {"FortyMsBeforeMidnightWaitsItOut", msOfDay(23, 59, 59, 960), secondOfDay(0, 0, 0), {}, true, msOfDay(0, 0, 0)},
    // Set to the second the last tick showed, while it is still on the
    // clock: that tick compared it with the former target, so it is past.
    {"TheSecondJustShownIsPast", msOfDay(14, 59, 58), secondOfDay(15, 0, 5), secondOfDay(14, 59, 59), false, {}},
    {"TheSecondAfterTheOneJustShownComes", msOfDay(14, 59, 58), secondOfDay(15, 0, 5), secondOfDay(15, 0, 0),
     false, msOfDay(15, 0, 0, 1)},
};

void PrintTo(const ClockCheck& c, std::ostream* os) { *os << c.name; }

class ClockChecks : public Scheduler, public ::testing::WithParamInterface<ClockCheck> {};

TEST_P(ClockChecks, ActOnlyOnTheSecondItselfNeverEarly) {
    const ClockCheck& c = GetParam();
    useClockScheduling();
    Program.SelectedMode = 9;
    std::optional<int> actedAt;
    tk::headless::onMessageBox([&](const auto&) {
        const platform::SystemTime t = os.clock.localTime();
        actedAt = msOfDay(t.hour, t.minute, t.second, t.milliseconds);
    });
    os.clock.setLocalTime(2026, 12, 14, c.start / 3'600'000, c.start / 60'000 % 60, c.start / 1000 % 60,
                          c.start % 1000);
    setBoxes(c.target / 3600, c.target / 60 % 60, c.target % 60);
    pressStart();
    EXPECT_EQ(actedAt.has_value(), c.actsAtOnce);
    if (c.retarget) {
        tk::headless::advance(1001);  // the first tick, just after the next second begins
        ASSERT_FALSE(actedAt.has_value());
        EXPECT_EQ(Form1->Label2.caption(), " 14:59:59");  // the rows that retarget start at 14:59:58
        setBoxes(*c.retarget / 3600, *c.retarget / 60 % 60, *c.retarget % 60);
    }
    tk::headless::advance(5000);
    EXPECT_EQ(actedAt, c.actsAt);
    EXPECT_EQ(Form1->Timer1.enabled(), !c.actsAt.has_value());
}

INSTANTIATE_TEST_SUITE_P(Table, ClockChecks, ::testing::ValuesIn(clockChecks),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace

namespace {

class TypedBoxes : public Scheduler {};

TEST_F(TypedBoxes, StartReadsATypedWholeNumberAsTheItemItNames) {
    // A typed box has no selected item; the scheduler reads positions, so a
    // text that names no item begins nothing (0 seconds left).
    const struct {
        const char* typed;
        int secondsLeft;
        const char* shown;
    } cases[] = {{"5", 65, "05"},       {"05", 65, "05"},  {" 5 ", 65, "05"},  {"\t7", 67, "07"},
                 {"59", 119, "59"},     {"0005", 65, "05"}, {"60", 0, "60"},    {"-5", 0, "-5"},
                 {"+5", 0, "+5"},       {"5.0", 0, "5.0"},  {"5 5", 0, "5 5"},  {"five", 0, "five"},
                 {"", 0, ""},           {"99999999999", 0, "99999999999"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Form1->UpDateCombos(1);
        setBoxes(0, 1, 0);
        input::type(Form1->ComboBox3, c.typed);
        ASSERT_EQ(Form1->ComboBox3.itemIndex(), -1);
        pressStart();
        EXPECT_EQ(Form1->wait().SecondsLeft(), c.secondsLeft);
        EXPECT_EQ(Form1->wait().kind(), c.secondsLeft ? &CountdownWait : nullptr);
        EXPECT_EQ(Form1->ComboBox3.text(), c.shown);
        input::click(Form1->BitBtn5);
    }
    EXPECT_TRUE(shutdowns().empty());
}

TEST_F(TypedBoxes, TypedSecondsCountDownInsteadOfActingAtOnce) {
    input::type(Form1->ComboBox3, "5");
    pressStart();
    EXPECT_TRUE(shutdowns().empty());
    EXPECT_EQ(Form1->Label2.caption(), "5 sec.");
    tk::headless::advance(5000);
    EXPECT_EQ(shutdowns(), std::vector<std::string>{"power.exitWindowsEx(5, 0)"});
}

TEST_F(TypedBoxes, LeavingATypedBoxSelectsTheItemItNames) {
    input::type(Form1->ComboBox1, "7");
    input::leave(Form1->ComboBox1);
    EXPECT_EQ(Form1->ComboBox1.itemIndex(), 7);
    EXPECT_EQ(Form1->ComboBox1.text(), "07");
    input::type(Form1->ComboBox2, "7 minutes");
    input::leave(Form1->ComboBox2);
    EXPECT_EQ(Form1->ComboBox2.itemIndex(), -1);
    EXPECT_EQ(Form1->ComboBox2.text(), "7 minutes");
}

TEST_F(TypedBoxes, ClockModeWaitsForTheTypedTime) {
    useClockScheduling();
    os.clock.setLocalTime(2026, 12, 14, 10, 0, 0);
    input::type(Form1->ComboBox1, "10");
    input::type(Form1->ComboBox2, "0");
    input::type(Form1->ComboBox3, "3");
    pressStart();
    EXPECT_EQ(tk::application.title(), "10:00:00 -> 10:00:03");
}

}  // namespace
