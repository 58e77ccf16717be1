#include "base/win32/library.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace base::win32 {

namespace {

std::span<const char* const> refused;
std::atomic<bool> lookedUp{false};

bool isRefused(const char* name) {
    return std::any_of(refused.begin(), refused.end(), [name](const char* r) { return std::strcmp(r, name) == 0; });
}

}  // namespace

// From the system folder only: a library of the same name beside the program
// must not be picked up instead. Systems without that search flag refuse it
// as an invalid parameter, and get the plain search.
HMODULE systemLibrary(const wchar_t* name) {
    if (const HMODULE module = LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) return module;
    return GetLastError() == ERROR_INVALID_PARAMETER ? LoadLibraryW(name) : nullptr;
}

FARPROC systemProcedure(const wchar_t* library, const char* name) {
    lookedUp.store(true, std::memory_order_relaxed);
    if (isRefused(name)) return nullptr;
    const HMODULE module = systemLibrary(library);
    return module ? GetProcAddress(module, name) : nullptr;
}

bool refuseSystemFunctions(std::span<const char* const> names) {
    if (lookedUp.load(std::memory_order_relaxed)) return false;
    refused = names;
    return true;
}

}  // namespace base::win32
