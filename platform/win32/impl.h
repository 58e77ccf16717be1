#pragma once
// Shared by the Win32 service implementations only.
#include <windows.h>

#include <memory>
#include <string>

#include "base/win32/error.h"
#include "base/win32/library.h"
#include "base/win32/text.h"
#include "platform/platform.h"

namespace platform::win32 {

// CreateFileW and CreateToolhelp32Snapshot report failure as INVALID_HANDLE_VALUE, OpenProcess as
// null, so neither value is closed. A UniqueHandle tests false just for null; INVALID_HANDLE_VALUE
// has to be compared for by name.
struct HandleCloser {
    void operator()(HANDLE h) const {
        if (h != nullptr && h != INVALID_HANDLE_VALUE) CloseHandle(h);
    }
};
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

inline HANDLE toHandle(RawHandle h) { return reinterpret_cast<HANDLE>(h); }
inline RawHandle fromHandle(HANDLE h) { return reinterpret_cast<RawHandle>(h); }

using base::win32::errorText;
using base::win32::narrow;
using base::win32::systemFunction;
using base::win32::systemLibrary;
using base::win32::widen;

SysError sysError(DWORD code);
// The reason of a call that failed, GetLastError's code as a rule; never none.
SysError refusal(DWORD code);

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
Desktop& desktop();
Activity& activity();

}  // namespace platform::win32
