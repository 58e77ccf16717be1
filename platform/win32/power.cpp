#include "platform/win32/impl.h"

namespace platform::win32 {
namespace {

class Win32Power final : public Power {
public:
    int platformId() override {
        OSVERSIONINFOW info{};
        // Windows recognises the structure by its size, so this must be set before the call.
        info.dwOSVersionInfoSize = sizeof info;
        if (!GetVersionExW(&info)) return 0;
        return static_cast<int>(info.dwPlatformId);
    }

    Owned<Power> openProcessToken(std::uint32_t access) override {
        HANDLE token = nullptr;
        if (!OpenProcessToken(GetCurrentProcess(), access, &token)) return {};
        return {*this, fromHandle(token)};
    }

    std::optional<std::int64_t> lookupPrivilegeValue(const std::string& name) override {
        LUID luid{};
        if (!LookupPrivilegeValueW(nullptr, widen(name).c_str(), &luid)) return std::nullopt;
        // Packs the two halves into one number: HighPart 1 and LowPart 5 give 0x100000005. LowPart
        // is unsigned, so its top bit does not spread into the high half. adjustTokenPrivileges
        // splits the number the same way.
        return (static_cast<std::int64_t>(luid.HighPart) << 32) | luid.LowPart;
    }

    bool adjustTokenPrivileges(RawHandle token, std::int64_t luid, std::uint32_t attributes) override {
        TOKEN_PRIVILEGES wanted{};
        wanted.PrivilegeCount = 1;
        wanted.Privileges[0].Luid.LowPart = static_cast<DWORD>(luid & 0xFFFFFFFF);
        wanted.Privileges[0].Luid.HighPart = static_cast<LONG>(luid >> 32);
        wanted.Privileges[0].Attributes = attributes;
        TOKEN_PRIVILEGES previous{};
        DWORD returnLength = 0;
        // Success with ERROR_NOT_ALL_ASSIGNED: the token lacks the privilege.
        return AdjustTokenPrivileges(toHandle(token), FALSE, &wanted, sizeof previous, &previous, &returnLength) &&
               GetLastError() != ERROR_NOT_ALL_ASSIGNED;
    }

    SysError exitWindowsEx(std::uint32_t flags, std::uint32_t reason) override {
        if (ExitWindowsEx(flags, reason)) return {};
        return refusal(GetLastError());
    }

    SysError setSuspendState(bool hibernate, bool forceCritical, bool disableWakeEvent) override {
        // Each flag goes out as a full 32-bit value, all bits set for true; only
        // the low byte of the BOOLEAN result is defined.
        using SetSuspendState = BOOLEAN(WINAPI*)(LONG, LONG, LONG);
        const auto call = reinterpret_cast<SetSuspendState>(reinterpret_cast<void*>(setSuspendState_.get()));
        if (!call) return {errorProcNotFound, {}};
        const auto flag = [](bool b) -> LONG { return b ? -1 : 0; };
        if (call(flag(hibernate), flag(forceCritical), flag(disableWakeEvent)) != 0) return {};
        return refusal(GetLastError());
    }

    // Returns the previous state flags; zero means the call failed.
    std::uint32_t setThreadExecutionState(std::uint32_t flags) override { return SetThreadExecutionState(flags); }

    void close(RawHandle token) override { CloseHandle(toHandle(token)); }

private:
    // Sleep is a rare action: the library is not loaded before it is wanted.
    base::win32::LateProcedure setSuspendState_{L"POWRPROF.dll", "SetSuspendState"};
};

}  // namespace

Power& power() {
    static Win32Power instance;
    return instance;
}

}  // namespace platform::win32
