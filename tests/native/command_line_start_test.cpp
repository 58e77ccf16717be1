// A run started with a command line: what it chooses holds for the run only.
#include "native/window_set_fixture.h"

namespace {

using tk::input;

class CommandLineStart : public WindowSet {
protected:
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
    ASSERT_EQ(Form1->dueMoment().kind(), DueMoment::Kind::Countdown);
    EXPECT_EQ(Program.SecondsLeft, 3723);
    EXPECT_EQ(Program.WarnSeconds, 60);
    EXPECT_EQ(Form1->BitBtn5.caption(), "cancel");
    // Nothing of it is stored.
    EXPECT_EQ(os.profile.stored(IniFileName, "Options", "SelectedMode"), std::nullopt);
    EXPECT_EQ(os.profile.stored(IniFileName, "Options", "ModeWork"), "0");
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
    ASSERT_EQ(Form1->dueMoment().kind(), DueMoment::Kind::TimeOfDay);
    EXPECT_EQ(Form1->dueMoment().timeOfDay().text(), "23:15:00");
    EXPECT_FALSE(Form1->visible());
    EXPECT_TRUE(input::stopRequest(*Form1));
    EXPECT_EQ(Form1->dueMoment().kind(), DueMoment::Kind::None);
    EXPECT_FALSE(input::stopRequest(*Form1));  // nothing waits now
}

}  // namespace
