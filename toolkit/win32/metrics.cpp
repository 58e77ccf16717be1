#include "toolkit/win32/metrics.h"

#include <utility>
#include <vector>
#include <string>
#include <tuple>

#include "base/win32/library.h"
#include "base/win32/text.h"
#include "toolkit/win32/handles.h"

namespace tk::win32 {

namespace {

// The per-monitor DPI functions exist from Windows 10 on; the program also
// runs where they do not, at the system DPI.
template <class F>
F user32Function(const char* name) {
    return base::win32::systemFunction<F>(L"user32.dll", name);
}

using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using GetDpiForSystemFn = UINT(WINAPI*)();
using AdjustForDpiFn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);

bool cachesGone = false;

// A program of a few colours and fonts keeps them in lists, searched in
// order: no tree of the standard library comes into the program for them.
struct Caches {
    std::vector<std::pair<COLORREF, BrushHandle>> brushes;
    std::vector<std::pair<std::tuple<std::string, int, bool, UINT>, FontHandle>> fonts;
    Caches() = default;
    Caches(const Caches&) = delete;
    ~Caches() { cachesGone = true; }
};

Caches& caches() {
    static Caches c;
    return c;
}

// The handle kept for `key`, empty when first asked for.
template <class Key, class Handle>
Handle& slotFor(std::vector<std::pair<Key, Handle>>& cache, const Key& key) {
    for (auto& [k, handle] : cache) {
        if (k == key) return handle;
    }
    return cache.emplace_back(key, Handle{}).second;
}

}  // namespace

UINT systemDpi() {
    static const GetDpiForSystemFn fn = user32Function<GetDpiForSystemFn>("GetDpiForSystem");
    if (fn) return fn();
    const ClientDC screen;
    const int dpi = GetDeviceCaps(screen.dc(), LOGPIXELSY);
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

// Without the DPI form of the call, the frame is the one of the system DPI.
// The frame of another DPI (the design's 96 dpi, which an outer size holds)
// has the caption's height scaled to it and the same borders: the system
// scales the caption with the DPI, the borders stay.
void adjustWindowRect(RECT& r, DWORD style, DWORD ex, UINT dpi) {
    static const AdjustForDpiFn fn = user32Function<AdjustForDpiFn>("AdjustWindowRectExForDpi");
    if (fn) {
        fn(&r, style, FALSE, ex, dpi);
        return;
    }
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, style, FALSE, ex);
    if (const UINT system = systemDpi(); dpi != system) {
        // Above the client area: a border as wide as the one below it, and the caption.
        const int caption = int(-frame.top - frame.bottom);
        frame.top = -(frame.bottom + MulDiv(caption, int(dpi), int(system)));
    }
    r.left += frame.left;
    r.top += frame.top;
    r.right += frame.right;
    r.bottom += frame.bottom;
}

COLORREF resolve(Color c) {
    if (isSystemColor(c)) return GetSysColor(int(c & 0xFF));
    return COLORREF(c & 0xFFFFFF);
}

HBRUSH brush(COLORREF c) {
    if (cachesGone) return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    auto& slot = slotFor(caches().brushes, c);
    if (!slot) slot.reset(CreateSolidBrush(c));
    return slot.get();
}

HFONT font(const Font& f, UINT dpi) {
    if (cachesGone) return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    auto& slot = slotFor(caches().fonts, std::tuple<std::string, int, bool, UINT>{f.name, f.height, f.underline, dpi});
    if (!slot) {
        // A negative height asks for the character height, as the layouts do.
        // The Cyrillic character set, because the texts come in Russian too:
        // on a Western system the default set maps "MS Sans Serif" to a font
        // without Cyrillic letters. Its fonts hold the Latin letters as well.
        slot.reset(CreateFontW(scale(f.height, dpi), 0, 0, 0, FW_NORMAL, FALSE, f.underline, FALSE, RUSSIAN_CHARSET,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                               base::win32::widen(f.name).c_str()));
    }
    return slot.get();
}

}  // namespace tk::win32
