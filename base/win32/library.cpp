#include "base/win32/library.h"

namespace base::win32 {

// From the system folder only: a library of the same name beside the program
// must not be picked up instead. Systems without that search flag refuse it
// as an invalid parameter, and get the plain search.
HMODULE systemLibrary(const wchar_t* name) {
    if (const HMODULE module = LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) return module;
    return GetLastError() == ERROR_INVALID_PARAMETER ? LoadLibraryW(name) : nullptr;
}

}  // namespace base::win32
