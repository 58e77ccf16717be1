#pragma once
// The settings the main window owns.

#include "core/settings.h"

namespace main_settings {

inline constexpr BoolSetting AtFirstForAlarmClock{"Options", "AtFirstForAlarmClock", true};
inline constexpr BoolSetting ModeWork{"Options", "ModeWork", true};  // true: countdown
inline constexpr IntSetting SelectedMode{"Options", "SelectedMode", 1};
// The Explorer policy was reset once.
inline constexpr BoolSetting NoClose{"Tools", "NoClose", false};

}  // namespace main_settings
