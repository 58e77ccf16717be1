#pragma once
// What a child window tells its parent, handed to the child's object.

#include <windows.h>

namespace tk::win32 {

// WM_COMMAND, WM_NOTIFY, WM_HSCROLL, WM_VSCROLL, WM_CTLCOLOR* and
// WM_DRAWITEM from one of our controls; true when handled.
bool reflect(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);

}  // namespace tk::win32
