#pragma once
// Where controls and forms lie in device pixels, and at what DPI.

#include <windows.h>

#include "toolkit/win32/peers.h"

namespace tk::win32 {

// Labels are measured and drawn with the same format.
inline constexpr UINT kLabelFormat = DT_LEFT | DT_TOP | DT_EXPANDTABS | DT_NOCLIP;

// The DPI of the control's form window; the system's before it has one.
UINT dpiOf(Control& c);
HFONT fontOf(Control& c);
// The colour a control paints its background with (clParent follows parents).
COLORREF backgroundOf(const Control& c);

// Device rectangle of a control in its parent's client area.
RECT placeOf(Control& c);
// The control's bounds in device pixels, which is its place unless its kind
// decides otherwise.
RECT boundsRect(Control& c);
SIZE measureLabel(Control& label);
// The window rectangle of a windowed control.
RECT windowRect(Control& c);
void moveWindow(Control& c);

DWORD formStyle(const Form& f, DWORD& ex);
SIZE formSize(const Form& f, DWORD style, DWORD ex, UINT dpi);

}  // namespace tk::win32
