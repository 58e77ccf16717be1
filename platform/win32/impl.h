#pragma once
// Shared by the Win32 service implementations only.
#include <windows.h>

#include <memory>
#include <string>

#include "platform/platform.h"

namespace platform::win32 {

struct HandleCloser {
    void operator()(HANDLE h) const {
        if (h != nullptr && h != INVALID_HANDLE_VALUE) CloseHandle(h);
    }
};
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

inline HANDLE toHandle(RawHandle h) { return reinterpret_cast<HANDLE>(h); }
inline RawHandle fromHandle(HANDLE h) { return reinterpret_cast<RawHandle>(h); }

// A function of a system library that the program needs only for rare
// actions. The library is loaded at the first call rather than imported, so
// a start does not pay for loading it (and what it loads in turn). Null when
// the library or the function is missing; callers then report the failure
// the system call would.
HMODULE systemLibrary(const wchar_t* name);
template <class F>
F systemFunction(const wchar_t* library, const char* name) {
    const HMODULE module = systemLibrary(library);
    return module ? reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

std::string errorText(DWORD code);  // the system's message, without the line break
SysError sysError(DWORD code);

Power& power();
Module& module();
Shell& shell();
Processes& processes();
Registry& registry();
Profile& profile();
Udp& udp();
NetBios& netbios();
WaitableTimers& timers();
Sound& sound();
Media& media();
Clock& clock();
Hotkeys& hotkeys();

}  // namespace platform::win32
