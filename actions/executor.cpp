#include "actions/executor.h"

#include "platform/platform.h"

// A token that lacks the privilege takes the adjustment all the same
// (ERROR_NOT_ALL_ASSIGNED): the request is made anyway, and the system's
// refusal, "A required privilege is not held by the client", is the report.
platform::SysError ExitWindowsWithPrivilege(std::uint32_t flags) {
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

platform::SysError SuspendOrHibernate(bool hibernate, bool forceCritical, bool disableWakeEvent) {
    return platform::os().power.setSuspendState(hibernate, forceCritical, disableWakeEvent);
}

std::string RefusalText(const std::string& action, const platform::SysError& reason) {
    if (reason.text.empty()) return action + " (error " + std::to_string(reason.code) + ")";
    return action + ": " + reason.text;
}
