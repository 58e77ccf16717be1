// Process listing, starting and ending through the real calls.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/win32/services.h"

namespace {

// Checks on the live system that this process is listed, that a program started through the shell
// can be found and ended, and that ending an unused identifier is no error. The tests compare
// names without their folders: baseName cuts after the last backslash or colon, and with neither,
// npos + 1 wraps to 0 and keeps the whole text. Starts and ends take time to show, so findByName
// is polled on fresh snapshots.
std::string baseName(const std::string& path) { return path.substr(path.find_last_of("\\:") + 1); }

// The first match wins, whatever its case. A failed snapshot and a missing name both give nothing.
std::optional<std::uint32_t> findByName(platform::Processes& processes, const std::string& name) {
    const auto entries = processes.snapshot();
    if (!entries) return std::nullopt;
    for (const platform::ProcessEntry& e : *entries)
        if (lstrcmpiA(baseName(e.exeFile).c_str(), name.c_str()) == 0) return e.pid;
    return std::nullopt;
}

TEST(PlatformProcesses, OwnProcessIsListedByEveryEnumeration) {
    platform::Services& os = platform::win32::services();
    const std::uint32_t self = os.processes.currentProcessId();
    EXPECT_EQ(self, GetCurrentProcessId());
    const std::string exe = baseName(os.module.exePath());

    const auto entries = os.processes.snapshot();
    ASSERT_TRUE(entries);
    EXPECT_NE(std::find(entries->begin(), entries->end(), platform::ProcessEntry{self, exe}), entries->end());

    const auto pids = os.processes.enumProcesses();
    ASSERT_TRUE(pids);
    EXPECT_NE(std::find(pids->begin(), pids->end(), self), pids->end());
    EXPECT_EQ(os.processes.processBaseName(self), exe);
}

TEST(PlatformProcesses, ShellStartsAProgramThatTerminateEnds) {
    platform::Services& os = platform::win32::services();
    // The program is found by name alone, so one already running could be mistaken for the one
    // started here and ended.
    ASSERT_FALSE(findByName(os.processes, "notepad.exe")) << "a notepad is already running";
    const std::intptr_t started =
        os.shell.shellExecute(0, std::nullopt, "notepad.exe", "", std::nullopt, platform::swShowNormal);
    ASSERT_GT(started, 32);  // above 32 means success

    std::optional<std::uint32_t> pid;
    // Up to 100 looks with 50 ms after each, so about five seconds at most.
    for (int i = 0; i < 100 && !pid; ++i, Sleep(50)) pid = findByName(os.processes, "notepad.exe");
    ASSERT_TRUE(pid) << "notepad never appeared in the snapshot";

    // The result is true for an error, so false means the process was ended.
    EXPECT_FALSE(os.processes.terminate(*pid, 0));
    bool gone = false;
    for (int i = 0; i < 100 && !gone; ++i, Sleep(50)) gone = !findByName(os.processes, "notepad.exe");
    EXPECT_TRUE(gone);
}

// A process that ended between the snapshot and the kill is no refusal: its
// identifier names no process any more.
TEST(PlatformProcesses, AnIdentifierOfNoProcessIsNothingToEnd) {
    platform::Services& os = platform::win32::services();
    const auto entries = os.processes.snapshot();
    ASSERT_TRUE(entries);
    // Windows process identifiers are multiples of four: with 4 and 8 listed, the search stops at
    // 12.
    std::uint32_t unused = 4;
    const auto listed = [&](std::uint32_t pid) {
        return std::any_of(entries->begin(), entries->end(), [&](const platform::ProcessEntry& e) { return e.pid == pid; });
    };
    while (listed(unused)) unused += 4;
    SetLastError(0);
    // The snapshot may be out of date, so the system itself must confirm that the identifier is
    // free; a process that merely denied access would give another code.
    ASSERT_EQ(OpenProcess(PROCESS_TERMINATE, FALSE, unused), nullptr);
    ASSERT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
    const platform::SysError refused = os.processes.terminate(unused, 0);
    EXPECT_FALSE(refused) << refused.code << " " << refused.text;
}

}  // namespace
