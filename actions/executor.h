#pragma once
// The system calls behind the actions that end the session and put the
// computer to sleep.

#include <cstdint>
#include <string>

#include "platform/platform.h"

// Enables the shutdown privilege where the system has one, then asks the
// system to end the session; the system's reason when it refused.
platform::SysError ExitWindowsWithPrivilege(std::uint32_t flags);
// The system's reason when it refused; errorProcNotFound, without a text,
// when it has no SetSuspendState.
platform::SysError SuspendOrHibernate(bool hibernate, bool forceCritical, bool disableWakeEvent);
// What the error report says of an action the system refused: the action,
// then the system's reason, or its code where the system gives no text.
std::string RefusalText(const std::string& action, const platform::SysError& reason);
