// The Windows test program's start. Besides GoogleTest's own flags it takes
//   --windows-7  the program finds none of the functions Windows 7 lacks
//                (base::win32::systemFunction answers null), and its loader
//                is refused the system-folder search flag, as there without
//                the loader update;
//   --dpi=N      the tests run at N dots per inch: the program sets the
//                user's display scaling (HKCU\Control Panel\Desktop,
//                LogPixels), runs itself again with the same command line,
//                and puts the old value back. Wine reads the value when a
//                process starts (Windows only at the next sign-in), so this
//                is for the test tier under Wine.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/win32/library.h"
#include "win/test_run.h"

namespace testrun {

namespace {

// A lookup added for another function newer than Windows 7 belongs here.
constexpr SystemFunction kNewerThanWindows7[] = {
    {L"user32.dll", "GetDpiForWindow"},                       // Windows 10 1607
    {L"user32.dll", "GetDpiForSystem"},                       // Windows 10 1607
    {L"user32.dll", "AdjustWindowRectExForDpi"},              // Windows 10 1607
    {L"kernelbase.dll", "QueryUnbiasedInterruptTimePrecise"}, // Windows 10
    {L"kernelbase.dll", "QueryInterruptTimePrecise"},         // Windows 10
    {L"kernel32.dll", "GetSystemTimePreciseAsFileTime"},      // Windows 8
};

bool refusing = false;
unsigned requestedDpi = 0;

// Set for the second start of --dpi, which runs the tests.
constexpr wchar_t kDpiSet[] = L"MORVANE_TESTS_DPI_SET";
constexpr wchar_t kDesktop[] = L"Control Panel\\Desktop";
constexpr wchar_t kLogPixels[] = L"LogPixels";

struct HandleCloser {
    void operator()(HANDLE h) const { CloseHandle(h); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

std::optional<DWORD> logPixels() {
    DWORD value = 0, size = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, kDesktop, kLogPixels, RRF_RT_REG_DWORD, nullptr, &value, &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

bool setLogPixels(std::optional<DWORD> value) {
    if (!value) {
        const LSTATUS s = RegDeleteKeyValueW(HKEY_CURRENT_USER, kDesktop, kLogPixels);
        return s == ERROR_SUCCESS || s == ERROR_FILE_NOT_FOUND;
    }
    return RegSetKeyValueW(HKEY_CURRENT_USER, kDesktop, kLogPixels, REG_DWORD, &*value, sizeof *value) ==
           ERROR_SUCCESS;
}

// The tests in a second process of this program, started at the display
// scaling asked for; its exit code is the run's.
int runAtDpi(unsigned dpi) {
    const std::optional<DWORD> saved = logPixels();
    if (!setLogPixels(dpi)) {
        std::fprintf(stderr, "cannot set the display scaling to %u dpi\n", dpi);
        return 1;
    }
    SetEnvironmentVariableW(kDpiSet, L"1");
    std::wstring commandLine = GetCommandLineW();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    DWORD code = 1;
    // The standard handles are inherited: the second process writes the
    // output the first one would have written.
    if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &started)) {
        const Handle process(started.hProcess), thread(started.hThread);
        WaitForSingleObject(process.get(), INFINITE);
        GetExitCodeProcess(process.get(), &code);
    } else {
        std::fprintf(stderr, "cannot start the tests again: error %lu\n", GetLastError());
    }
    if (!setLogPixels(saved)) std::fprintf(stderr, "cannot put the display scaling back\n");
    return int(code);
}

}  // namespace

std::span<const SystemFunction> newerThanWindows7() { return kNewerThanWindows7; }
bool windows7() { return refusing; }
unsigned dpi() { return requestedDpi; }

}  // namespace testrun

int main(int argc, char** argv) {
    // Takes GoogleTest's flags out of argv.
    testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--windows-7") {
            testrun::refusing = true;
        } else if (arg.starts_with("--dpi=") && std::atoi(argv[i] + 6) > 0) {
            testrun::requestedDpi = unsigned(std::atoi(argv[i] + 6));
        } else {
            std::fprintf(stderr, "unknown argument %s (besides GoogleTest's: --windows-7, --dpi=N)\n", argv[i]);
            return 2;
        }
    }
    if (testrun::refusing) {
        static std::vector<const char*> names;
        for (const auto& f : testrun::kNewerThanWindows7) names.push_back(f.name);
        if (!base::win32::refuseSystemFunctions(names) || !base::win32::refuseSystemFolderSearch()) {
            std::fprintf(stderr, "--windows-7 came too late: functions were looked up before main\n");
            return 2;
        }
    }
    if (testrun::requestedDpi && GetEnvironmentVariableW(testrun::kDpiSet, nullptr, 0) == 0)
        return testrun::runAtDpi(testrun::requestedDpi);
    return RUN_ALL_TESTS();
}
