#pragma once
// How a global hotkey is held, as a table run against the real system
// (Windows tier) and against the fake (both tiers): a combination has one
// owner until that owner lets it go.
#include <vector>

#include "platform/platform.h"

namespace fake {

struct HotkeyStep {
    bool registering;  // else unregistering
    int window;        // 0 or 1: which of two windows
    bool expected;
};

inline std::vector<HotkeyStep> hotkeySteps() {
    return {
        {true, 0, true},    // Win+Alt+F12 for the first window
        {true, 1, false},   // held: the second window cannot take it
        {false, 0, true},   // let go
        {false, 0, false},  // nothing left to let go
        {true, 1, true},    // free again for the second window
        {false, 1, true},
    };
}

// Runs the steps with hotkey id 1 on Win+Alt+F12; returns each step's result.
inline std::vector<bool> runHotkeySteps(platform::Hotkeys& hotkeys, const platform::WindowHandle (&windows)[2]) {
    std::vector<bool> results;
    for (const HotkeyStep& s : hotkeySteps()) {
        const platform::WindowHandle w = windows[s.window];
        results.push_back(s.registering
                              ? hotkeys.registerHotKey(w, 1, platform::modAlt | platform::modWin, platform::vkF12)
                              : hotkeys.unregisterHotKey(w, 1));
    }
    return results;
}

inline std::vector<bool> expectedHotkeyResults() {
    std::vector<bool> expected;
    for (const HotkeyStep& s : hotkeySteps()) expected.push_back(s.expected);
    return expected;
}

}  // namespace fake
