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
// What the wait waits for besides a time: 0 (or absent) the countdown or the
// time of day as ModeWork says, 1 a program's end, 2 no input, 3 a quiet
// network, 4 a quiet processor; written only once one was chosen.
inline constexpr IntSetting WaitFor{"Tools", "WaitFor", 0};
inline constexpr TextSetting WaitForProgram{"Tools", "WaitForProgram", ""};
inline constexpr TextSetting WaitForAdapter{"Tools", "WaitForAdapter", ""};
inline constexpr IntSetting QuietKBps{"Tools", "QuietKBps", 20};
inline constexpr IntSetting QuietPercent{"Tools", "QuietPercent", 10};
// The icon in the notification area from the first activation to the close.
inline constexpr BoolSetting TrayIcon{"Tools", "TrayIcon", false};

}  // namespace main_settings
