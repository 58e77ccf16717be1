#pragma once
// The system calls behind the actions that end the session and put the
// computer to sleep.

#include <cstdint>
#include <string>

#include "platform/platform.h"

// Enables the shutdown privilege where the system has one, then asks the
// system to end the session; true when the request was accepted.
bool ExitWindowsWithPrivilege(std::uint32_t flags);
bool SuspendOrHibernate(bool hibernate, bool forceCritical, bool disableWakeEvent);
// The address of a module's export, loading the module when it is not yet
// loaded (and never freeing it); 0 when either is missing.
platform::ProcAddress GetLibraryProc(const std::string& module, const std::string& name);
