#pragma once
// The application's task-bar window.

#include <windows.h>

namespace tk::win32 {

// Zero-sized and shown, it owns every form and carries the application's
// task-bar button and title. Made at the first call.
HWND appWindow();

}  // namespace tk::win32
