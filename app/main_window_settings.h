#pragma once
// The settings the main window owns.

#include "core/settings.h"

namespace main_settings {

inline constexpr BoolSetting AtFirstForAlarmClock{"Options", "AtFirstForAlarmClock", true};
inline constexpr BoolSetting ModeWork{"Options", "ModeWork", true};  // true: countdown
inline constexpr IntSetting SelectedMode{"Options", "SelectedMode", 1};
// The Explorer policy was reset once.
inline constexpr BoolSetting NoClose{"Tools", "NoClose", false};
// Seconds before an action that ends the session or programs when a warning
// shows: 0 shows none; read as any integer setting, then kept to 0..3600.
inline constexpr IntSetting WarnSeconds{"Tools", "WarnSeconds", 0};
inline constexpr int MaxWarnSeconds = 3600;

}  // namespace main_settings
