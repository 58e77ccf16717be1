#include "base/win32/library.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>

namespace base::win32 {

namespace {

std::span<const char* const> refused;
std::atomic<bool> searchFlagRefused{false};
std::atomic<bool> lookedUp{false};

bool isRefused(const char* name) {
    return std::any_of(refused.begin(), refused.end(), [name](const char* r) { return std::strcmp(r, name) == 0; });
}

// The loader's search of the system folder alone, or the refusal a system
// without that flag gives (Windows 7 without its loader update).
HMODULE loadBySystemFolderSearch(const wchar_t* name) {
    if (searchFlagRefused.load(std::memory_order_relaxed)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

// By the full path in the system folder, never by the bare name, which the
// plain search would look for in the program's folder first. The altered
// search finds the library's own imports beside it too.
HMODULE loadFromSystemFolderPath(const wchar_t* name) {
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return nullptr;
    const std::wstring path = std::wstring(folder, length) + L"\\" + name;
    return LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

}  // namespace

// From the system folder only: a library of the same name beside the program
// must not be picked up instead. Systems without that search flag refuse it
// as an invalid parameter, and get the library by its path in that folder.
HMODULE systemLibrary(const wchar_t* name) {
    lookedUp.store(true, std::memory_order_relaxed);
    if (const HMODULE module = loadBySystemFolderSearch(name)) return module;
    return GetLastError() == ERROR_INVALID_PARAMETER ? loadFromSystemFolderPath(name) : nullptr;
}

FARPROC systemProcedure(const wchar_t* library, const char* name) {
    lookedUp.store(true, std::memory_order_relaxed);
    if (isRefused(name)) return nullptr;
    const HMODULE module = systemLibrary(library);
    return module ? GetProcAddress(module, name) : nullptr;
}

FARPROC LateProcedure::get() {
    if (found_) return found_;
    lookedUp.store(true, std::memory_order_relaxed);
    if (isRefused(name_)) return nullptr;
    HMODULE module = GetModuleHandleW(library_);
    if (!module) module = systemLibrary(library_);
    if (module) found_ = GetProcAddress(module, name_);
    return found_;
}

bool refuseSystemFunctions(std::span<const char* const> names) {
    if (lookedUp.load(std::memory_order_relaxed)) return false;
    refused = names;
    return true;
}

bool refuseSystemFolderSearch() {
    if (lookedUp.load(std::memory_order_relaxed)) return false;
    searchFlagRefused.store(true, std::memory_order_relaxed);
    return true;
}

}  // namespace base::win32
