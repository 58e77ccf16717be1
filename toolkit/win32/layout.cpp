#include "toolkit/win32/layout.h"

#include <algorithm>
#include <string>

#include "base/win32/text.h"
#include "toolkit/win32/kinds.h"
#include "toolkit/win32/metrics.h"

namespace tk::win32 {

UINT dpiOf(Control& c) {
    Form& f = c.form();
    if (hwndOf(f)) return formPeer(f).dpi;
    return systemDpi();
}

HFONT fontOf(Control& c) { return font(c.font(), dpiOf(c)); }

COLORREF backgroundOf(const Control& c) {
    const Control* p = &c;
    while (p && p->color() == clParent) p = p->parent();
    return resolve(p ? p->color() : clBtnFace);
}

RECT boundsRect(Control& c) {
    const UINT dpi = dpiOf(c);
    const Bounds& b = c.bounds();
    return {scale(b.left, dpi), scale(b.top, dpi), scale(b.left + b.width, dpi), scale(b.top + b.height, dpi)};
}

RECT placeOf(Control& c) {
    const auto place = windowKind(c.kind()).place;
    return place ? place(c) : boundsRect(c);
}

// Measured at the form's DPI, once for each change of caption, font or place.
SIZE measureLabel(Control& label) {
    auto& p = ensurePeer(label);
    if (p.measured) return p.textSize;
    const ClientDC screen;
    const Selected selected(screen.dc(), fontOf(label));
    const std::wstring text = base::win32::widen(label.caption());
    RECT r{0, 0, 0, 0};
    // An empty caption still takes one line's height.
    DrawTextW(screen.dc(), text.empty() ? L" " : text.c_str(), -1, &r, kLabelFormat | DT_CALCRECT);
    p.textSize = {text.empty() ? 0 : r.right, r.bottom};
    p.measured = true;
    return p.textSize;
}

// A combo box's window also holds its dropped-down list.
RECT windowRect(Control& c) {
    RECT r = placeOf(c);
    if (const int list = windowKind(c.kind()).dropDown) r.bottom += scale(list, dpiOf(c));
    return r;
}

void moveWindow(Control& c) {
    const RECT r = windowRect(c);
    SetWindowPos(hwndOf(c), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

DWORD formStyle(const Form& f, DWORD& ex) {
    DWORD style = WS_CLIPCHILDREN;
    ex = WS_EX_CONTROLPARENT;
    const BorderIcons& icons = f.borderIcons();
    const DWORD sysMenu = icons.systemMenu ? WS_SYSMENU : 0;
    const DWORD boxes = icons.systemMenu ? (icons.minimize ? WS_MINIMIZEBOX : 0) | (icons.maximize ? WS_MAXIMIZEBOX : 0) : 0;
    switch (f.borderStyle()) {
        case BorderStyle::None: style |= WS_POPUP; break;
        // A tool window shows at most the close box.
        case BorderStyle::ToolWindow: style |= WS_CAPTION | sysMenu; ex |= WS_EX_TOOLWINDOW; break;
        case BorderStyle::Single: style |= WS_CAPTION | sysMenu | boxes; break;
        case BorderStyle::Sizeable: style |= WS_CAPTION | WS_THICKFRAME | sysMenu | boxes; break;
    }
    if (f.alphaBlend()) ex |= WS_EX_LAYERED;
    if (f.topmost()) ex |= WS_EX_TOPMOST;
    return style;
}

SIZE formSize(const Form& f, DWORD style, DWORD ex, UINT dpi) {
    int width = f.clientWidth(), height = f.clientHeight();
    if (!f.clientSized()) {
        // An outer size holds the frame of the design's 96 dpi. What scales
        // is the client area inside it, where the controls lie; the frame is
        // the one of this dpi, which does not grow in proportion.
        RECT frame{0, 0, 0, 0};
        adjustWindowRect(frame, style, ex, 96);
        width = std::max(0, f.width() - int(frame.right - frame.left));
        height = std::max(0, f.height() - int(frame.bottom - frame.top));
    }
    RECT r{0, 0, scale(width, dpi), scale(height, dpi)};
    adjustWindowRect(r, style, ex, dpi);
    return {r.right - r.left, r.bottom - r.top};
}

}  // namespace tk::win32
