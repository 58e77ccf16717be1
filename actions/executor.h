#pragma once
// The system calls behind the actions that end the session and put the
// computer to sleep.

#include <cstdint>
#include <string>

#include "platform/platform.h"

// Address of SetSuspendState, found on first use and kept; a failed lookup
// leaves it empty, so the next call looks again.
extern platform::ProcAddress SetSuspendStateEntry;

// Enables the shutdown privilege where the system has one, then asks the
// system to end the session; true when the request was accepted.
bool ExitWindowsWithPrivilege(std::uint32_t flags);
bool SuspendOrHibernate(bool hibernate, bool forceCritical, bool disableWakeEvent);
// The address of a module's export, loading the module when it is not yet
// loaded (and never freeing it); 0 when either is missing.
platform::ProcAddress GetLibraryProc(const std::string& module, const std::string& name);
