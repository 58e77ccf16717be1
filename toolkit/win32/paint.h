#pragma once
// Painting: our containers paint their background and their graphic
// controls (labels and pictures) in creation order; bitmap buttons and menu
// pictures are drawn by the backend.

#include <windows.h>

#include "toolkit/win32/layout.h"

namespace tk::win32 {

// WM_PAINT of a container, through a buffer.
void paintWindow(Control& c, HWND h);
void paintContainer(Control& c, HDC dc, const RECT& client);
void drawButton(Control& button, const DRAWITEMSTRUCT& item);
void paintLabel(Control& label, HDC dc);
void paintImage(Control& image, HDC dc);
// A group box's frame and caption, under its children.
void paintGroupFrame(Control& group, HDC dc, const RECT& client);
HBITMAP menuBitmap(const Picture& p);  // 32-bit with alpha; the key colour left out
COLORREF keyColor(const Picture& p);

}  // namespace tk::win32
