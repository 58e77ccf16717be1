// What each action code asks of the system.
#include <functional>
#include <optional>
#include <ostream>

#include "base/error.h"

#include "native/window_set_fixture.h"

namespace {

using tk::input;
using tk::MessageKind;
using Exit = fake::FakePower::ExitRequest;
using Suspend = fake::FakePower::SuspendRequest;
using Execution = fake::FakeShell::Execution;

// Runs actions against a fake system and checks the requests it recorded and the message boxes
// shown. The tests on this fixture call Form1->Mode() with a code directly, without any wait.
// Those on Refusal go through the window instead: they set the boxes, click BitBtn6, advance the
// headless clock until the action falls due, then look at the box and at whether the program is
// idle. Refusals are queued in the fakes with then() before the action runs, and each serves one
// request.
class Executor : public WindowSet {
protected:
    void SetUp() override {
        WindowSet::SetUp();
        // Setting up the windows may itself call the system; with the log cleared after it, a test
        // that expects no calls at all sees only what its own codes did.
        os.log.clear();
    }
    // A process's token as it starts, and no request made yet.
    void forget() {
        // One fake serves all the cases of a test. A privilege left enabled by one case would make
        // the next request count as privileged even if its own attempt to enable it had failed.
        os.power.enabledPrivileges.clear();
        os.power.exitRequests.clear();
        os.power.suspendRequests.clear();
        os.shell.executions.clear();
    }
};

// Each case lists all three kinds of request, an empty list meaning none, so a code that makes its
// own request and another one besides fails too. Comparing whole lists also catches a request made
// twice.
TEST_F(Executor, EachCodeMakesItsOneRequest) {
    using namespace platform;
    // The request expected with the task editor's fields as they start out: parameters are left at
    // their default, and the owner is the main form's window.
    const Execution task{.owner = Form1->handle(), .file = "cmd.exe", .showCommand = swShowNormal};
    const struct {
        std::uint16_t code;
        std::vector<Exit> exits;
        std::vector<Suspend> suspends;
        std::vector<Execution> executions;
    } cases[] = {
        {1, {{ewxShutdown | ewxForce, 0, true}}, {}, {}},
        {2, {{ewxShutdown | ewxPowerOff, 0, true}}, {}, {}},
        {3, {{ewxReboot | ewxForce, 0, true}}, {}, {}},
        {4, {{ewxLogoff | ewxForce, 0, true}}, {}, {}},
        {5, {}, {{true, true, false}}, {}},
        {6, {}, {{false, true, false}}, {}},
        {7, {}, {}, {task}},
    };
    // Something the kill action would end, had it run (wake-on-LAN would send
    // to the dialog's default address).
    os.processes.running = {{.pid = 30, .exeFile = "notepad.exe"}};
    // This label holds the name that the kill action looks for, so the process above would match
    // if a code strayed into that action.
    Form5->Label2.setCaption("notepad.exe");
    for (const auto& c : cases) {
        forget();
        Form1->Mode(c.code);
        EXPECT_EQ(os.power.exitRequests, c.exits) << c.code;
        EXPECT_EQ(os.power.suspendRequests, c.suspends) << c.code;
        EXPECT_EQ(os.shell.executions, c.executions) << c.code;
        EXPECT_EQ(os.power.openTokens, 0) << c.code;  // the token is closed again
    }
    // forget() does not clear these lists, so one check after the loop covers all the codes.
    EXPECT_TRUE(os.processes.terminated.empty());
    EXPECT_TRUE(os.udp.sent.empty());
    EXPECT_TRUE(tk::headless::messageBoxes().empty());
}

TEST_F(Executor, ThePowerOffCodesAskWithoutThePrivilegeWhereItCannotBeHad) {
    // The Windows 95 family has no privileges; a failed step on the NT
    // family leaves the privilege off; the request is made all the same.
    const struct {
        const char* what;
        std::function<void(fake::FakePower&)> arrange;
        std::uint16_t code;
        // Written as numbers, apart from the constants used in the test above: 5 is shutdown 1
        // with force 4, 9 is shutdown 1 with power-off 8, and 4 is force alone, since log-off is
        // 0.
        std::uint32_t flags;
    } cases[] = {
        {"Windows 95 family",
         [](fake::FakePower& power) { power.versionPlatform = platform::platformWin32Windows; }, 1, 5},
        {"unknown privilege", [](fake::FakePower& power) { power.luid.then(std::nullopt); }, 1, 5},
        {"token does not open", [](fake::FakePower& power) { power.tokenOpens.then(false); }, 4, 4},
        {"adjustment refused", [](fake::FakePower& power) { power.adjusts.then(false); }, 2, 9},
    };
    for (const auto& c : cases) {
        forget();
        // The first case switches the fake to the Windows 95 family and forget() leaves that
        // alone, so it is set back before each case arranges its own failure.
        os.power.versionPlatform = platform::platformWin32Nt;
        c.arrange(os.power);
        Form1->Mode(c.code);
        // The last field is false because the privilege was not held when the request came. The
        // flags are the same as with it, so a failed step changes nothing in what is asked.
        EXPECT_EQ(os.power.exitRequests, (std::vector<Exit>{{c.flags, 0, false}})) << c.what;
        EXPECT_EQ(os.power.openTokens, 0) << c.what;
    }
}

// The adjustment reads back the privilege's previous state, which the system
// allows only with a token opened to query as well as to adjust.
TEST_F(Executor, TheTokenIsOpenedToAdjustAndToQuery) {
    // The family with privileges has to be set, as the token matters only there.
    os.power.versionPlatform = platform::platformWin32Nt;
    for (const int code : {1, 2, 3, 4}) {
        // Cleared for each code, so the expected list holds a single call; opening the token twice
        // would fail as well.
        os.log.clear();
        Form1->Mode(std::uint16_t(code));
        // The log keeps the access mask as a decimal number: adjust is 32 and query is 8 in Win32,
        // so the text ends in (40).
        EXPECT_EQ(os.calls("power.openProcessToken"),
                  std::vector<std::string>{"power.openProcessToken(" +
                                           std::to_string(platform::tokenAdjustPrivileges | platform::tokenQuery) +
                                           ")"})
            << code;
    }
}

TEST_F(Executor, TaskUsesTheEditorsFieldsAsTheyAreNow) {
    // An empty file name is not filtered out: the request is still made and carries the empty name
    // as it stands.
    Form3->Edit1.setText("");
    Form3->Edit2.setText("/c echo hi");
    Form1->Mode(7);
    // An ASSERT, because the lines below index the first request.
    ASSERT_EQ(os.shell.executions.size(), 1u);
    EXPECT_EQ(os.shell.executions[0].file, "");
    EXPECT_EQ(os.shell.executions[0].parameters, "/c echo hi");
}

// Changes the text between two runs, so the second box proves that it is read when the action
// runs. Boxes pile up in one list, hence the check for two.
TEST_F(Executor, TextCodeShowsTheOptionsTextEvenWhenEmpty) {
    Form2->Edit1.setText("Tea time");
    Form1->Mode(9);
    Form2->Edit1.setText("");
    Form1->Mode(9);
    const auto& boxes = tk::headless::messageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Tea time");
    EXPECT_EQ(boxes[0].kind, tk::MessageKind::Information);
    EXPECT_EQ(boxes[1].text, "");
    EXPECT_TRUE(os.power.exitRequests.empty());
    EXPECT_TRUE(os.shell.executions.empty());
}

// A message box as the test expects it.
struct Box {
    std::string text;
    MessageKind kind;
    // Needed to compare an optional Box with EXPECT_EQ; two empty optionals are equal, which is
    // how "no box" is expected.
    bool operator==(const Box&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when it prints a failed comparison; without
// it a Box would appear as raw bytes. Any kind but Error is printed as information.
void PrintTo(const Box& box, std::ostream* out) {
    *out << '"' << box.text << "\" (" << (box.kind == MessageKind::Error ? "error" : "information") << ")";
}

// When the moment comes and the system refuses, the user is told as of any
// refused call: the error box with the action's name and the system's
// reason. The program is idle afterwards, ready to start again.
class Refusal : public WindowSet {
protected:
    void SetUp() override {
        WindowSet::SetUp();
        start();
    }
    // The numbers are item indexes, which equal the hour, minute and second they stand for.
    // Program.ModeWork decides whether they mean a duration (1) or a time of day (0); callers that
    // change it call UpDateCombos() first.
    void setBoxes(int h, int m, int s) {
        input::select(Form1->ComboBox1, h);
        input::select(Form1->ComboBox2, m);
        input::select(Form1->ComboBox3, s);
    }
    // All four signs must agree, so a program that stopped its timer but kept the cancel caption
    // or the old status does not count as idle. The captions are compared in the language set at
    // the time of the call.
    bool idle() const {
        return !Form1->Timer1.enabled() && Form1->wait().kind() == nullptr &&
               Form1->BitBtn5.caption() == Program.Lang[Text::ModeButton] &&
               Form1->Label2.caption() == Program.Lang[Text::Waiting];
    }
};

TEST_F(Refusal, ARefusedActionIsReportedAndLeavesTheProgramIdle) {
    using namespace platform;
    using Running = std::vector<fake::FakeProcesses::Process>;
    const SysError denied{errorAccessDenied, "Access is denied."};
    const SysError notHeld{1314, "A required privilege is not held by the client."};
    // Three processes match "a.exe": the path and the upper case of the second do not keep it from
    // matching. It ends, the two others stay, and b.exe is no match, hence the 2 in the message.
    const Running threeOfWhichTwoStay = {{.pid = 20, .exeFile = "a.exe", .terminable = false},
                                         {.pid = 21, .exeFile = "C:\\Tools\\A.EXE"},
                                         {.pid = 22, .exeFile = "a.exe", .terminable = false},
                                         {.pid = 23, .exeFile = "b.exe"}};
    const Running twoThatStay = {{.pid = 20, .exeFile = "a.exe", .terminable = false},
                                 {.pid = 21, .exeFile = "a.exe", .terminable = false}};
    const Running twoThatEnd = {{.pid = 20, .exeFile = "a.exe"}, {.pid = 21, .exeFile = "a.exe"}};
    // A single match that stays means that nothing was ended, so this is the full refusal with the
    // system's reason and not a count of 1. With two matches and one ended, the count is given
    // instead.
    const Running oneThatStays = {{.pid = 20, .exeFile = "a.exe", .terminable = false}};
    const Running twoOfWhichOneStays = {{.pid = 20, .exeFile = "a.exe"},
                                        {.pid = 21, .exeFile = "a.exe", .terminable = false}};
    // Each row runs as a full wait in a program of its own. A row without a box checks the
    // opposite case: an action that succeeds, or a kill that matches nothing, must stay silent.
    const struct {
        const char* what;
        std::uint16_t code;
        std::function<void(fake::FakePlatform&)> arrange;
        std::optional<Box> box;  // nullopt: none
        bool clock = false;      // the wait is for a time of day
        bool russian = false;
    } rows[] = {
        {"forced turn-off refused", 1, [&](fake::FakePlatform& f) { f.power.exitErrors.then(notHeld); },
         Box{"Turn Off (agressive mode): A required privilege is not held by the client.", MessageKind::Error}},
        {"turn-off refused at a time of day", 2, [&](fake::FakePlatform& f) { f.power.exitErrors.then(denied); },
         Box{"Turn Off: Access is denied.", MessageKind::Error}, true},
        {"restart refused", 3,
         [](fake::FakePlatform& f) { f.power.exitErrors.then({1115, "A system shutdown is in progress."}); },
         Box{"Restart: A system shutdown is in progress.", MessageKind::Error}},
        // The adjustment goes through without the privilege; the system's
        // refusal of the request says so.
        {"log-off without the privilege", 4,
         [&](fake::FakePlatform& f) {
             f.power.adjusts.then(false);
             f.power.exitErrors.then(notHeld);
         },
         Box{"Log Off: A required privilege is not held by the client.", MessageKind::Error}},
        {"hibernation refused", 5,
         [](fake::FakePlatform& f) { f.power.suspendErrors.then({50, "The request is not supported."}); },
         Box{"Hibernate: The request is not supported.", MessageKind::Error}},
        {"suspension refused without a text", 6, [](fake::FakePlatform& f) { f.power.suspendErrors.then({1, ""}); },
         Box{"Suspend (error 1)", MessageKind::Error}, true},
        {"no SetSuspendState", 6,
         [](fake::FakePlatform& f) { f.power.suspendErrors.then({platform::errorProcNotFound, ""}); },
         Box{"Suspend (error 127)", MessageKind::Error}},
        {"kill partly refused", 8, [&](fake::FakePlatform& f) { f.processes.running = threeOfWhichTwoStay; },
         Box{"Could not end 2 of the processes.", MessageKind::Information}},
        {"kill all refused", 8, [&](fake::FakePlatform& f) { f.processes.running = twoThatStay; },
         Box{"Kill process: Access is denied.", MessageKind::Error}, true},
        {"kill of the only match refused", 8, [&](fake::FakePlatform& f) { f.processes.running = oneThatStays; },
         Box{"Kill process: Access is denied.", MessageKind::Error}},
        {"kill one of two refused", 8, [&](fake::FakePlatform& f) { f.processes.running = twoOfWhichOneStays; },
         Box{"Could not end 1 of the processes.", MessageKind::Information}},
        {"kill nothing matched", 8,
         [](fake::FakePlatform& f) { f.processes.running = {{.pid = 23, .exeFile = "b.exe"}}; }, std::nullopt},
        {"kill all ended", 8, [&](fake::FakePlatform& f) { f.processes.running = twoThatEnd; }, std::nullopt},
        {"turn-off accepted", 1, [](fake::FakePlatform&) {}, std::nullopt},
        {"hibernation accepted", 5, [](fake::FakePlatform&) {}, std::nullopt, true},
        {"Russian: turn-off refused", 2,
         [](fake::FakePlatform& f) { f.power.exitErrors.then({5, "Отказано в доступе."}); },
         Box{"Выключить: Отказано в доступе.", MessageKind::Error}, false, true},
        {"Russian: kill partly refused", 8, [&](fake::FakePlatform& f) { f.processes.running = threeOfWhichTwoStay; },
         Box{"Не удалось завершить процессов: 2.", MessageKind::Information}, false, true},
    };
    for (const auto& row : rows) {
        restart();  // a new process for each row
        Program.Lang = TableOf(row.russian ? LangRussian : LangEnglish);
        Program.SelectedMode = row.code;
        Form5->Label2.setCaption("a.exe");
        row.arrange(os);
        // Boxes are counted from here, so those of earlier rows do not matter.
        const std::size_t before = tk::headless::messageBoxes().size();
        Program.ModeWork = row.clock ? 0 : 1;
        Form1->UpDateCombos(Program.ModeWork);
        if (row.clock) {
            // Two seconds before the chosen 15:00:00, so that this wait is as long as the
            // countdown of two seconds in the other branch and the same advance ends both.
            os.clock.setLocalTime(2024, 1, 5, 14, 59, 58);
            setBoxes(15, 0, 0);
        } else {
            setBoxes(0, 0, 2);
        }
        input::click(Form1->BitBtn6);
        // Makes sure that the click began a wait; a start can also act at once, and then the
        // advance below would test nothing.
        ASSERT_TRUE(Form1->Timer1.enabled()) << row.what;
        // Half a second past the two that the wait lasts, in milliseconds.
        tk::headless::advance(2500);

        const auto& boxes = tk::headless::messageBoxes();
        std::optional<Box> shown;
        // Without a new box, shown stays empty; the last box in the list would belong to an
        // earlier row.
        if (boxes.size() > before) shown = Box{boxes.back().text, boxes.back().kind};
        EXPECT_EQ(boxes.size() - before, row.box ? 1u : 0u) << row.what;
        EXPECT_EQ(shown, row.box) << row.what;
        EXPECT_TRUE(idle()) << row.what;
        // The request to keep the computer awake has to be given back even when the action failed,
        // or it would outlast the wait.
        EXPECT_FALSE(Program.Awake.holds(StayAwake::Waiting)) << row.what;

        // Ready to start again: the next start waits as any start does.
        Program.ModeWork = 1;
        Form1->UpDateCombos(1);
        // One minute, long enough that the new wait is still running when it is checked and then
        // cancelled.
        setBoxes(0, 1, 0);
        input::click(Form1->BitBtn6);
        EXPECT_TRUE(Form1->Timer1.enabled()) << row.what;
        // BitBtn5 has two roles: during a wait it reads Cancel and ends the wait, otherwise it is
        // the mode button. That is why the click below leads back to idle.
        EXPECT_EQ(Form1->BitBtn5.caption(), Program.Lang[Text::Cancel]) << row.what;
        // Kinds of wait are told apart by address, and idle() expects a null one.
        EXPECT_EQ(Form1->wait().kind(), &CountdownWait) << row.what;
        input::click(Form1->BitBtn5);
        EXPECT_TRUE(idle()) << row.what;
    }
}

// A start that acts at once reports a refusal the same way.
TEST_F(Refusal, AStartThatActsAtOnceReportsTheRefusal) {
    // The boxes are not touched, and as the program starts out they leave nothing to wait for, so
    // the click itself runs the action.
    Program.Lang = TableOf(LangEnglish);
    Program.SelectedMode = 1;
    os.power.exitErrors.then({platform::errorAccessDenied, "Access is denied."});
    input::click(Form1->BitBtn6);
    ASSERT_EQ(tk::headless::messageBoxes().size(), 1u);
    EXPECT_EQ(tk::headless::messageBoxes()[0].text, "Turn Off (agressive mode): Access is denied.");
    EXPECT_EQ(tk::headless::messageBoxes()[0].kind, tk::MessageKind::Error);
    EXPECT_TRUE(idle());
    input::click(Form1->BitBtn6);  // and once more, now accepted
    // The refused request is recorded too, so the second click makes two, while the number of
    // boxes stays at one.
    EXPECT_EQ(os.power.exitRequests.size(), 2u);
    EXPECT_EQ(tk::headless::messageBoxes().size(), 1u);
}

// The computer may still sleep during the wait: no box stops the wait, the
// status line's hint says so while the wait runs, and only then.
TEST_F(Refusal, ARefusedRequestToStayAwakeShowsInTheHintAlone) {
    Program.Lang = TableOf(LangEnglish);
    Program.SelectedMode = 9;
    // A carriage return separates the lines of the hint, so the note becomes a line of its own
    // below the time left.
    const std::string note = "\rThe computer may fall asleep before then.";
    os.power.executionStateTaken.then(false);
    setBoxes(0, 0, 5);
    input::click(Form1->BitBtn6);
    EXPECT_EQ(Form1->Label2.hint(), "5 sec.\r~ 00 min.\r~ 00 hour(s)\r~ 00 day(s)" + note);
    tk::headless::advance(1000);
    // The hint is rewritten as the seconds pass, so the note has to survive that and not only show
    // at the start.
    EXPECT_EQ(Form1->Label2.hint(), "4 sec.\r~ 00 min.\r~ 00 hour(s)\r~ 00 day(s)" + note);
    EXPECT_TRUE(tk::headless::messageBoxes().empty());
    input::click(Form1->BitBtn5);
    EXPECT_EQ(Form1->Label2.hint(), "waiting...");

    // A wait for a time of day, in Russian; the next request is taken.
    Program.Lang = TableOf(LangRussian);
    Program.ModeWork = 0;
    Form1->UpDateCombos(0);
    // Ten seconds before the chosen time. For this kind of wait the hint shows the clock's present
    // time, 14:59:50, and not the target.
    os.clock.setLocalTime(2024, 1, 5, 14, 59, 50);
    setBoxes(15, 0, 0);
    os.power.executionStateTaken.then(false);
    input::click(Form1->BitBtn6);
    EXPECT_EQ(Form1->Label2.hint(), " 14:59:50\rКомпьютер может уснуть раньше.");
    input::click(Form1->BitBtn5);
    // Only one refusal was queued and the start before used it up, so this request is taken. The
    // note must then be gone, which shows that it belongs to one wait and is not remembered.
    input::click(Form1->BitBtn6);
    EXPECT_EQ(Form1->Label2.hint(), " 14:59:50");
    EXPECT_EQ(os.power.executionState, platform::esContinuous | platform::esSystemRequired);
    EXPECT_TRUE(tk::headless::messageBoxes().empty());
}

TEST_F(Executor, AlarmCodeZeroAndCodesAboveElevenDoNothing) {
    // Takes in both ends of the 16-bit code, 0 and 65535, and 12, the first one above the known
    // codes. The log was emptied in SetUp(), so it must still be empty after all four.
    for (int code : {11, 0, 12, 65535}) Form1->Mode(std::uint16_t(code));
    EXPECT_TRUE(os.calls().empty());
    EXPECT_TRUE(tk::headless::messageBoxes().empty());
}

}  // namespace
