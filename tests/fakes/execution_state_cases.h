#pragma once
// How the thread's execution state follows the program's reasons to stay
// awake, as a table run against the real system (Windows tier) and against
// the fake (native tier): each reason's end leaves the other's flags, and a
// call without esContinuous, which reads the state back, changes nothing.
#include <cstdint>
#include <vector>

#include "core/stay_awake.h"
#include "platform/platform.h"

namespace fake {

struct AwakeStep {
    StayAwake::Reason reason;
    bool on;
    std::uint32_t held;  // the thread's state afterwards
};

inline std::vector<AwakeStep> awakeSteps() {
    using namespace platform;
    constexpr std::uint32_t idle = esContinuous, waiting = idle | esSystemRequired, ringing = waiting | esDisplayRequired;
    return {
        {StayAwake::Waiting, true, waiting},
        {StayAwake::Ringing, true, ringing},
        {StayAwake::Ringing, false, waiting},   // the wait still holds
        {StayAwake::Ringing, true, ringing},
        {StayAwake::Waiting, false, ringing},   // the display stays on
        {StayAwake::Waiting, false, ringing},   // nothing asked
        {StayAwake::Ringing, false, idle},
    };
}

// Runs the steps on a StayAwake of its own through the installed services;
// returns the state each step left, as a call without esContinuous reports it.
inline std::vector<std::uint32_t> runExecutionStateSteps() {
    StayAwake awake;
    std::vector<std::uint32_t> states;
    for (const AwakeStep& s : awakeSteps()) {
        awake.set(s.reason, s.on);
        states.push_back(platform::os().power.setThreadExecutionState(0));
    }
    return states;
}

inline std::vector<std::uint32_t> expectedExecutionStates() {
    std::vector<std::uint32_t> expected;
    for (const AwakeStep& s : awakeSteps()) expected.push_back(s.held);
    return expected;
}

}  // namespace fake
