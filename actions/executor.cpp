/*
 * Ends the Windows session or puts the computer to sleep through the platform layer. Ending the
 * session first enables a privilege on the NT family. Sleeping calls a DLL export that
 * GetLibraryProc finds at run time and Program keeps.
 */
#include "actions/executor.h"

#include "core/program_state.h"

bool ExitWindowsWithPrivilege(std::uint32_t flags) {
    auto& power = platform::os().power;
    if (power.platformId() == platform::platformWin32Nt) {
        auto token = power.openProcessToken(platform::tokenAdjustPrivileges | platform::tokenQuery);
        if (token) {
            if (auto luid = power.lookupPrivilegeValue("SeShutdownPrivilege")) {
                power.adjustTokenPrivileges(token.get(), *luid, platform::sePrivilegeEnabled);
            }
        }
    }
    // Reached even when a privilege step failed, so this call alone decides the result.
    return power.exitWindowsEx(flags, 0);
}

platform::ProcAddress GetLibraryProc(const std::string& module, const std::string& name) {
    auto& modules = platform::os().module;
    platform::RawHandle handle = modules.moduleHandle(module);
    if (!handle) handle = modules.loadLibrary(module);
    if (!handle) return 0;
    return modules.procAddress(handle, name);
}

bool SuspendOrHibernate(bool hibernate, bool forceCritical, bool disableWakeEvent) {
    // A failed lookup leaves 0 here, so the next call searches again.
    if (!Program.SetSuspendStateEntry) Program.SetSuspendStateEntry = GetLibraryProc("POWRPROF.dll", "SetSuspendState");
    if (!Program.SetSuspendStateEntry) return false;
    return platform::os().power.callSetSuspendState(Program.SetSuspendStateEntry, hibernate, forceCritical,
                                                    disableWakeEvent);
}
