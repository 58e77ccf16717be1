// What each action code asks of the system.
#include "native/window_set_fixture.h"

namespace {

class Executor : public WindowSet {
protected:
    void SetUp() override {
        WindowSet::SetUp();
        os.log.clear();
    }
    // The calls that act, without the lookups around them.
    std::vector<std::string> actions() const {
        std::vector<std::string> out;
        for (const auto& c : os.calls()) {
            if (c.starts_with("power.exitWindowsEx") || c.starts_with("power.callSetSuspendState") ||
                c.starts_with("shell.") || c.starts_with("processes.terminate") || c.starts_with("udp.sendTo"))
                out.push_back(c);
        }
        return out;
    }
};

TEST_F(Executor, EachCodeMakesItsOneCall) {
    const std::string window = std::to_string(Form1->handle());
    const std::string entry = std::to_string(os.module.procs.fallback);  // SetSuspendState
    const std::pair<std::uint16_t, std::string> cases[] = {
        {1, "power.exitWindowsEx(5, 0)"},
        {2, "power.exitWindowsEx(9, 0)"},
        {3, "power.exitWindowsEx(6, 0)"},
        {4, "power.exitWindowsEx(4, 0)"},
        {5, "power.callSetSuspendState(" + entry + ", true, true, false)"},
        {6, "power.callSetSuspendState(" + entry + ", false, true, false)"},
        {7, "shell.shellExecute(" + window + ", null, \"cmd.exe\", \"\", null, 1)"},
    };
    for (const auto& [code, call] : cases) {
        os.log.clear();
        Form1->Mode(code);
        EXPECT_EQ(actions(), std::vector<std::string>{call}) << code;
    }
    EXPECT_TRUE(tk::headless::messageBoxes().empty());
}

TEST_F(Executor, PowerOffCodesEnableTheShutdownPrivilegeFirst) {
    Form1->Mode(2);
    const auto calls = os.calls("power.");
    auto first = [&](std::string_view call) {
        return std::find_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.starts_with(call); }) -
               calls.begin();
    };
    const auto exit = first("power.exitWindowsEx(9, 0)");
    ASSERT_LT(std::size_t(exit), calls.size());
    const auto enable = first("power.adjustTokenPrivileges(");
    ASSERT_LT(enable, exit);
    EXPECT_LT(first("power.lookupPrivilegeValue(\"SeShutdownPrivilege\")"), enable);
    EXPECT_TRUE(calls[std::size_t(enable)].ends_with(", 2)")) << calls[std::size_t(enable)];  // SE_PRIVILEGE_ENABLED
}

TEST_F(Executor, WindowsNinetyFiveFamilyOpensNoToken) {
    os.power.versionPlatform = platform::platformWin32Windows;
    Form1->Mode(1);
    EXPECT_EQ(os.calls("power."), (std::vector<std::string>{"power.platformId()", "power.exitWindowsEx(5, 0)"}));
}

TEST_F(Executor, FailedPrivilegeStepsStillAskToTurnOff) {
    os.power.luid.then(std::nullopt);
    Form1->Mode(1);
    EXPECT_TRUE(os.calls("power.adjustTokenPrivileges").empty());
    EXPECT_EQ(actions(), std::vector<std::string>{"power.exitWindowsEx(5, 0)"});

    os.log.clear();
    os.power.tokenOpens.then(false);
    Form1->Mode(4);
    EXPECT_TRUE(os.calls("power.lookupPrivilegeValue").empty());
    EXPECT_EQ(actions(), std::vector<std::string>{"power.exitWindowsEx(4, 0)"});
}

TEST_F(Executor, SuspendEntryIsLookedUpAgainAfterAFailedLookupAndThenKept) {
    os.module.procs.then(0);
    Form1->Mode(5);
    EXPECT_TRUE(actions().empty());
    EXPECT_EQ(SetSuspendStateEntry, 0u);

    Form1->Mode(6);
    Form1->Mode(5);
    EXPECT_EQ(os.calls("module.procAddress").size(), 2u);
    EXPECT_EQ(actions(), (std::vector<std::string>{"power.callSetSuspendState(28928, false, true, false)",
                                                   "power.callSetSuspendState(28928, true, true, false)"}));
}

TEST_F(Executor, LibraryAlreadyLoadedIsNotLoadedAgain) {
    os.module.loaded.then(0x6000);
    EXPECT_EQ(GetLibraryProc("POWRPROF.dll", "SetSuspendState"), 0x7100u);
    EXPECT_EQ(os.calls("module."), (std::vector<std::string>{"module.moduleHandle(\"POWRPROF.dll\")",
                                                             "module.procAddress(24576, \"SetSuspendState\")"}));
    os.module.loads.then(0);
    EXPECT_EQ(GetLibraryProc("MISSING.dll", "Anything"), 0u);
}

TEST_F(Executor, TaskUsesTheEditorsFieldsAsTheyAreNow) {
    Form3->Edit1.setText("");
    Form3->Edit2.setText("/c echo hi");
    Form1->Mode(7);
    ASSERT_EQ(os.calls("shell.").size(), 1u);
    EXPECT_NE(os.calls("shell.")[0].find("null, \"\", \"/c echo hi\", null, 1)"), std::string::npos);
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
    EXPECT_TRUE(actions().empty());
}

TEST_F(Executor, AlarmCodeZeroAndCodesAboveElevenDoNothing) {
    for (int code : {11, 0, 12, 65535}) Form1->Mode(std::uint16_t(code));
    EXPECT_TRUE(os.calls().empty());
    EXPECT_TRUE(tk::headless::messageBoxes().empty());
}

}  // namespace
