#include "base/win32/system_time.h"
#include "platform/win32/impl.h"

namespace platform::win32 {
namespace {

class Win32Timers final : public WaitableTimers {
public:
    Owned<WaitableTimers> create(bool manualReset, const std::string& name) override {
        const std::wstring wname = widen(name);
        const HANDLE timer = CreateWaitableTimerW(nullptr, manualReset, name.empty() ? nullptr : wname.c_str());
        if (timer == nullptr) return {};
        return {*this, fromHandle(timer)};
    }

    TimerArmed set(RawHandle timer, std::int64_t dueTime, std::int32_t periodMs, bool resume) override {
        LARGE_INTEGER due;
        due.QuadPart = dueTime;
        SetLastError(ERROR_SUCCESS);
        if (!SetWaitableTimer(toHandle(timer), &due, periodMs, nullptr, nullptr, resume)) return TimerArmed::Refused;
        return GetLastError() == ERROR_NOT_SUPPORTED ? TimerArmed::ArmedWithoutWake : TimerArmed::Armed;
    }

    bool signalled(RawHandle timer) override { return WaitForSingleObject(toHandle(timer), 0) == WAIT_OBJECT_0; }

    SysError cancel(RawHandle timer) override {
        return CancelWaitableTimer(toHandle(timer)) ? SysError{} : sysError(GetLastError());
    }

    // LocalFileTimeToFileTime would take the bias in force now: an alarm on
    // the far side of a daylight-saving change would ring an hour off.
    std::optional<std::int64_t> localToUtcFileTime(const SystemTime& t) override {
        const SYSTEMTIME local = base::win32::toSystemTime(t);
        SYSTEMTIME universal{};
        FILETIME utc{};
        if (!TzSpecificLocalTimeToSystemTime(nullptr, &local, &universal) || !SystemTimeToFileTime(&universal, &utc))
            return std::nullopt;
        return static_cast<std::int64_t>((static_cast<std::uint64_t>(utc.dwHighDateTime) << 32) | utc.dwLowDateTime);
    }

    void close(RawHandle timer) override { CloseHandle(toHandle(timer)); }
};

}  // namespace

WaitableTimers& timers() {
    static Win32Timers instance;
    return instance;
}

}  // namespace platform::win32
