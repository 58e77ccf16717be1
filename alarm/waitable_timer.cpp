#include "alarm/waitable_timer.h"

#include "platform/datetime.h"

TWaitableTimer::TWaitableTimer(bool manualReset, const std::string& name)
    : Handle(platform::os().timers.create(manualReset, name)) {}

std::optional<std::int64_t> DueTimeFor(double localDateTime) {
    return platform::os().timers.localToUtcFileTime(platform::decodeDateTime(localDateTime));
}

bool TWaitableTimer::Start() {
    if (!Handle) return false;
    const std::optional<std::int64_t> due = DueTime != 0 ? DueTime : DueTimeFor(DueDateTime);
    return due && platform::os().timers.set(Handle.get(), *due, Period, true) != platform::TimerArmed::Refused;
}

platform::SysError TWaitableTimer::Stop() { return platform::os().timers.cancel(Handle.get()); }
