#include "platform/win32/impl.h"

namespace platform::win32 {
namespace {

// Where the system keeps a profile file: a name without a directory lives in
// the Windows directory.
std::wstring profilePath(const std::wstring& file) {
    if (file.find_first_of(L"\\/:") != std::wstring::npos) return file;
    wchar_t dir[MAX_PATH];
    const UINT n = GetWindowsDirectoryW(dir, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return file;
    return std::wstring(dir, n) + L"\\" + file;
}

// A profile file that begins with the UTF-16 byte-order mark is read and
// written in UTF-16; any other one in the system's ANSI code page, which
// loses every letter outside it (Cyrillic on a Western system). So a file
// the program makes starts with the mark; a file that exists stays as it is.
void createAsUnicode(const std::wstring& file) {
    const std::wstring path = profilePath(file);
    UniqueHandle h(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (h.get() == INVALID_HANDLE_VALUE) return;  // there already, or refused: the write below tells
    static const BYTE mark[] = {0xFF, 0xFE};
    DWORD written = 0;
    WriteFile(h.get(), mark, sizeof mark, &written, nullptr);
}

class Win32Profile final : public Profile {
public:
    std::string readString(const std::string& file, const std::string& section, const std::string& key,
                           const std::string& fallback) override {
        // One character of the 2048 goes to the terminating zero.
        wchar_t value[2048];
        const DWORD n = GetPrivateProfileStringW(widen(section).c_str(), widen(key).c_str(), widen(fallback).c_str(),
                                                 value, 2048, widen(file).c_str());
        return narrow(std::wstring_view(value, n));
    }

    bool writeString(const std::string& file, const std::string& section, const std::string& key,
                     const std::string& value) override {
        const std::wstring wfile = widen(file);
        createAsUnicode(wfile);
        return WritePrivateProfileStringW(widen(section).c_str(), widen(key).c_str(), widen(value).c_str(),
                                          wfile.c_str()) != 0;
    }
};

}  // namespace

Profile& profile() {
    static Win32Profile instance;
    return instance;
}

}  // namespace platform::win32
