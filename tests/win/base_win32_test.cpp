// The Win32 base against the real system: refused window classes and
// windows raise the system's reason, libraries come from the system folder
// only, optional functions can be refused only before any is looked up, and
// calendar fields keep their places in a SYSTEMTIME; paths compare as the
// file system compares them; the system splits quoted names of a wait into
// the words the parser reads.
#include <windows.h>

#include <shellapi.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/win32/error.h"
#include "base/win32/library.h"
#include "base/win32/system_time.h"
#include "base/win32/text.h"
#include "base/win32/window.h"
#include "core/command_line.h"
#include "fakes/command_line_cases.h"
#include "platform/platform.h"

namespace {

namespace bw = base::win32;

constexpr wchar_t kTestClass[] = L"MorvaneBaseTestClass";

LRESULT CALLBACK plainProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) { return DefWindowProcW(h, msg, wp, lp); }

HWND popup(const wchar_t* cls) {
    return bw::createWindow(0, cls, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr);
}

struct FailureCase {
    const char* what;
    std::function<void()> call;
    std::vector<DWORD> codes;  // the reasons systems give
    std::string named;         // what the text names besides the reason
};

TEST(Win32Base, RefusedClassesAndWindowsRaiseTheSystemsReason) {
    bw::registerClass({.name = kTestClass, .proc = plainProc});
    HWND gone = popup(kTestClass);
    DestroyWindow(gone);

    const FailureCase cases[] = {
        // Windows says it cannot find the class; Wine, that it does not exist.
        {"unknown class", [] { popup(L"MorvaneNoSuchClass"); },
         {ERROR_CANNOT_FIND_WND_CLASS, ERROR_CLASS_DOES_NOT_EXIST}, "MorvaneNoSuchClass"},
        {"child without a parent",
         [] { bw::createWindow(0, kTestClass, L"", WS_CHILD, 0, 0, 10, 10, nullptr, nullptr, nullptr); },
         {ERROR_TLW_WITH_WSCHILD}, "MorvaneBaseTestClass"},
        {"child of a destroyed window",
         [gone] { bw::createWindow(0, kTestClass, L"", WS_CHILD, 0, 0, 10, 10, gone, nullptr, nullptr); },
         {ERROR_INVALID_WINDOW_HANDLE}, "MorvaneBaseTestClass"},
        {"class registered twice", [] { bw::registerClass({.name = kTestClass, .proc = plainProc}); },
         {ERROR_CLASS_ALREADY_EXISTS}, "MorvaneBaseTestClass"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.call();
            ADD_FAILURE() << "nothing raised";
        } catch (const bw::SystemError& e) {
            EXPECT_NE(std::find(c.codes.begin(), c.codes.end(), e.code()), c.codes.end()) << e.code();
            const std::string text = e.what();
            const std::string reason = bw::errorText(e.code());
            EXPECT_FALSE(reason.empty());
            EXPECT_NE(text.find(c.named), std::string::npos) << text;
            EXPECT_NE(text.find(reason), std::string::npos) << text;
        }
    }
    UnregisterClassW(kTestClass, GetModuleHandleW(nullptr));
}

LRESULT CALLBACK refuseEveryWindow(int code, WPARAM wp, LPARAM lp) {
    return code == HCBT_CREATEWND ? 1 : CallNextHookEx(nullptr, code, wp, lp);
}

TEST(Win32Base, AWindowRefusedWithoutAReasonSaysOnlyWhatFailed) {
    // A CBT hook that says no leaves no error code behind.
    const HHOOK hook = SetWindowsHookExW(WH_CBT, refuseEveryWindow, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    SetLastError(ERROR_ACCESS_DENIED);  // stale: not this call's reason
    try {
        popup(L"Static");
        ADD_FAILURE() << "nothing raised";
    } catch (const bw::SystemError& e) {
        EXPECT_EQ(e.code(), 0u);
        EXPECT_STREQ(e.what(), "Cannot create a window of class Static");
    }
    UnhookWindowsHookEx(hook);
}

TEST(Win32Base, LibrariesComeFromTheSystemFolderOnly) {
    EXPECT_EQ(bw::systemLibrary(L"kernel32.dll"), GetModuleHandleW(L"kernel32.dll"));
    EXPECT_EQ(bw::systemLibrary(L"no-such-library.dll"), nullptr);
    EXPECT_NE(bw::systemFunction<void (*)()>(L"user32.dll", "GetWindowTextW"), nullptr);
    EXPECT_EQ(bw::systemFunction<void (*)()>(L"user32.dll", "NoSuchFunction"), nullptr);

    // A library in a folder of the plain search, which loads it from there.
    wchar_t systemDir[MAX_PATH], tempDir[MAX_PATH];
    const UINT s = GetSystemDirectoryW(systemDir, MAX_PATH);
    const DWORD t = GetTempPathW(MAX_PATH, tempDir);
    const std::wstring planted = std::wstring(tempDir, t) + L"morvane-planted.dll";
    ASSERT_TRUE(CopyFileW((std::wstring(systemDir, s) + L"\\version.dll").c_str(), planted.c_str(), FALSE));
    ASSERT_TRUE(SetDllDirectoryW(std::wstring(tempDir, t).c_str()));
    // Asked for first: a module already loaded is found by its name alone.
    const HMODULE fromSystem = bw::systemLibrary(L"morvane-planted.dll");
    const HMODULE plain = LoadLibraryW(L"morvane-planted.dll");
    SetDllDirectoryW(nullptr);
    EXPECT_NE(plain, nullptr);
    EXPECT_EQ(fromSystem, nullptr);
    if (plain) FreeLibrary(plain);
    DeleteFileW(planted.c_str());
}

// A function wanted late is looked for at each use until it is found, in a
// library already loaded too, and then kept: here it stays the same after
// its library is gone.
TEST(Win32Base, LateProceduresAreLookedForUntilFoundThenKept) {
    wchar_t systemDir[MAX_PATH], tempDir[MAX_PATH];
    const UINT s = GetSystemDirectoryW(systemDir, MAX_PATH);
    const DWORD t = GetTempPathW(MAX_PATH, tempDir);
    const std::wstring planted = std::wstring(tempDir, t) + L"morvane-late.dll";
    ASSERT_TRUE(CopyFileW((std::wstring(systemDir, s) + L"\\version.dll").c_str(), planted.c_str(), FALSE));

    bw::LateProcedure late{L"morvane-late.dll", "GetFileVersionInfoSizeW"};
    EXPECT_EQ(late.get(), nullptr);  // not loaded, and not in the system folder
    const HMODULE loaded = LoadLibraryW(planted.c_str());
    ASSERT_NE(loaded, nullptr);
    const FARPROC found = late.get();
    EXPECT_NE(found, nullptr);
    EXPECT_EQ(found, GetProcAddress(loaded, "GetFileVersionInfoSizeW"));
    FreeLibrary(loaded);
    ASSERT_EQ(GetModuleHandleW(L"morvane-late.dll"), nullptr);
    EXPECT_EQ(late.get(), found);
    DeleteFileW(planted.c_str());
}

// Callers keep what they found: a refusal after a lookup would reach only
// some of them, and is itself refused.
TEST(Win32Base, FunctionsAreRefusedOnlyBeforeAnyIsLookedUp) {
    ASSERT_NE(bw::systemFunction<void (*)()>(L"user32.dll", "GetWindowTextW"), nullptr);
    static constexpr const char* late[] = {"GetWindowTextW"};
    EXPECT_FALSE(bw::refuseSystemFunctions(late));
    EXPECT_NE(bw::systemFunction<void (*)()>(L"user32.dll", "GetWindowTextW"), nullptr);
}

TEST(Win32Base, CalendarFieldsKeepTheirPlacesInASystemTime) {
    const platform::SystemTime t{.year = 2024, .month = 2, .dayOfWeek = 4, .day = 29,
                                 .hour = 13, .minute = 45, .second = 30, .milliseconds = 250};
    const SYSTEMTIME st = bw::toSystemTime(t);
    EXPECT_EQ(st.wYear, 2024);
    EXPECT_EQ(st.wMonth, 2);
    EXPECT_EQ(st.wDayOfWeek, 4);
    EXPECT_EQ(st.wDay, 29);
    EXPECT_EQ(st.wHour, 13);
    EXPECT_EQ(st.wMinute, 45);
    EXPECT_EQ(st.wSecond, 30);
    EXPECT_EQ(st.wMilliseconds, 250);
    EXPECT_EQ(bw::fromSystemTime<platform::SystemTime>(st), t);
}

std::wstring wide(std::u16string_view text) { return {text.begin(), text.end()}; }

// The system's comparison, as the program's start uses it, against the rows
// the portable one is tested with.
bool systemSamePath(std::u16string_view a, std::u16string_view b) { return bw::samePath(wide(a), wide(b)); }

TEST(Win32Base, PathsCompareAsTheSystemComparesThem) {
    for (const fake::SamePathRow& row : fake::SamePathRows) {
        SCOPED_TRACE(bw::narrow(wide(row.a)) + " / " + bw::narrow(wide(row.b)));
        EXPECT_EQ(systemSamePath(row.a, row.b), row.same);
        EXPECT_EQ(systemSamePath(row.b, row.a), row.same);
        EXPECT_EQ(SamePath(row.a, row.b), row.same);
    }
}

TEST(Win32Base, ArgumentsStartAfterTheProgramsPathByTheSystemsComparison) {
    for (const fake::ArgumentsRow& row : fake::ArgumentsRows) {
        SCOPED_TRACE(bw::narrow(wide(row.line)));
        const std::size_t start = ArgumentsStart(row.line, row.program, systemSamePath);
        ASSERT_LE(start, row.line.size());
        EXPECT_EQ(bw::narrow(wide(row.line.substr(start))), bw::narrow(wide(row.arguments)));
    }
}

// The program splits its arguments with CommandLineToArgvW after a stand-in
// name, so that the first is read by the rules of an argument.
TEST(Win32Base, TheSystemSplitsQuotedNamesOfAWaitIntoTheWordsTheParserReads) {
    const auto split = bw::systemFunction<decltype(&CommandLineToArgvW)>(L"shell32.dll", "CommandLineToArgvW");
    ASSERT_NE(split, nullptr);
    for (const fake::WaitWordsRow& row : fake::WaitWordsRows) {
        SCOPED_TRACE(std::string(row.words));
        const std::wstring line = L"Morvane " + wide(row.arguments);
        int count = 0;
        LPWSTR* argv = split(line.c_str(), &count);
        ASSERT_NE(argv, nullptr);
        std::vector<std::string> args;
        std::string words;
        for (int i = 1; i < count; ++i) {
            args.push_back(bw::narrow(argv[i]));
            words += (i > 1 ? "\n" : "") + args.back();
        }
        LocalFree(argv);
        EXPECT_EQ(words, row.words);
        const CommandLineResult result = ParseCommandLine(args);
        ASSERT_TRUE(result.line && result.line->when) << result.error;
        const CommandLineWhen& when = *result.line->when;
        EXPECT_EQ(when.adapter ? *when.adapter : when.program, row.named);
    }
}

}  // namespace
