#include "toolkit/win32/paint.h"

#include <uxtheme.h>
#include <vssym32.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "base/win32/library.h"
#include "base/win32/text.h"
#include "toolkit/win32/kinds.h"
#include "toolkit/win32/metrics.h"

namespace tk::win32 {

using base::win32::widen;

namespace {

void fill(HDC dc, const RECT& r, COLORREF c) { FillRect(dc, &r, brush(c)); }

HBITMAP dibSection(int width, int height, void** bits) {
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = width;
    bi.bmiHeader.biHeight = -height;  // top-down, as a picture's rows are
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    return CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, bits, nullptr, 0);
}

// A filled cache is returned without a look at the picture, so whoever changes the picture must
// reset the cache, as mirrorGraphic does for Prop::Picture. An empty picture with no cache gives
// null.
HBITMAP pictureBitmap(const Picture& p, BitmapHandle& cache) {
    if (cache || p.empty()) return cache.get();
    void* bits = nullptr;
    // Rows of 32-bit pixels need no padding (3 pixels are 12 bytes, already a multiple of 4), so
    // one copy moves the whole picture.
    cache.reset(dibSection(p.width, p.height, &bits));
    // 0x00RRGGBB in memory is the B, G, R, 0 byte order of a 32-bit DIB.
    if (bits) std::memcpy(bits, p.pixels.data(), p.pixels.size() * sizeof(std::uint32_t));
    return cache.get();
}

COLORREF textColor(Control& c) { return c.enabled() ? resolve(c.font().color) : GetSysColor(COLOR_GRAYTEXT); }

// Draws part of a picture, stretched into dst, leaving out its key colour
// when transparent.
void drawPicture(HDC dc, const RECT& dst, const Picture& pic, BitmapHandle& cache, RECT src, bool transparent) {
    HBITMAP bmp = pictureBitmap(pic, cache);
    if (!bmp) return;
    MemoryDC source(dc);
    source.select(bmp);
    const int dw = dst.right - dst.left, dh = dst.bottom - dst.top;
    const int sw = src.right - src.left, sh = src.bottom - src.top;
    if (transparent) {
        // The same function as msimg32's TransparentBlt, exported by gdi32 itself.
        GdiTransparentBlt(dc, dst.left, dst.top, dw, dh, source.dc(), src.left, src.top, sw, sh, keyColor(pic));
        return;
    }
    if (dw == sw && dh == sh) {
        BitBlt(dc, dst.left, dst.top, dw, dh, source.dc(), src.left, src.top, SRCCOPY);
        return;
    }
    SetStretchBltMode(dc, HALFTONE);
    // HALFTONE stretching expects the brush origin to be set again after the mode, or its pattern
    // can be misaligned.
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchBlt(dc, dst.left, dst.top, dw, dh, source.dc(), src.left, src.top, sw, sh, SRCCOPY);
}

}  // namespace

void paintLabel(Control& c, HDC dc) {
    auto& l = static_cast<Label&>(c);
    auto& p = ensurePeer(l);
    const RECT r = placeOf(l);
    SavedDC saved(dc);
    if (!l.transparent()) fill(dc, r, backgroundOf(l));
    SelectObject(dc, fontOf(l));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, textColor(l));
    RECT text = r;
    // Prefix processing: "&&" shows as "&", a single "&" underlines the next letter.
    DrawTextW(dc, widen(l.caption()).c_str(), -1, &text, kLabelFormat);
    p.shownText = shownCaption(l.caption());
    p.paintedRect = r;
}

void paintImage(Control& c, HDC dc) {
    auto& im = static_cast<Image&>(c);
    auto& p = ensurePeer(im);
    const RECT r = placeOf(im);
    // Recorded before the test for an empty picture, so that a picture set later still finds the
    // place to invalidate.
    p.paintedRect = r;
    const Picture& pic = im.picture();
    if (pic.empty()) return;
    RECT dst = r;
    if (!im.stretch()) {
        const UINT dpi = dpiOf(im);
        // Unstretched pictures still grow with the DPI: 100 pixels become 150 at 144 dpi. The clip
        // below cuts off what exceeds the control.
        dst.right = dst.left + scale(pic.width, dpi);
        dst.bottom = dst.top + scale(pic.height, dpi);
    }
    SavedDC saved(dc);
    IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
    drawPicture(dc, dst, pic, p.bitmap, {0, 0, pic.width, pic.height}, im.transparent());
}

void paintGroupFrame(Control& g, HDC dc, const RECT& client) {
    auto& p = ensurePeer(g);
    SavedDC saved(dc);
    SelectObject(dc, fontOf(g));
    TEXTMETRICW tm;
    GetTextMetricsW(dc, &tm);
    RECT frame = client;
    // The top edge runs through the middle of the caption: with a text height of 16 it lies at y
    // 8. The edge is drawn first, then a strip of background covers it where the caption goes,
    // then the text is drawn.
    frame.top += tm.tmHeight / 2;
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    // Set before the return below, so that an emptied caption is recorded too.
    p.shownText = shownCaption(g.caption());
    if (g.caption().empty()) return;
    const std::wstring text = widen(g.caption());
    const UINT dpi = dpiOf(g);
    RECT t{scale(8, dpi), 0, 0, 0};
    DrawTextW(dc, text.c_str(), -1, &t, DT_CALCRECT | DT_SINGLELINE);
    RECT back{t.left - scale(2, dpi), 0, t.right + scale(2, dpi), tm.tmHeight};
    fill(dc, back, backgroundOf(g));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, textColor(g));
    DrawTextW(dc, text.c_str(), -1, &t, DT_SINGLELINE | DT_NOCLIP);
}

namespace {

// The theme functions, from the system folder's uxtheme when the first button
// is drawn. Imported, uxtheme.dll would be looked for in the program's folder
// first: it is no library that Windows always takes from its own folder.
// Without all of them the buttons are drawn classic, as without a theme.
class Theme {
public:
    Theme() {
        const auto isAppThemed = function<decltype(&IsAppThemed)>("IsAppThemed");
        const auto isThemeActive = function<decltype(&IsThemeActive)>("IsThemeActive");
        active_ = open && close && drawBackground && contentRect && isAppThemed && isThemeActive &&
                  isAppThemed() && isThemeActive();
    }
    bool active() const { return active_; }

    const decltype(&OpenThemeData) open = function<decltype(&OpenThemeData)>("OpenThemeData");
    const decltype(&CloseThemeData) close = function<decltype(&CloseThemeData)>("CloseThemeData");
    const decltype(&DrawThemeBackground) drawBackground =
        function<decltype(&DrawThemeBackground)>("DrawThemeBackground");
    const decltype(&GetThemeBackgroundContentRect) contentRect =
        function<decltype(&GetThemeBackgroundContentRect)>("GetThemeBackgroundContentRect");

private:
    template <class F>
    static F function(const char* name) {
        return base::win32::systemFunction<F>(L"uxtheme.dll", name);
    }
    bool active_ = false;
};

const Theme& theme() {
    static const Theme loaded;
    return loaded;
}

}  // namespace

COLORREF keyColor(const Picture& p) {
    // The bottom left pixel gives the key colour, so the picture must not be empty. Pixels are
    // 0x00RRGGBB but a COLORREF is 0x00BBGGRR, hence the regrouping: 0xFF8000 becomes 0x0080FF.
    const std::uint32_t px = p.pixel(0, p.height - 1);
    return RGB((px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF);
}

// The caller owns the returned bitmap; buildMenu keeps it in the menu's peer for as long as the
// items use it.
HBITMAP menuBitmap(const Picture& p) {
    if (p.empty()) return nullptr;
    void* bits = nullptr;
    HBITMAP bmp = dibSection(p.width, p.height, &bits);
    if (!bmp || !bits) return bmp;
    // Menus draw 32-bit item pictures with their (premultiplied) alpha.
    const std::uint32_t key = p.pixel(0, p.height - 1);
    auto* out = static_cast<std::uint32_t*>(bits);
    for (std::size_t i = 0; i < p.pixels.size(); ++i) {
        const std::uint32_t px = p.pixels[i] & 0xFFFFFF;
        // With alpha 255 a premultiplied colour equals the plain one, so setting the top byte is
        // enough: 0x123456 becomes 0xFF123456. Key pixels become 0, fully transparent.
        out[i] = px == key ? 0 : (px | 0xFF000000u);
    }
    return bmp;
}

void paintContainer(Control& c, HDC dc, const RECT& client) {
    fill(dc, client, backgroundOf(c));
    if (const auto frame = windowKind(c.kind()).paintFrame) frame(c, dc, client);
    // Children later in the list cover earlier ones. Those with a window of their own are skipped,
    // since they get their own paint messages.
    for (Control* child : c.children()) {
        if (child->windowed() || !child->visible()) continue;
        if (const auto paint = windowKind(child->kind()).paint) paint(*child, dc);
    }
}

namespace {

// The windows paint through one buffer, kept from paint to paint and grown
// to the largest window: a memory DC and its bitmap made for each paint cost
// calls into the system (each a round trip to the server under Wine), and a
// waiting program paints its status line every second.
class PaintBuffer {
public:
    HDC take(HDC like, int width, int height) {
        if (!dc_) dc_ = CreateCompatibleDC(like);
        if (width > width_ || height > height_) {
            width_ = std::max(width, width_);
            height_ = std::max(height, height_);
            BitmapHandle grown(CreateCompatibleBitmap(like, width_, height_));
            const HGDIOBJ old = SelectObject(dc_, grown.get());
            if (!bitmap_) first_ = old;
            bitmap_ = std::move(grown);
        }
        return dc_;
    }
    PaintBuffer() = default;
    PaintBuffer(const PaintBuffer&) = delete;
    ~PaintBuffer() {
        if (!dc_) return;
        SelectObject(dc_, first_);
        DeleteDC(dc_);
    }

private:
    HDC dc_ = nullptr;
    BitmapHandle bitmap_;
    HGDIOBJ first_ = nullptr;
    int width_ = 0, height_ = 0;
};

}  // namespace

void paintWindow(Control& c, HWND h) {
    const PaintDC painting(h);
    RECT client;
    GetClientRect(h, &client);
    if (client.right <= 0 || client.bottom <= 0) return;
    static PaintBuffer buffer;
    HDC dc = buffer.take(painting.dc(), client.right, client.bottom);
    {
        // Each paint starts from the DC's first state.
        const SavedDC fresh(dc);
        paintContainer(c, dc, client);
    }
    const RECT& area = painting.area();
    BitBlt(painting.dc(), area.left, area.top, area.right - area.left, area.bottom - area.top, dc, area.left,
           area.top, SRCCOPY);
}

void drawButton(Control& button, const DRAWITEMSTRUCT& item) {
    auto& b = static_cast<BitBtn&>(button);
    auto& p = ensurePeer(b);
    const RECT r = item.rcItem;
    const int w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0) return;
    const bool pressed = item.itemState & ODS_SELECTED;
    const bool disabled = item.itemState & ODS_DISABLED;
    const bool focused = item.itemState & ODS_FOCUS;
    const UINT dpi = dpiOf(b);

    MemoryDC buffer(item.hDC, w, h);
    HDC dc = buffer.dc();
    RECT face{0, 0, w, h};
    RECT content = face;
    const Theme& themes = theme();
    HTHEME look = themes.active() ? themes.open(item.hwndItem, L"BUTTON") : nullptr;
    if (look) {
        const int state = disabled ? PBS_DISABLED : pressed ? PBS_PRESSED : focused ? PBS_DEFAULTED : PBS_NORMAL;
        fill(dc, face, backgroundOf(b));
        themes.drawBackground(look, dc, BP_PUSHBUTTON, state, &face, nullptr);
        themes.contentRect(look, dc, BP_PUSHBUTTON, state, &face, &content);
        themes.close(look);
    } else {
        DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
        InflateRect(&content, -2, -2);
    }

    // Glyph left of the caption, the two centred together, as the classic button lays them out.
    const std::wstring caption = widen(b.caption());
    SelectObject(dc, fontOf(b));
    RECT textSize{0, 0, 0, 0};
    if (!caption.empty()) DrawTextW(dc, caption.c_str(), -1, &textSize, DT_CALCRECT | DT_SINGLELINE);
    const Picture& glyph = b.glyph();
    const int count = std::max(1, b.numGlyphs());
    const int gw = glyph.empty() ? 0 : scale(glyph.width / count, dpi);
    const int gh = glyph.empty() ? 0 : scale(glyph.height, dpi);
    const int spacing = gw && !caption.empty() ? scale(4, dpi) : 0;
    const int total = gw + spacing + textSize.right;
    const int shift = pressed ? 1 : 0;
    int x = content.left + (content.right - content.left - total) / 2 + shift;
    const int midY = (content.top + content.bottom) / 2 + shift;
    if (gw) {
        const int index = disabled && count > 1 ? 1 : 0;
        const int sw = glyph.width / count;
        const RECT dst{x, midY - gh / 2, x + gw, midY - gh / 2 + gh};
        drawPicture(dc, dst, glyph, p.bitmap, {index * sw, 0, index * sw + sw, glyph.height}, true);
        x += gw + spacing;
    }
    if (!caption.empty()) {
        RECT t{x, midY - textSize.bottom / 2, x + textSize.right, midY - textSize.bottom / 2 + textSize.bottom};
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, textColor(b));
        DrawTextW(dc, caption.c_str(), -1, &t, DT_SINGLELINE | DT_NOCLIP);
    }
    p.shownText = shownCaption(b.caption());
    if (focused && !(item.itemState & ODS_NOFOCUSRECT)) {
        RECT f = content;
        InflateRect(&f, -1, -1);
        DrawFocusRect(dc, &f);
    }
    BitBlt(item.hDC, r.left, r.top, w, h, dc, 0, 0, SRCCOPY);
}

}  // namespace tk::win32
