// Choosing the action with the status button, the status menu and the extra
// buttons.
#include <functional>
#include <utility>

#include "native/window_set_fixture.h"

namespace {

using tk::input;

// Starts the program on a settings store that holds no action code, so a test begins with code 1
// current and storedCode() empty until something writes the key.
class Selection : public WindowSet {
protected:
    void SetUp() override {
        WindowSet::SetUp();
        start();
    }
    std::optional<std::string> storedCode() const {
        return os.profile.stored(IniFileName, "Options", "SelectedMode");
    }
};

// The rows take the wrap from 11 to 1 and the steps into 7, 8, 10 and 11, the codes that show a
// button beside the status button. Their order matters: the step to 7 shows BitBtn7, and the next
// row then proves that the step to 8 hides it again.
TEST_F(Selection, StatusButtonStepsThroughAllElevenCodes) {
    struct Step {
        int from;
        int to;
        const char* label;
        bool task;
        bool extra;
        const char* extraCaption;
    };
    const Step steps[] = {
        {11, 1, "Turn Off (am)", false, false, ""}, {6, 7, "Task", true, false, ""},
        {7, 8, "Kill process", false, true, "kp"},  {9, 10, "WOL", false, true, "w"},
        {10, 11, "Alarm Clock", false, true, "ac"},
    };
    for (const auto& s : steps) {
        // Setting the field neither stores the code nor refreshes the window, so the label,
        // buttons and stored value checked below must come from the click.
        Program.SelectedMode = std::uint16_t(s.from);
        input::click(Form1->BitBtn4);
        EXPECT_EQ(Program.SelectedMode, s.to);
        EXPECT_EQ(storedCode(), std::to_string(s.to));
        EXPECT_EQ(Form1->Label1.caption(), s.label);
        EXPECT_EQ(Form1->BitBtn7.visible(), s.task) << s.from;
        EXPECT_EQ(Form1->BitBtn8.visible(), s.extra) << s.from;
        if (s.extra) {
            EXPECT_EQ(Form1->BitBtn8.caption(), s.extraCaption);
        }
    }
}

TEST_F(Selection, MenuItemsStoreTheirCodeAtOnce) {
    input::contextClick(Form1->BitBtn4, 1, 1);
    input::chooseMenuItem(Form1->Nothing1);
    EXPECT_EQ(Program.SelectedMode, 9);
    EXPECT_EQ(storedCode(), "9");
    EXPECT_EQ(Form1->Label1.caption(), "Text");
    EXPECT_EQ(Form1->Nothing1.caption(), "Text");

    input::chooseMenuItem(Form1->WOL1);
    EXPECT_EQ(Form1->BitBtn8.hint(), "Wake On LAN - Power On other computer in Local Area Network");
}

// Choosing an action with a dialog applies the language, which writes the
// texts of the state the program is in: idle, or the wait's, which goes on
// and is stopped, not switched, by the mode button.
TEST_F(Selection, ExtraActionsApplyTheLanguageWithTheTextsOfTheState) {
    Form1->Label2.setCaption("before");
    input::chooseMenuItem(Form1->Killprocess1);
    EXPECT_EQ(Form1->BitBtn5.caption(), "mode");
    EXPECT_EQ(Form1->Label2.caption(), "waiting...");

    input::select(Form1->ComboBox3, 30);
    input::click(Form1->BitBtn6);
    tk::headless::advance(1000);
    input::chooseMenuItem(Form1->WOL1);
    EXPECT_EQ(Form1->BitBtn5.caption(), "cancel");
    EXPECT_EQ(Form1->Label2.caption(), "29 sec.");
    input::chooseMenuItem(Form1->Killprocess1);
    // The action current at the moment is performed.
    tk::headless::advance(29000);
    EXPECT_EQ(os.calls("processes.snapshot").size(), 1u);

    input::click(Form1->BitBtn5);  // idle: to the time of day
    ASSERT_EQ(Program.ModeWork, 0);
    os.clock.setLocalTime(2026, 12, 14, 10, 0, 0, 0);
    input::select(Form1->ComboBox1, 11);
    input::click(Form1->BitBtn6);
    input::chooseMenuItem(Form1->AlarmClock1);
    EXPECT_EQ(Form1->BitBtn5.caption(), "cancel");
    EXPECT_EQ(Form1->Label2.caption(), " 10:00:00");
    EXPECT_EQ(tk::application.title(), "10:00:00 -> 11:00:00");
    input::click(Form1->BitBtn5);
    EXPECT_EQ(Form1->wait().kind(), nullptr);
    EXPECT_EQ(Program.ModeWork, 0);
    EXPECT_EQ(os.profile.stored(IniFileName, "Options", "ModeWork"), "0");
}

TEST_F(Selection, AlarmUsageNoteIsShownOncePerSettingsFile) {
    input::chooseMenuItem(Form1->AlarmClock1);
    input::click(Form1->BitBtn8);
    ASSERT_EQ(tk::headless::messageBoxes().size(), 1u);
    EXPECT_TRUE(tk::headless::messageBoxes()[0].text.starts_with(
        "Using: Choose time in main program window , after this in Alarm window choose date."));
    EXPECT_TRUE(Form8->visible());
    EXPECT_FALSE(Form1->enabled());
    EXPECT_EQ(os.profile.stored(IniFileName, "Options", "AtFirstForAlarmClock"), "0");
    // Form1 stays disabled while Form8 is open, so the dialog has to close before BitBtn8 is
    // clicked again.
    Form8->close();

    input::click(Form1->BitBtn8);
    EXPECT_EQ(tk::headless::messageBoxes().size(), 1u);
    Form8->close();

    restart();
    ASSERT_TRUE(Form1->BitBtn8.visible());
    input::click(Form1->BitBtn8);
    // The list of message boxes runs on across the restart, so a count of one means that the
    // stored "0" kept the note from showing again.
    EXPECT_EQ(tk::headless::messageBoxes().size(), 1u);
    EXPECT_TRUE(Form8->visible());
}

// 65535 is the largest value the 16-bit code can hold and names no action. Starting with the boxes
// at zero acts at once, yet makes no power call. The next step goes to 1, where a plain increment
// would wrap to 0.
TEST_F(Selection, HandEditedCodeStaysCurrentUntilTheNextStep) {
    os.profile.set(IniFileName, "Options", "SelectedMode", "65535");
    restart();
    EXPECT_EQ(Program.SelectedMode, 65535);
    EXPECT_EQ(Form1->Label1.caption(), "Label1");
    EXPECT_FALSE(Form1->BitBtn7.visible() || Form1->BitBtn8.visible());
    input::click(Form1->BitBtn6);
    EXPECT_TRUE(os.calls("power.").empty());
    input::click(Form1->BitBtn4);
    EXPECT_EQ(Program.SelectedMode, 1);
}

TEST_F(Selection, StoredCodeOfSevenShowsTheTaskButtonAtStart) {
    os.profile.set(IniFileName, "Options", "SelectedMode", "7");
    restart();
    EXPECT_TRUE(Form1->BitBtn7.visible());
    EXPECT_FALSE(Form1->BitBtn8.visible());
}

// The code the label shows is the one the start button performs, whether the
// menu or the status button asked for the change.
TEST_F(Selection, RefusedStoreKeepsTheCurrentCode) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"menu item", [this] { input::chooseMenuItem(Form1->Restart1); }},
        {"status button", [this] { input::click(Form1->BitBtn4); }},
    };
    os.profile.failWrites = true;
    for (const auto& [way, change] : ways) {
        // Message boxes add up over both ways, so each way is measured against the count before
        // it.
        const std::size_t shown = tk::headless::messageBoxes().size();
        change();
        EXPECT_EQ(Program.SelectedMode, 1) << way;
        EXPECT_EQ(Form1->Label1.caption(), "Turn Off (am)") << way;
        ASSERT_EQ(tk::headless::messageBoxes().size(), shown + 1) << way;
        EXPECT_EQ(tk::headless::messageBoxes().back().text, "Unable to write to Morvane7.ini") << way;
    }
    EXPECT_FALSE(storedCode().has_value());
}

}  // namespace
