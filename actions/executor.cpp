#include "actions/executor.h"

#include "actions/unit3.h"
#include "actions/unit5.h"
#include "app/unit1.h"
#include "options/unit2.h"

platform::ProcAddress SetSuspendStateEntry = 0;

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
    if (!SetSuspendStateEntry) SetSuspendStateEntry = GetLibraryProc("POWRPROF.dll", "SetSuspendState");
    if (!SetSuspendStateEntry) return false;
    return platform::os().power.callSetSuspendState(SetSuspendStateEntry, hibernate, forceCritical,
                                                    disableWakeEvent);
}

void TForm1::AlarmClock() {}

void TForm1::Mode(std::uint16_t code) {
    switch (code) {
        case 1: ExitWindowsWithPrivilege(ewxShutdown | ewxForce); break;
        case 2: ExitWindowsWithPrivilege(ewxShutdown | ewxPowerOff); break;
        case 3: ExitWindowsWithPrivilege(ewxReboot | ewxForce); break;
        case 4: ExitWindowsWithPrivilege(ewxLogoff | ewxForce); break;
        case 5: SuspendOrHibernate(true, true, false); break;
        case 6: SuspendOrHibernate(false, true, false); break;
        case 7:
            platform::os().shell.shellExecute(handle(), std::nullopt, Form3->Edit1.text(), Form3->Edit2.text(),
                                              std::nullopt, platform::swShowNormal);
            break;
        case 8: KillProcessByName(Form5->Label2.caption()); break;
        case 9: tk::showInformation(Form2->Edit1.text()); break;
        case 10: WOL(); break;
        case 11: AlarmClock(); break;
        default: break;
    }
}
