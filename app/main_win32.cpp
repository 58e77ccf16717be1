// Program start on Windows: the real system services, the nine windows, the
// message loop. The process ends when the loop returns.
#include <windows.h>

#include <shellapi.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/main_window.h"
#include "base/win32/library.h"
#include "base/win32/text.h"
#include "core/command_line.h"
#include "core/other_copies.h"
#include "platform/win32/services.h"

namespace {

std::u16string utf16(std::wstring_view text) { return {text.begin(), text.end()}; }

bool samePathOnSystem(std::u16string_view a, std::u16string_view b) {
    return base::win32::samePath(std::wstring(a.begin(), a.end()), std::wstring(b.begin(), b.end()));
}

// The program's own full path, as the loader found it; empty when the system
// does not tell. GetModuleFileNameW cuts a path that does not fit, and then
// fills the whole buffer.
std::wstring modulePath() {
    std::wstring path(MAX_PATH, L'\0');
    while (path.size() < 0x10000) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (n == 0) return {};
        if (n < path.size()) {
            path.resize(n);
            return path;
        }
        path.resize(path.size() * 2);
    }
    return {};
}

// The arguments, split by the system's rules. Most starts have none, and
// shell32, which splits them, is loaded only for a start that has some: the
// library and what it loads take about 1 MB of the process's memory and a
// few milliseconds of its start.
std::vector<std::string> commandLineArguments() {
    std::vector<std::string> args;
    const std::wstring_view line = GetCommandLineW();
    const std::wstring_view arguments =
        line.substr(ArgumentsStart(utf16(line), utf16(modulePath()), samePathOnSystem));
    if (arguments.empty()) return args;
    static const auto split =
        base::win32::systemFunction<decltype(&CommandLineToArgvW)>(L"shell32.dll", "CommandLineToArgvW");
    // CommandLineToArgvW reads its first word by the rules of a program's
    // name: a stand-in name goes first, so that every argument is read by
    // the rules of an argument.
    const std::wstring words = L"Morvane " + std::wstring(arguments);
    int count = 0;
    LPWSTR* argv = split ? split(words.c_str(), &count) : nullptr;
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
    platform::install(platform::win32::services());
    if (parsed.line->cancel) return StopOtherCopies();

    tk::application.initialize();
    const ProgramWindows windows = CreateWindowSet();
    if (!parsed.line->empty()) windows.Form1.UseCommandLine(*parsed.line);
    tk::application.run();
    // Free the windows while the system services still stand.
    tk::application.destroyForms();
    return 0;
}
