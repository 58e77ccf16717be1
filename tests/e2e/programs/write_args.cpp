// A test program for the task action: writes the parameters part of its
// command line, as it received it, into args.txt beside itself (UTF-8), and
// ends. The parameters part is what follows the program's own name and the
// one blank after it. The text goes into a file of another name first,
// which then takes the name args.txt: whoever sees args.txt sees all of it.
#include <windows.h>

#include <string>

#include "base/win32/text.h"

int main() {
    const std::wstring line = GetCommandLineW();
    std::size_t at = 0;
    if (!line.empty() && line[0] == L'"') {
        const std::size_t close = line.find(L'"', 1);
        at = close == std::wstring::npos ? line.size() : close + 1;
    } else {
        at = line.find_first_of(L" \t");
        if (at == std::wstring::npos) at = line.size();
    }
    if (at < line.size()) ++at;  // the blank after the name
    const std::string params = base::win32::narrow(std::wstring_view(line).substr(at));

    wchar_t path[MAX_PATH];
    const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, n);
    folder = folder.substr(0, folder.find_last_of(L'\\') + 1);
    const std::wstring partial = folder + L"args.txt.partial", done = folder + L"args.txt";
    const HANDLE out = CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (out == INVALID_HANDLE_VALUE) return 1;
    DWORD written = 0;
    const BOOL wrote = WriteFile(out, params.data(), static_cast<DWORD>(params.size()), &written, nullptr);
    CloseHandle(out);
    if (!wrote || written != params.size()) return 2;
    return MoveFileExW(partial.c_str(), done.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 3;
}
