#pragma once
// The one place where the program acts on the computer: TForm1::Mode and the
// system calls behind it.

#include <cstdint>
#include <string>

#include "platform/platform.h"

// ExitWindowsEx flags (EWX_...).
inline constexpr std::uint32_t ewxLogoff = 0x0;
inline constexpr std::uint32_t ewxShutdown = 0x1;
inline constexpr std::uint32_t ewxReboot = 0x2;
inline constexpr std::uint32_t ewxForce = 0x4;
inline constexpr std::uint32_t ewxPowerOff = 0x8;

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
// Ends every process of the named executable; the result of the last
// termination, false when none matched.
bool KillProcessByName(const std::string& name);
