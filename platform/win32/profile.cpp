#include <algorithm>

#include "platform/win32/impl.h"
// These two need windows.h before them.
#include <knownfolders.h>
#include <shlobj.h>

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

    long writeString(const std::string& file, const std::string& section, const std::string& key,
                     const std::string& value) override {
        const std::wstring wfile = widen(file);
        createAsUnicode(wfile);
        if (WritePrivateProfileStringW(widen(section).c_str(), widen(key).c_str(), widen(value).c_str(),
                                       wfile.c_str()))
            return 0;
        return failure();
    }

    std::optional<std::string> readHead(const std::string& file, std::size_t max) override {
        UniqueHandle h(CreateFileW(profilePath(widen(file)).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (h.get() == INVALID_HANDLE_VALUE) return std::nullopt;
        std::string bytes(std::min<std::size_t>(max, 1 << 20), '\0');
        DWORD read = 0;
        if (!ReadFile(h.get(), bytes.data(), DWORD(bytes.size()), &read, nullptr)) return std::nullopt;
        bytes.resize(read);
        return bytes;
    }

    bool prependUnicodeMark(const std::string& file) override {
        // Nobody else may read or write the file while it is rewritten in
        // place; the one write holds the mark and every byte that was there.
        UniqueHandle h(CreateFileW(profilePath(widen(file)).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (h.get() == INVALID_HANDLE_VALUE) return false;
        LARGE_INTEGER size;
        if (!GetFileSizeEx(h.get(), &size) || size.QuadPart > (16 << 20)) return false;
        std::string bytes = "\xFF\xFE";
        bytes.resize(2 + std::size_t(size.QuadPart));
        DWORD done = 0;
        if (!ReadFile(h.get(), bytes.data() + 2, DWORD(size.QuadPart), &done, nullptr) || done != size.QuadPart) {
            return false;
        }
        if (SetFilePointer(h.get(), 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) return false;
        return WriteFile(h.get(), bytes.data(), DWORD(bytes.size()), &done, nullptr) && done == bytes.size() &&
               FlushFileBuffers(h.get());
    }

    std::optional<std::uint32_t> attributes(const std::string& file) override {
        const DWORD found = GetFileAttributesW(profilePath(widen(file)).c_str());
        if (found == INVALID_FILE_ATTRIBUTES) return std::nullopt;
        return found;
    }

    // Only asked where the system does not virtualize the process, whose
    // opening for writing would copy the file into the VirtualStore.
    std::optional<bool> mayWrite(const std::string& file) override {
        const UniqueHandle h(CreateFileW(profilePath(widen(file)).c_str(), GENERIC_WRITE,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
        if (h.get() != INVALID_HANDLE_VALUE) return true;
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return std::nullopt;
        return false;
    }

    long copyFile(const std::string& from, const std::string& to) override {
        if (CopyFileW(profilePath(widen(from)).c_str(), profilePath(widen(to)).c_str(), TRUE)) return 0;
        return failure();
    }

    long createDirectory(const std::string& path) override {
        if (CreateDirectoryW(widen(path).c_str(), nullptr)) return 0;
        return failure();
    }

    std::string windowsDirectory() override {
        wchar_t dir[MAX_PATH];
        const UINT n = GetWindowsDirectoryW(dir, MAX_PATH);
        if (n == 0 || n >= MAX_PATH) return {};
        return narrow(std::wstring_view(dir, n));
    }

    std::optional<bool> virtualized() override {
        HANDLE token = nullptr;
        if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return std::nullopt;
        const UniqueHandle owned(token);
        DWORD enabled = 0;
        DWORD size = 0;
        if (!GetTokenInformation(token, TokenVirtualizationEnabled, &enabled, sizeof enabled, &size))
            return std::nullopt;
        return enabled != 0;
    }

    // The folder the system keeps for the user, not %LOCALAPPDATA%: a process
    // may be started without that variable (by a service, or a scheduled task
    // with a bare environment), or with another value in it. Found when first
    // wanted: shell32, and what it loads, would cost about 1 MB to a start
    // that never asks. Systems without the call (before Vista) have no
    // VirtualStore either.
    std::optional<std::string> localAppData() override {
        static const auto knownFolder =
            systemFunction<decltype(&SHGetKnownFolderPath)>(L"shell32.dll", "SHGetKnownFolderPath");
        static const auto release = systemFunction<decltype(&CoTaskMemFree)>(L"ole32.dll", "CoTaskMemFree");
        if (!knownFolder || !release) return std::nullopt;
        PWSTR path = nullptr;
        const HRESULT found = knownFolder(FOLDERID_LocalAppData, 0, nullptr, &path);
        std::optional<std::string> folder;
        if (SUCCEEDED(found) && path) folder = narrow(path);
        release(path);  // the call's buffer, which a failed call leaves too
        return folder;
    }

private:
    // A failed call that left no code must still read as failed.
    static long failure() {
        const DWORD code = GetLastError();
        return code != 0 ? long(code) : long(ERROR_GEN_FAILURE);
    }
};

}  // namespace

Profile& profile() {
    static Win32Profile instance;
    return instance;
}

}  // namespace platform::win32
