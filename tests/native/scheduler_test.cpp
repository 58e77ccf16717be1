// The scheduler on the headless windows and the fake system services.
#include "native/window_set_fixture.h"

namespace {

using tk::input;
using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::seconds;

class Scheduler : public WindowSet {
protected:
    void SetUp() override {
        WindowSet::SetUp();
        start();
        Lang = LangEnglish;
        Form1->UpDateCombos(ModeWork);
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
        ModeWork = 0;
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

TEST_F(Scheduler, OneSecondCountdownShowsItThenRestoresIdleBeforeActing) {
    SelectedMode = 9;
    Form2->Edit1.setText("Time is up");
    setBoxes(0, 0, 1);
    pressStart();
    EXPECT_EQ(Form1->Label2.caption(), "1 sec.");
    EXPECT_EQ(Form1->caption(), "MV 1.28 (00:00:01)");
    EXPECT_EQ(tk::application.title(), "Lost: 00:00:01");
    EXPECT_EQ(Form1->BitBtn5.caption(), "cancel");

    bool idleWhenActing = false;
    tk::headless::onMessageBox([&](const auto&) {
        idleWhenActing = Form1->Label2.caption() == "waiting..." && Form1->caption() == "Morvane 1.28 " &&
                         boxesAtZero() && !Form1->Timer1.enabled();
    });
    tk::headless::advance(999);
    EXPECT_TRUE(tk::headless::messageBoxes().empty());
    tk::headless::advance(1);
    ASSERT_EQ(tk::headless::messageBoxes().size(), 1u);
    EXPECT_EQ(tk::headless::messageBoxes()[0].text, "Time is up");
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

TEST_F(Scheduler, CountdownPausesWhileTheComputerSleeps) {
    setBoxes(0, 0, 10);
    pressStart();
    tk::headless::advance(4000);
    os.clock.advance(hours(1), /*asleep=*/true);
    tk::headless::advance(1000);
    EXPECT_EQ(SecondsLeft, 5);
    tk::headless::advance(4999);
    EXPECT_TRUE(shutdowns().empty());
    tk::headless::advance(1);
    EXPECT_EQ(shutdowns().size(), 1u);
}

TEST_F(Scheduler, MissingSelectionCountsAsMinusOne) {
    setBoxes(0, 0, 30);
    Form1->ComboBox1.setItemIndex(-1);
    pressStart();  // -3600 + 30: acts at once
    EXPECT_EQ(shutdowns().size(), 1u);
    EXPECT_FALSE(Form1->Timer1.enabled());
}

TEST_F(Scheduler, AlarmClockCodeOnlyShowsItsMessageAndLeavesAWaitAlone) {
    setBoxes(0, 1, 0);
    pressStart();
    SelectedMode = 11;
    tk::headless::advance(5000);
    pressStart();
    ASSERT_EQ(tk::headless::messageBoxes().size(), 1u);
    EXPECT_EQ(tk::headless::messageBoxes()[0].text, LangEnglish[88]);
    EXPECT_TRUE(Form1->Timer1.enabled());
    EXPECT_EQ(SecondsLeft, 55);
    EXPECT_EQ(Form1->Label2.caption(), "55 sec.");
}

TEST_F(Scheduler, ModeButtonCancelsAWaitWithoutSwitching) {
    setBoxes(0, 2, 0);
    pressStart();
    input::click(Form1->BitBtn5);
    EXPECT_FALSE(Form1->Timer1.enabled());
    EXPECT_EQ(ModeWork, 1);
    EXPECT_TRUE(boxesAtZero());
    EXPECT_EQ(Form1->Label2.caption(), "waiting...");
    EXPECT_EQ(Form1->BitBtn5.caption(), "mode");
    EXPECT_FALSE(os.profile.stored(IniFileName, "Options", "ModeWork"));
}

TEST_F(Scheduler, ModeButtonWhenIdleSwitchesKindStoresItAndShowsTheClock) {
    input::click(Form1->BitBtn5);
    EXPECT_EQ(ModeWork, 0);
    EXPECT_EQ(os.profile.stored(IniFileName, "Options", "ModeWork"), "0");
    EXPECT_TRUE(Form1->Image1.visible());
    EXPECT_EQ(Form1->ComboBox1.items().size(), 24u);
    EXPECT_EQ(Form1->ComboBox1.items().back(), "23");

    input::click(Form1->BitBtn5);
    EXPECT_EQ(ModeWork, 1);
    EXPECT_EQ(os.profile.stored(IniFileName, "Options", "ModeWork"), "1");
    EXPECT_FALSE(Form1->Image1.visible());
    EXPECT_EQ(Form1->ComboBox1.items().size(), 100u);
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
    EXPECT_EQ(ModeWork, 1);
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
    tk::headless::advance(1999);
    EXPECT_TRUE(shutdowns().empty());
    tk::headless::advance(1);
    EXPECT_EQ(shutdowns().size(), 1u);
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

TEST_F(Scheduler, ClockSetForwardOrSleepOverTheTargetWaitsForTheNextDay) {
    useClockScheduling();
    os.clock.setLocalTime(2026, 12, 14, 14, 0, 0, 0);
    setBoxes(15, 0, 0);
    pressStart();
    tk::headless::advance(2001);
    os.clock.setLocalTime(2026, 12, 14, 15, 30, 0, 0);  // set forward
    tk::headless::advance(1000);
    EXPECT_TRUE(shutdowns().empty());

    os.clock.setLocalTime(2026, 12, 14, 14, 59, 59, 0);
    tk::headless::advance(1000);
    os.clock.advance(hours(2), /*asleep=*/true);  // slept through 15:00:00
    tk::headless::advance(1000);
    EXPECT_TRUE(shutdowns().empty());
    EXPECT_TRUE(Form1->Timer1.enabled());

    os.clock.setLocalTime(2026, 12, 15, 14, 59, 59, 0);
    tk::headless::advance(1000);
    tk::headless::advance(1000);
    EXPECT_EQ(shutdowns().size(), 1u);
}

TEST_F(Scheduler, ClockWaitNeverMatchesABoxWithoutSelection) {
    useClockScheduling();
    os.clock.setLocalTime(2026, 12, 14, 0, 58, 58, 0);
    setBoxes(1, 0, 0);
    Form1->ComboBox2.setItemIndex(-1);  // 1 h - 1 min would be 00:59:00
    pressStart();
    tk::headless::advance(5000);
    EXPECT_TRUE(shutdowns().empty());
    EXPECT_EQ(tk::application.title().substr(8), " -> 01:0-1:00");
}

}  // namespace

namespace {

class TypedBoxes : public Scheduler {};

TEST_F(TypedBoxes, TypedTextLeavesTheBoxWithoutASelection) {
    // The scheduler reads positions, never texts: a typed box counts as -1.
    setBoxes(0, 1, 0);
    input::type(Form1->ComboBox3, "05");
    EXPECT_EQ(Form1->ComboBox3.itemIndex(), -1);
    input::click(Form1->BitBtn6);
    EXPECT_EQ(SecondsLeft, 59);
}

}  // namespace
