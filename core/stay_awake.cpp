/*
 * Folds the held reasons into one flag set and sends it to the system when it differs.
 */
#include "core/stay_awake.h"

#include "platform/platform.h"

void StayAwake::set(Reason reason, bool on) {
    const std::uint32_t before = flags();
    reasons_ = on ? std::uint8_t(reasons_ | reason) : std::uint8_t(reasons_ & ~reason);
    // Adding Waiting while Ringing is held leaves the flags equal, so refused_ keeps the earlier
    // answer.
    if (flags() != before) refused_ = platform::os().power.setThreadExecutionState(flags()) == 0;
}

std::uint32_t StayAwake::flags() const {
    using namespace platform;
    // Sent alone, with no reason held, this ends the earlier request.
    std::uint32_t f = esContinuous;
    if (reasons_ != 0) f |= esSystemRequired;
    if (holds(Ringing)) f |= esDisplayRequired;
    return f;
}
