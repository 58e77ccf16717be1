// Listing and ending real processes that the test starts.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actions/process_killer.h"
#include "platform/win32/services.h"

namespace {

// A program of the system started by the test, ended and closed at the end
// if it is still running.
class Started {
public:
    explicit Started(const std::wstring& program) {
        wchar_t dir[MAX_PATH];
        GetSystemDirectoryW(dir, MAX_PATH);
        std::wstring commandLine = L"\"" + std::wstring(dir) + L"\\" + program + L"\"";
        STARTUPINFOW si{};
        si.cb = sizeof si;
        if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &info_)) {
            WaitForInputIdle(info_.hProcess, 10000);
        }
    }
    Started(const Started&) = delete;
    ~Started() {
        if (!info_.hProcess) return;
        if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(info_.hProcess, 1);
        CloseHandle(info_.hThread);
        CloseHandle(info_.hProcess);
    }
    bool running() const { return info_.hProcess && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT; }
    bool endsWithin(DWORD ms) const { return info_.hProcess && WaitForSingleObject(info_.hProcess, ms) == WAIT_OBJECT_0; }

private:
    PROCESS_INFORMATION info_{};
};

std::vector<std::string> runningPrograms() {
    std::vector<std::string> list{"stale entry"};
    FillProcessList(list);
    return list;
}

std::ptrdiff_t copiesOf(const std::string& name) {
    const auto list = runningPrograms();
    return std::count_if(list.begin(), list.end(),
                         [&](const std::string& s) { return lstrcmpiA(s.c_str(), name.c_str()) == 0; });
}

// The handles this process has open. Wine's GetProcessHandleCount answers 0,
// so the handle values are tried one by one.
DWORD handleCount() {
    DWORD n = 0, flags = 0;
    for (std::uintptr_t value = 4; value < 0x10000; value += 4)
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) ++n;
    return n;
}

class ProcessKiller : public ::testing::Test {
protected:
    void SetUp() override { platform::install(platform::win32::services()); }
};

TEST_F(ProcessKiller, ListsEveryCopyOfARunningProgramAndEndsThemAll) {
    ASSERT_EQ(copiesOf("notepad.exe"), 0) << "a notepad is already running";
    const Started first(L"notepad.exe"), second(L"notepad.exe");
    ASSERT_TRUE(first.running() && second.running());

    const auto list = runningPrograms();
    EXPECT_EQ(std::count(list.begin(), list.end(), "notepad.exe"), 2);
    EXPECT_EQ(std::count(list.begin(), list.end(), "stale entry"), 0);
    EXPECT_EQ(std::count(list.begin(), list.end(), "morvane_win_tests.exe"), 1);

    const KillOutcome outcome = KillProcessByName("NOTEPAD.EXE");
    EXPECT_EQ(outcome.matched, 2);
    EXPECT_EQ(outcome.refused, 0);
    EXPECT_TRUE(first.endsWithin(5000));
    EXPECT_TRUE(second.endsWithin(5000));
    EXPECT_EQ(copiesOf("notepad.exe"), 0);
    EXPECT_EQ(KillProcessByName("notepad.exe").matched, 0);  // nothing left to match
}

TEST_F(ProcessKiller, ClosesEveryHandleItOpens) {
    const Started program(L"notepad.exe");
    ASSERT_TRUE(program.running());
    runningPrograms();  // the first use loads the system libraries
    KillProcessByName("-");
    const DWORD before = handleCount();
    ASSERT_GT(before, 0u);
    for (int i = 0; i < 100; ++i) {
        runningPrograms();
        KillProcessByName("no such program.exe");
    }
    const KillOutcome outcome = KillProcessByName("notepad.exe");  // opens the process to end it
    EXPECT_EQ(outcome.matched, 1);
    EXPECT_EQ(outcome.refused, 0);
    EXPECT_TRUE(program.endsWithin(5000));
    EXPECT_EQ(handleCount(), before);
    HANDLE leaked = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, GetCurrentProcessId());
    EXPECT_EQ(handleCount(), before + 1);  // the count sees one handle more
    CloseHandle(leaked);
}

}  // namespace
