// Program start on Windows: the real system services, the nine windows, the
// message loop. The process ends when the loop returns.
#include <windows.h>

#include <shellapi.h>

#include <cwchar>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_window.h"
#include "base/win32/library.h"
#include "base/win32/text.h"
#include "core/command_line.h"
#include "platform/win32/services.h"

namespace {

// Where the arguments start on the command line: after the program's name,
// which is one quoted part or runs to the first blank, as CommandLineToArgvW
// reads it, and the blanks that follow it.
const wchar_t* argumentsOf(const wchar_t* line) {
    if (*line == L'"') {
        const wchar_t* end = std::wcschr(line + 1, L'"');
        line = end ? end + 1 : line + std::wcslen(line);
    } else {
        while (*line != L'\0' && *line != L' ' && *line != L'\t') ++line;
    }
    while (*line == L' ' || *line == L'\t') ++line;
    return line;
}

// The arguments, split by the system's rules. Most starts have none, and
// shell32, which splits them, is loaded only for a start that has some: the
// library and what it loads take about 1 MB of the process's memory and a
// few milliseconds of its start.
std::vector<std::string> commandLineArguments() {
    std::vector<std::string> args;
    const wchar_t* line = GetCommandLineW();
    const wchar_t* arguments = argumentsOf(line);
    if (*arguments == L'\0') return args;
    static const auto split =
        base::win32::systemFunction<decltype(&CommandLineToArgvW)>(L"shell32.dll", "CommandLineToArgvW");
    int count = 0;
    LPWSTR* argv = split ? split(line, &count) : nullptr;
    if (!argv) {
        // Unsplit, they are one argument, which no switch is: a bad command line.
        args.push_back(base::win32::narrow(arguments));
        return args;
    }
    for (int i = 1; i < count; ++i) args.push_back(base::win32::narrow(argv[i]));
    LocalFree(argv);
    return args;
}

// Writes the text to the console the program was started from, or to where
// its standard error goes; nothing when there is neither.
void tellConsole(const std::string& text) {
    HANDLE out = GetStdHandle(STD_ERROR_HANDLE);
    bool attached = false;
    if (!out || out == INVALID_HANDLE_VALUE) {
        if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
        attached = true;
        out = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        if (out == INVALID_HANDLE_VALUE) return;
    }
    const std::string line = text + "\r\n";
    DWORD mode = 0, written = 0;
    if (GetConsoleMode(out, &mode)) {
        const std::wstring wide = base::win32::widen(line);
        WriteConsoleW(out, wide.c_str(), DWORD(wide.size()), &written, nullptr);
    } else {
        WriteFile(out, line.data(), DWORD(line.size()), &written, nullptr);
    }
    if (attached) CloseHandle(out);
}

void report(const std::string& text, UINT icon) {
    tellConsole(text);
    MessageBoxW(nullptr, base::win32::widen(text).c_str(), L"Morvane", MB_OK | icon);
}

// Every other copy on this desktop is asked to stop waiting; true when one
// was waiting.
BOOL CALLBACK askToStop(HWND h, LPARAM data) {
    static const UINT stopRequest = RegisterWindowMessageW(base::win32::widen(tk::StopRequestMessage).c_str());
    DWORD process = 0;
    GetWindowThreadProcessId(h, &process);
    wchar_t className[32];
    if (process == GetCurrentProcessId() || !GetClassNameW(h, className, 32) ||
        std::wstring_view(className) != L"MorvaneForm") {
        return TRUE;
    }
    DWORD_PTR answer = 0;
    if (SendMessageTimeoutW(h, stopRequest, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer) && answer == 1) {
        *reinterpret_cast<bool*>(data) = true;
    }
    return TRUE;
}

bool stopOtherCopies() {
    bool waiting = false;
    EnumWindows(askToStop, reinterpret_cast<LPARAM>(&waiting));
    return waiting;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    // Nothing is made, read or stored before the command line is known good.
    const CommandLineResult parsed = ParseCommandLine(commandLineArguments());
    if (!parsed.line) {
        report(parsed.error + "\r\n\r\n" + CommandLineUsage, MB_ICONERROR);
        return ExitBadCommandLine;
    }
    if (parsed.line->usage) {
        report(CommandLineUsage, MB_ICONINFORMATION);
        return 0;
    }
    if (parsed.line->cancel) return stopOtherCopies() ? ExitWaiting : ExitNoneWaiting;

    platform::install(platform::win32::services());
    tk::application.initialize();
    const ProgramWindows windows = CreateWindowSet();
    if (!parsed.line->empty()) windows.Form1.UseCommandLine(*parsed.line);
    tk::application.run();
    // Free the windows while the system services still stand.
    tk::application.destroyForms();
    return 0;
}
