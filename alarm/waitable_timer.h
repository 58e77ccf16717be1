#pragma once
// One waitable timer of the system that wakes the computer when it comes due.

#include <cstdint>
#include <string>

#include "platform/platform.h"

class TWaitableTimer {
public:
    // An unnamed timer for an empty name; a timer of an existing name is
    // opened. Security attributes are always the default ones.
    TWaitableTimer(bool manualReset, const std::string& name);

    std::int32_t Period = 0;   // ms; 0: due once
    double DueDateTime = 0;    // the first due moment, local time
    std::int64_t DueTime = 0;  // as SetWaitableTimer takes it; used instead of DueDateTime when not 0

    // Arms the timer, with the resume flag that wakes the computer; false
    // when the system refused it (or there is no timer).
    bool Start();
    // Disarms the timer; the system's reason when it refused (no timer
    // included: the system refuses the empty handle).
    platform::SysError Stop();

    // Empty when the system made no timer.
    platform::Owned<platform::WaitableTimers> Handle;
};

// The due time for a local moment: an absolute UTC file time, converted by
// the time zone's rules for that moment; nullopt for a value that names no
// moment the system can take.
std::optional<std::int64_t> DueTimeFor(double localDateTime);
