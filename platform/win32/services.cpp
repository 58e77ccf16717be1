#include "platform/win32/services.h"

#include "platform/win32/impl.h"

#include <ipifcons.h>
#include <mmsystem.h>

namespace platform::win32 {

static_assert(modAlt == MOD_ALT && modWin == MOD_WIN && vkF12 == VK_F12);
static_assert(platformWin32Windows == VER_PLATFORM_WIN32_WINDOWS && platformWin32Nt == VER_PLATFORM_WIN32_NT);
static_assert(tokenAdjustPrivileges == TOKEN_ADJUST_PRIVILEGES && tokenQuery == TOKEN_QUERY);
static_assert(sePrivilegeEnabled == SE_PRIVILEGE_ENABLED);
static_assert(sndAsync == SND_ASYNC && sndMemory == SND_MEMORY && sndLoop == SND_LOOP);
static_assert(swHide == SW_HIDE && swShowNormal == SW_SHOWNORMAL);
static_assert(errorFileNotFound == ERROR_FILE_NOT_FOUND && errorAccessDenied == ERROR_ACCESS_DENIED);
static_assert(errorPathNotFound == ERROR_PATH_NOT_FOUND && errorFileExists == ERROR_FILE_EXISTS &&
              errorAlreadyExists == ERROR_ALREADY_EXISTS && fileAttributeReadOnly == FILE_ATTRIBUTE_READONLY);
static_assert(errorHotkeyAlreadyRegistered == ERROR_HOTKEY_ALREADY_REGISTERED);
static_assert(errorProcNotFound == ERROR_PROC_NOT_FOUND);
static_assert(ewxLogoff == EWX_LOGOFF && ewxShutdown == EWX_SHUTDOWN && ewxReboot == EWX_REBOOT &&
              ewxForce == EWX_FORCE && ewxPowerOff == EWX_POWEROFF);
static_assert(pbtApmResumeAutomatic == PBT_APMRESUMEAUTOMATIC);
static_assert(ifTypeSoftwareLoopback == IF_TYPE_SOFTWARE_LOOPBACK);
static_assert(esContinuous == ES_CONTINUOUS && esSystemRequired == ES_SYSTEM_REQUIRED &&
              esDisplayRequired == ES_DISPLAY_REQUIRED);

SysError sysError(DWORD code) { return {static_cast<long>(code), errorText(code)}; }

// A refusal must never read as success, and a call may fail without setting
// a reason: that one is the system's "Unspecified error".
SysError refusal(DWORD code) { return sysError(code != 0 ? code : static_cast<DWORD>(E_FAIL)); }

Services& services() {
    static Services all{power(),   module(), shell(), processes(), registry(), profile(),  udp(),     netbios(),
                        timers(), sound(),  media(), clock(),     hotkeys(),  desktop(), activity()};
    return all;
}

}  // namespace platform::win32
