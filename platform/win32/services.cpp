#include "platform/win32/services.h"

#include "platform/win32/impl.h"
#include "platform/win32/text.h"

#include <mmsystem.h>

namespace platform::win32 {

static_assert(modAlt == MOD_ALT && modWin == MOD_WIN && vkF12 == VK_F12);
static_assert(platformWin32Windows == VER_PLATFORM_WIN32_WINDOWS && platformWin32Nt == VER_PLATFORM_WIN32_NT);
static_assert(tokenAdjustPrivileges == TOKEN_ADJUST_PRIVILEGES && tokenQuery == TOKEN_QUERY);
static_assert(sePrivilegeEnabled == SE_PRIVILEGE_ENABLED);
static_assert(sndAsync == SND_ASYNC && sndMemory == SND_MEMORY && sndLoop == SND_LOOP);
static_assert(swShowNormal == SW_SHOWNORMAL);
static_assert(errorFileNotFound == ERROR_FILE_NOT_FOUND && errorAccessDenied == ERROR_ACCESS_DENIED);
static_assert(errorHotkeyAlreadyRegistered == ERROR_HOTKEY_ALREADY_REGISTERED);
static_assert(ewxLogoff == EWX_LOGOFF && ewxShutdown == EWX_SHUTDOWN && ewxReboot == EWX_REBOOT &&
              ewxForce == EWX_FORCE && ewxPowerOff == EWX_POWEROFF);
static_assert(pbtApmResumeAutomatic == PBT_APMRESUMEAUTOMATIC);

// From the system folder only: a library of the same name beside the program
// must not be picked up instead. Systems without that search flag refuse it
// as an invalid parameter, and get the plain search.
HMODULE systemLibrary(const wchar_t* name) {
    if (const HMODULE module = LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) return module;
    return GetLastError() == ERROR_INVALID_PARAMETER ? LoadLibraryW(name) : nullptr;
}

std::string errorText(DWORD code) {
    wchar_t* buffer = nullptr;
    const DWORD n = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text(buffer != nullptr ? buffer : L"", n);
    LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ')) text.pop_back();
    return narrow(text);
}

SysError sysError(DWORD code) { return {static_cast<long>(code), errorText(code)}; }

Services& services() {
    static Services all{power(), module(), shell(),  processes(), registry(), profile(), udp(),
                        netbios(), timers(), sound(), media(),     clock(),    hotkeys()};
    return all;
}

}  // namespace platform::win32
