// What each action code asks of the system.
#include <functional>

#include "native/window_set_fixture.h"

namespace {

using Exit = fake::FakePower::ExitRequest;
using Suspend = fake::FakePower::SuspendRequest;
using Execution = fake::FakeShell::Execution;

// Fixture for running an action through Form1->Mode and comparing what the fake system recorded.
// Tests that try several codes in a loop call forget() between them, so each comparison sees one
// code's requests.
class Executor : public WindowSet {
protected:
    void SetUp() override {
        WindowSet::SetUp();
        // Cleared after the base set-up, so that what the start logged is not taken for the work
        // of an action.
        os.log.clear();
    }
    // A process's token as it starts, and no request made yet.
    void forget() {
        // The last field of an exit request differs with the privilege, so one left enabled by an
        // earlier case would change what the next case records.
        os.power.enabledPrivileges.clear();
        os.power.exitRequests.clear();
        os.power.suspendRequests.clear();
        os.shell.executions.clear();
    }
    static constexpr platform::ProcAddress suspendEntry = 0x7100;  // the fake's address of every export
};

TEST_F(Executor, EachCodeMakesItsOneRequest) {
    using namespace platform;
    // Built inside the test because the owner is the handle of the live form. The parameters stay
    // at their default here.
    const Execution task{.owner = Form1->handle(), .file = "cmd.exe", .showCommand = swShowNormal};
    // Each row gives all three lists, so a code that makes its own request and a second one of
    // another kind fails as well. Codes 5 and 6 share one entry point and differ in the first
    // flag: true hibernates, false suspends.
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
        {5, {}, {{suspendEntry, true, true, false}}, {}},
        {6, {}, {{suspendEntry, false, true, false}}, {}},
        {7, {}, {}, {task}},
    };
    // Something the kill action would end, had it run (wake-on-LAN would send
    // to the dialog's default address).
    os.processes.running = {{.pid = 30, .exeFile = "notepad.exe"}};
    Form5->Label2.setCaption("notepad.exe");
    for (const auto& c : cases) {
        forget();
        Form1->Mode(c.code);
        EXPECT_EQ(os.power.exitRequests, c.exits) << c.code;
        EXPECT_EQ(os.power.suspendRequests, c.suspends) << c.code;
        EXPECT_EQ(os.shell.executions, c.executions) << c.code;
        EXPECT_EQ(os.power.openTokens, 0) << c.code;  // the token is closed again
    }
    // Checked once after the loop, as forget() leaves these records alone: none of the seven codes
    // may have touched them.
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
        // The same flags as with the privilege, written as numbers: 5 is shutdown 1 + force 4, 4
        // is logoff 0 + force 4, and 9 is shutdown 1 + power off 8.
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
        // Reset before arrange runs: the first case switches the platform, and the later ones
        // would otherwise stay on the Windows 95 family and never reach the step they make fail.
        os.power.versionPlatform = platform::platformWin32Nt;
        c.arrange(os.power);
        Form1->Mode(c.code);
        EXPECT_EQ(os.power.exitRequests, (std::vector<Exit>{{c.flags, 0, false}})) << c.what;
        EXPECT_EQ(os.power.openTokens, 0) << c.what;
    }
}

TEST_F(Executor, SuspendEntryIsLookedUpAgainAfterAFailedLookupAndThenKept) {
    // Fails the next lookup only; the one made by Mode(6) below succeeds again.
    os.module.procs.then(0);
    Form1->Mode(5);
    EXPECT_TRUE(os.power.suspendRequests.empty());
    // Zero means not found yet, so a failed lookup leaves the next action free to try again.
    EXPECT_EQ(Program.SetSuspendStateEntry, 0u);

    Form1->Mode(6);
    // Set only after Mode(6) has found the entry; any earlier and there would be nothing to keep.
    os.module.procs.fallback = 0;  // a lookup from now on would fail: the found entry is used
    Form1->Mode(5);
    EXPECT_EQ(os.power.suspendRequests,
              (std::vector<Suspend>{{suspendEntry, false, true, false}, {suspendEntry, true, true, false}}));
}

TEST_F(Executor, LibraryAlreadyLoadedIsNotLoadedAgain) {
    // The module is reported as present for one query. The later queries find none, so those
    // libraries have to be loaded.
    os.module.loaded.then(0x6000);
    EXPECT_EQ(GetLibraryProc("POWRPROF.dll", "SetSuspendState"), 0x7100u);
    EXPECT_TRUE(os.module.loadedByProgram.empty());

    EXPECT_EQ(GetLibraryProc("OTHER.dll", "Anything"), 0x7100u);
    EXPECT_EQ(os.module.loadedByProgram, std::vector<std::string>{"OTHER.dll"});
    // A library that cannot be loaded gives 0, the same answer as a missing export.
    os.module.loads.then(0);
    EXPECT_EQ(GetLibraryProc("MISSING.dll", "Anything"), 0u);
}

TEST_F(Executor, TaskUsesTheEditorsFieldsAsTheyAreNow) {
    // An empty file name is handed to the shell as it stands; the action still makes its request.
    Form3->Edit1.setText("");
    Form3->Edit2.setText("/c echo hi");
    Form1->Mode(7);
    ASSERT_EQ(os.shell.executions.size(), 1u);
    EXPECT_EQ(os.shell.executions[0].file, "");
    EXPECT_EQ(os.shell.executions[0].parameters, "/c echo hi");
}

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

TEST_F(Executor, AlarmCodeZeroAndCodesAboveElevenDoNothing) {
    // 65535 is the largest code the 16-bit parameter can hold.
    for (int code : {11, 0, 12, 65535}) Form1->Mode(std::uint16_t(code));
    // Stricter than checking single request lists, as no recorded system call of any kind is
    // allowed.
    EXPECT_TRUE(os.calls().empty());
    EXPECT_TRUE(tk::headless::messageBoxes().empty());
}

}  // namespace
