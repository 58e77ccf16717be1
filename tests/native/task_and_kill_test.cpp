// The task editor, the process chooser and ending processes by executable
// name.
#include "native/window_set_fixture.h"

#include "actions/process_killer.h"

namespace {

using tk::input;

// Each test begins with the editor, Form3, already open over the main window, so the tests only
// type, click and look at what reached the settings file.
class TaskEditor : public WindowSet {
protected:
    void SetUp() override {
        WindowSet::SetUp();
        start();
        input::chooseMenuItem(Form1->ask1);
        input::click(Form1->BitBtn7);
        ASSERT_TRUE(Form3->visible());
    }
    // Gives nullopt for a key that was never written, which is different from a key stored with an
    // empty value; the tests below rely on telling the two apart.
    std::optional<std::string> ini(const std::string& key) const {
        return os.profile.stored(IniFileName, "Options", key);
    }
};

TEST_F(TaskEditor, BrowsingReplacesTheProgramOnlyWhenAFileIsChosen) {
    input::type(Form3->Edit1, "notepad.exe");
    // A nullopt answer stands for a dialog the user cancelled, so the text typed before must
    // survive the click.
    tk::headless::answerOpenDialog(std::nullopt);
    input::click(Form3->BitBtn2);
    EXPECT_EQ(Form3->Edit1.text(), "notepad.exe");

    tk::headless::answerOpenDialog("C:\\Program Files\\My Tools\\tool.exe");
    input::click(Form3->BitBtn2);
    EXPECT_EQ(Form3->Edit1.text(), "C:\\Program Files\\My Tools\\tool.exe");
    EXPECT_FALSE(ini("ProgPath"));  // only OK stores

    input::click(Form3->BitBtn1);
    EXPECT_EQ(ini("ProgPath"), "C:\\Program Files\\My Tools\\tool.exe");
}

TEST_F(TaskEditor, OkStoresBothFieldsAsTypedClosesAndEnablesTheMainWindow) {
    // The blanks make the typed text differ from what the settings file keeps, so the checks below
    // can tell whether the action takes its program from the edit field or from the file.
    const std::string program = "  no such program ";
    // Mixes both kinds of quotes and ends in an empty pair, but no matching pair encloses the
    // whole value, so it must come back from the file character for character.
    const std::string params = R"(-x "a b" 'c' "")";
    EXPECT_FALSE(Form1->enabled());
    input::type(Form3->Edit1, program);
    input::type(Form3->Edit2, params);
    input::click(Form3->BitBtn1);
    EXPECT_EQ(ini("ProgPath"), "no such program");  // the system trims the blanks around a value
    EXPECT_EQ(ini("ProgParam"), params);
    EXPECT_FALSE(Form3->visible());
    EXPECT_TRUE(Form1->enabled());

    // The action hands the fields over unchanged.
    Form1->Mode(7);
    ASSERT_EQ(os.shell.executions.size(), 1u);
    EXPECT_EQ(os.shell.executions[0].file, program);
    EXPECT_EQ(os.shell.executions[0].parameters, params);

    // A new process reads back what the system kept.
    restart();
    // restart() destroys the old windows and points Form3 at a new one, so a reference to the old
    // form must not be kept across it.
    EXPECT_EQ(Form3->Edit1.text(), "no such program");
    EXPECT_EQ(Form3->Edit2.text(), params);
}

TEST_F(TaskEditor, AnEmptyProgramStaysEmptyAfterARestart) {
    input::type(Form3->Edit1, "");
    input::click(Form3->BitBtn1);
    // The key exists and holds an empty string; a missing key would compare unequal here.
    EXPECT_EQ(ini("ProgPath"), "");
    restart();
    EXPECT_EQ(Form3->Edit1.text(), "");
    EXPECT_EQ(Form3->Edit2.text(), "");
}

TEST_F(TaskEditor, RefusedWriteIsReportedAndTheEditorStaysOpen) {
    os.profile.failWrites = true;
    input::click(Form3->BitBtn1);
    ASSERT_EQ(tk::headless::messageBoxes().size(), 1u);
    EXPECT_EQ(tk::headless::messageBoxes()[0].text, "Unable to write to Morvane7.ini");
    EXPECT_TRUE(Form3->visible());
}

// The process list is in place before the program starts, but the chooser stays closed until
// open(), so a test can first change the system family or make a listing fail.
class ProcessChooser : public WindowSet {
protected:
    void SetUp() override {
        WindowSet::SetUp();
        // The pids are out of order and notepad.exe appears twice, so a chooser that sorted its
        // entries or merged duplicates would fail the expectations below.
        os.processes.running = {
            {.pid = 8, .exeFile = "C:\\WINDOWS\\EXPLORER.EXE", .baseName = "explorer.exe"},
            {.pid = 30, .exeFile = "C:\\WINDOWS\\NOTEPAD.EXE", .baseName = "notepad.exe"},
            {.pid = 4, .exeFile = "[System Process]"},  // cannot be opened or named
            {.pid = 12, .exeFile = "C:\\WINDOWS\\NOTEPAD.EXE", .baseName = "notepad.exe"},
        };
        start();
    }
    // A failed ASSERT here leaves only this helper, and the calling test carries on with its next
    // line.
    void open() {
        input::chooseMenuItem(Form1->Killprocess1);
        input::click(Form1->BitBtn8);
        ASSERT_TRUE(Form5->visible());
    }
};

TEST_F(ProcessChooser, ListsBaseNamesOnTheNtFamilyInTheSystemsOrder) {
    open();
    // Pid 4 has no base name and drops out; pids 8, 30 and 12 remain in that order.
    EXPECT_EQ(Form5->ListBox1.items(), (std::vector<std::string>{"explorer.exe", "notepad.exe", "notepad.exe"}));
    EXPECT_EQ(Form5->ListBox1.itemIndex(), -1);
    EXPECT_EQ(Form5->Label2.caption(), "-");
}

TEST_F(ProcessChooser, ListsSnapshotPathsOnTheWindowsNinetyFiveFamily) {
    // Set after start() and still effective, because the family is looked at when the list is
    // made.
    os.power.versionPlatform = platform::platformWin32Windows;
    open();
    EXPECT_EQ(Form5->ListBox1.items(),
              (std::vector<std::string>{"C:\\WINDOWS\\EXPLORER.EXE", "C:\\WINDOWS\\NOTEPAD.EXE",
                                        "[System Process]", "C:\\WINDOWS\\NOTEPAD.EXE"}));
    EXPECT_TRUE(os.calls("processes.enumProcesses").empty());
}

TEST_F(ProcessChooser, FailedEnumerationLeavesTheListEmpty) {
    os.processes.enumFails = true;
    open();
    EXPECT_TRUE(Form5->ListBox1.items().empty());
    // The window stays open while the family changes, so the refresh takes the snapshot path and
    // meets that path's own failure.
    os.power.versionPlatform = platform::platformWin32Windows;
    os.processes.snapshotFails = true;
    input::click(Form5->BitBtn2);
    EXPECT_TRUE(Form5->ListBox1.items().empty());
}

TEST_F(ProcessChooser, RefreshAndEveryOpeningListAfresh) {
    open();
    // Removes pid 30, the first notepad.exe; the one still listed afterwards is pid 12.
    os.processes.running.erase(os.processes.running.begin() + 1);
    os.processes.running.push_back({.pid = 40, .exeFile = "calc.exe", .baseName = "calc.exe"});
    input::click(Form5->BitBtn2);
    EXPECT_EQ(Form5->ListBox1.items(), (std::vector<std::string>{"explorer.exe", "notepad.exe", "calc.exe"}));

    Form5->close();
    os.processes.running.pop_back();
    // The kill action is still selected from open(), so the button alone opens the chooser again,
    // and calc.exe must be gone without a refresh.
    input::click(Form1->BitBtn8);
    EXPECT_EQ(Form5->ListBox1.items(), (std::vector<std::string>{"explorer.exe", "notepad.exe"}));
}

TEST_F(ProcessChooser, AClickWithoutSelectionChoosesTheFirstEntry) {
    open();
    input::click(Form5->ListBox1);
    EXPECT_EQ(Form5->ListBox1.itemIndex(), 0);
    EXPECT_EQ(Form5->Label2.caption(), "explorer.exe");
    input::select(Form5->ListBox1, 2);
    EXPECT_EQ(Form5->Label2.caption(), "notepad.exe");
}

TEST_F(ProcessChooser, AClickOnAnEmptyListNamesNothing) {
    os.processes.enumFails = true;
    open();
    input::click(Form5->ListBox1);
    EXPECT_EQ(Form5->Label2.caption(), "-");
    EXPECT_TRUE(tk::headless::messageBoxes().empty());
}

TEST_F(ProcessChooser, OkStoresTheChosenNameWhichTheKillActionUsesAfterARestart) {
    open();
    input::select(Form5->ListBox1, 1);
    input::click(Form5->BitBtn1);
    EXPECT_FALSE(Form5->visible());
    EXPECT_TRUE(Form1->enabled());
    EXPECT_EQ(os.profile.stored(IniFileName, "Options", "LastKillProcc"), "notepad.exe");

    restart();
    EXPECT_EQ(Form5->Label2.caption(), "notepad.exe");
    Form1->Mode(8);
    // The entry picked was pid 30, but only its name is stored, so pid 12 with the same name ends
    // too, in list order.
    EXPECT_EQ(os.processes.terminated, (std::vector<std::uint32_t>{30, 12}));
}

TEST_F(ProcessChooser, TheInitialDashKillsNothing) {
    Form1->Mode(8);
    EXPECT_TRUE(os.processes.terminated.empty());
}

class KillProcess : public WindowSet {
protected:
    // How many processes a kill matched, and how many of them went on.
    static std::pair<int, int> tally(const KillOutcome& outcome) { return {outcome.matched, outcome.refused}; }
    using Tally = std::pair<int, int>;
};

TEST_F(KillProcess, EndsEveryMatchByFileOrPathWithAsciiCaseOnly) {
    const std::vector<fake::FakeProcesses::Process> running = {
        {.pid = 10, .exeFile = "notepad.exe"},
        {.pid = 11, .exeFile = "C:\\WINDOWS\\NOTEPAD.EXE"},
        {.pid = 12, .exeFile = "calc.exe"},
        {.pid = 13, .exeFile = "Блокнот.exe"},
        {.pid = 14, .exeFile = "D:notepad.exe"},
    };
    os.processes.running = running;
    EXPECT_EQ(tally(KillProcessByName("NOTEPAD.EXE")), Tally(3, 0));
    EXPECT_EQ(os.processes.terminated, (std::vector<std::uint32_t>{10, 11, 14}));

    os.processes.running = running;
    os.processes.terminated.clear();
    EXPECT_EQ(tally(KillProcessByName("БЛОКНОТ.exe")), Tally(0, 0));  // only ASCII letters fold
    EXPECT_EQ(tally(KillProcessByName("c:\\windows\\notepad.exe")), Tally(1, 0));
    EXPECT_EQ(tally(KillProcessByName("-")), Tally(0, 0));
    EXPECT_EQ(os.processes.terminated, (std::vector<std::uint32_t>{11}));
}

TEST_F(KillProcess, ALongNameMatchesOnlyTheWholeName) {
    const std::string name(300, 'a');
    os.processes.running = {{.pid = 30, .exeFile = name.substr(0, 260)}, {.pid = 31, .exeFile = "C:\\" + name}};
    EXPECT_EQ(tally(KillProcessByName(name)), Tally(1, 0));
    EXPECT_EQ(os.processes.terminated, (std::vector<std::uint32_t>{31}));
}

// A second copy of the program, listed after this one or before it, is
// ended too: this process goes last.
TEST_F(KillProcess, TheProgramsOwnProcessEndsLastAfterEveryOtherCopy) {
    const std::uint32_t self = os.processes.selfPid;
    const std::vector<std::vector<fake::FakeProcesses::Process>> orders = {
        {{.pid = self, .exeFile = "Morvane.exe"}, {.pid = 70, .exeFile = "Morvane.exe"},
         {.pid = 71, .exeFile = "C:\\Tools\\MORVANE.EXE"}},
        {{.pid = 70, .exeFile = "Morvane.exe"}, {.pid = self, .exeFile = "Morvane.exe"},
         {.pid = 71, .exeFile = "C:\\Tools\\MORVANE.EXE"}},
    };
    for (const auto& running : orders) {
        os.processes.running = running;
        os.processes.terminated.clear();
        EXPECT_THROW(KillProcessByName("morvane.exe"), fake::ProcessEnded);
        EXPECT_EQ(os.processes.terminated, (std::vector<std::uint32_t>{70, 71, self}));
    }
    // Without a match of its own, the process goes on.
    os.processes.running = {{.pid = self, .exeFile = "Morvane.exe"}, {.pid = 72, .exeFile = "notepad.exe"}};
    EXPECT_EQ(tally(KillProcessByName("notepad.exe")), Tally(1, 0));
}

// Every match is tried, whatever the system answered for the ones before;
// the reason kept is that of the first refusal.
TEST_F(KillProcess, EveryRefusalIsCountedWithTheFirstReason) {
    os.processes.running = {{.pid = 20, .exeFile = "a.exe", .terminable = false},
                            {.pid = 21, .exeFile = "a.exe"},
                            {.pid = 22, .exeFile = "a.exe", .terminable = false},
                            {.pid = 23, .exeFile = "a.exe"}};
    os.processes.refusals.then({5, "Access is denied."}).then({6, "The handle is invalid."});
    const KillOutcome outcome = KillProcessByName("a.exe");
    EXPECT_EQ(tally(outcome), Tally(4, 2));
    EXPECT_EQ(outcome.reason.code, 5);
    EXPECT_EQ(outcome.reason.text, "Access is denied.");
    EXPECT_EQ(os.processes.terminated, (std::vector<std::uint32_t>{21, 23}));

    os.processes.snapshotFails = true;
    EXPECT_EQ(tally(KillProcessByName("a.exe")), Tally(0, 0));
}

}  // namespace
