// DPI scaling, colours, brushes and fonts.

#include <map>
#include <tuple>

#include "toolkit/win32/win32_backend.h"

namespace tk::win32 {

namespace {

// The per-monitor DPI functions exist from Windows 10 on; the program also
// runs where they do not, at the system DPI.
template <class F>
F user32Function(const char* name) {
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using GetDpiForSystemFn = UINT(WINAPI*)();

bool cachesGone = false;

struct Caches {
    std::map<COLORREF, BrushHandle> brushes;
    std::map<std::tuple<std::string, int, bool, UINT>, FontHandle> fonts;
    Caches() = default;
    Caches(const Caches&) = delete;
    ~Caches() { cachesGone = true; }
};

Caches& caches() {
    static Caches c;
    return c;
}

}  // namespace

UINT systemDpi() {
    static const GetDpiForSystemFn fn = user32Function<GetDpiForSystemFn>("GetDpiForSystem");
    if (fn) return fn();
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? UINT(dpi) : 96;
}

UINT windowDpi(HWND h) {
    static const GetDpiForWindowFn fn = user32Function<GetDpiForWindowFn>("GetDpiForWindow");
    if (fn && h) {
        const UINT dpi = fn(h);
        if (dpi) return dpi;
    }
    return systemDpi();
}

int scale(int v, UINT dpi) { return dpi == 96 ? v : MulDiv(v, int(dpi), 96); }

UINT dpiOf(Control& c) {
    Form& f = c.form();
    if (hwndOf(f)) return formPeer(f).dpi;
    return systemDpi();
}

COLORREF resolve(Color c) {
    if (isSystemColor(c)) return GetSysColor(int(c & 0xFF));
    return COLORREF(c & 0xFFFFFF);
}

COLORREF backgroundOf(const Control& c) {
    const Control* p = &c;
    while (p && p->color() == clParent) p = p->parent();
    return resolve(p ? p->color() : clBtnFace);
}

HBRUSH brush(COLORREF c) {
    if (cachesGone) return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    auto& slot = caches().brushes[c];
    if (!slot) slot.reset(CreateSolidBrush(c));
    return slot.get();
}

HFONT fontOf(Control& c) {
    if (cachesGone) return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    const Font& f = c.font();
    const UINT dpi = dpiOf(c);
    auto& slot = caches().fonts[{f.name, f.height, f.underline, dpi}];
    if (!slot) {
        // A negative height asks for the character height, as the layouts do.
        // The Cyrillic character set, because the texts come in Russian too:
        // on a Western system the default set maps "MS Sans Serif" to a font
        // without Cyrillic letters. Its fonts hold the Latin letters as well.
        slot.reset(CreateFontW(scale(f.height, dpi), 0, 0, 0, FW_NORMAL, FALSE, f.underline, FALSE,
                               RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                               DEFAULT_PITCH | FF_DONTCARE, widen(f.name).c_str()));
    }
    return slot.get();
}

}  // namespace tk::win32
