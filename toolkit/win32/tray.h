#pragma once
// Icons in the notification area, kept for the task-bar window.

#include <windows.h>
#include <shellapi.h>

#include <string>

#include "toolkit/tray_icon.h"

namespace tk::win32 {

// What the system sends the task-bar window about its icons (WM_APP + 1 is
// that window's own).
inline constexpr UINT kTrayMessage = WM_APP + 2;

// What the system is told of the icon: what it shows and says, under the
// task-bar window. The tip is cut to the 127 units the system shows.
NOTIFYICONDATAW iconData(TrayIcon& t);
// A balloon over the icon: title and text cut to their fields' 63 and 255
// units, with the system's information icon.
NOTIFYICONDATAW balloonData(TrayIcon& t, const std::string& title, const std::string& text);

// A message of the task-bar window about its icons (the callback message, and
// the registered message that the task bar has been made again); false for
// any other.
bool trayMessage(UINT msg, WPARAM wp, LPARAM lp);
// Takes every icon out of the notification area while they stay wanted: the
// session ends and the process may be ended before any destructor runs.
void removeTrayIcons();

}  // namespace tk::win32
