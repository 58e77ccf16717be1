#pragma once
// DPI scaling, colours, brushes and fonts, at a given DPI.

#include <windows.h>

#include "toolkit/types.h"

namespace tk::win32 {

UINT systemDpi();
UINT windowDpi(HWND h);
// 96-dpi layout pixels to device pixels: the one place layouts are scaled.
int scale(int v, UINT dpi);
// Grows a client rectangle to the window's, the frame drawn at a DPI.
void adjustWindowRect(RECT& r, DWORD style, DWORD ex, UINT dpi);

COLORREF resolve(Color c);
HBRUSH brush(COLORREF c);
HFONT font(const Font& f, UINT dpi);

}  // namespace tk::win32
