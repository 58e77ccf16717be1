#pragma once
// Optional functions of system libraries.
#include <windows.h>

namespace base::win32 {

// A library of the system folder, loaded (or found loaded) and never freed;
// null when the system has no such library.
HMODULE systemLibrary(const wchar_t* name);

// A function looked up when first wanted rather than imported: a start does
// not pay for loading a library that only rare actions need (nor what it
// loads in turn), and the program still starts on systems that lack a newer
// function. Null when the library or the function is missing; callers then
// fall back, or report the failure the system call would.
template <class F>
F systemFunction(const wchar_t* library, const char* name) {
    const HMODULE module = systemLibrary(library);
    return module ? reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

}  // namespace base::win32
