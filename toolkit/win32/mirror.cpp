#include "toolkit/win32/mirror.h"

#include "base/win32/text.h"
#include "toolkit/win32/kinds.h"
#include "toolkit/win32/metrics.h"
#include "toolkit/win32/tooltips.h"

namespace tk::win32 {

using base::win32::narrow;
using base::win32::widen;

std::wstring windowText(HWND h) {
    // The extra element holds the terminator, which GetWindowTextW counts in its buffer size; the
    // resize then cuts to the characters really copied. An empty text gives a buffer of 1 and a
    // result of length 0.
    std::wstring text(std::size_t(GetWindowTextLengthW(h)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(h, text.data(), int(text.size()))));
    return text;
}

void setWindowText(HWND h, const std::string& text) {
    const std::wstring wide = widen(text);
    if (windowText(h) != wide) SetWindowTextW(h, wide.c_str());
}

void layoutChildren(Control& parent) {
    for (Control* c : parent.children()) {
        // A size measured with the old font or DPI must not survive, so it is dropped before the
        // control is placed.
        if (auto* p = peerOf(*c)) p->measured = false;
        HWND h = hwndOf(*c);
        if (!h) {
            syncTool(*c);
            continue;
        }
        // FALSE is enough here: the recursive call below ends by invalidating this window.
        SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(fontOf(*c)), FALSE);
        moveWindow(*c);
        syncTool(*c);
        layoutChildren(*c);
    }
    if (HWND h = hwndOf(parent)) InvalidateRect(h, nullptr, FALSE);
}

void mirrorForm(Form& f, Prop p) {
    HWND h = hwndOf(f);
    if (!h) return;
    switch (p) {
        case Prop::Visible:
            ShowWindow(h, f.visible() ? SW_SHOW : SW_HIDE);
            break;
        case Prop::Bounds: {
            DWORD ex;
            const DWORD style = formStyle(f, ex);
            const SIZE s = formSize(f, style, ex, formPeer(f).dpi);
            SetWindowPos(h, nullptr, f.left(), f.top(), s.cx, s.cy, SWP_NOZORDER | SWP_NOACTIVATE);
            break;
        }
        case Prop::Enabled:
            EnableWindow(h, f.enabled());
            break;
        case Prop::Caption:
            setWindowText(h, f.caption());
            break;
        case Prop::Alpha:
            if (f.alphaBlend()) SetLayeredWindowAttributes(h, 0, BYTE(f.alphaBlendValue()), LWA_ALPHA);
            break;
        case Prop::Frame: {
            DWORD ex;
            const DWORD style = formStyle(f, ex);
            // Visibility and enabling live in the same style word, so the window's current bits
            // are carried over; otherwise the write could mark a shown window as hidden.
            const DWORD visible = GetWindowLongPtrW(h, GWL_STYLE) & (WS_VISIBLE | WS_DISABLED);
            SetWindowLongPtrW(h, GWL_STYLE, LONG_PTR(style | visible));
            SetWindowLongPtrW(h, GWL_EXSTYLE, LONG_PTR(ex));
            const SIZE s = formSize(f, style, ex, formPeer(f).dpi);
            // SWP_FRAMECHANGED makes the system recompute the frame after the style writes;
            // SWP_NOMOVE leaves the two zeros unused.
            SetWindowPos(h, nullptr, 0, 0, s.cx, s.cy,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
            break;
        }
        default:
            InvalidateRect(h, nullptr, FALSE);
            break;
    }
}

void mirrorGraphic(Control& c, Prop p) {
    HWND parent = containerOf(c);
    if (!parent) return;
    auto& peer = ensurePeer(c);
    // A hint is no pixel: a countdown changes its label's hint every second.
    if (p == Prop::Hint) {
        syncTool(c);
        return;
    }
    if (p == Prop::Caption || p == Prop::Font || p == Prop::Bounds) peer.measured = false;
    if (p == Prop::Picture) peer.bitmap.reset();
    const RECT now = placeOf(c);
    InvalidateRect(parent, &peer.paintedRect, FALSE);
    InvalidateRect(parent, &now, FALSE);
    syncTool(c);
}

void mirrorWindowed(Control& c, Prop p) {
    HWND h = hwndOf(c);
    auto& peer = *peerOf(c);
    Mirroring guard(peer);
    // The kind's own hook goes first and ends the matter by returning true; on false the shared
    // handling below runs.
    if (const auto own = windowKind(c.kind()).mirror; own && own(c, h, p)) return;
    switch (p) {
        case Prop::Bounds:
            moveWindow(c);
            layoutChildren(c);
            break;
        case Prop::Visible:
            ShowWindow(h, c.visible() ? SW_SHOWNA : SW_HIDE);
            syncTool(c);
            break;
        case Prop::Enabled:
            EnableWindow(h, c.enabled());
            InvalidateRect(h, nullptr, FALSE);
            break;
        case Prop::Caption:
            setWindowText(h, c.caption());
            // Buttons and group boxes record their text when they paint it.
            if (windowKind(c.kind()).captionIsWindowText) peer.shownText = shownCaption(narrow(windowText(h)));
            InvalidateRect(h, nullptr, FALSE);
            break;
        case Prop::Hint:
            syncTool(c);
            break;
        case Prop::Font:
        case Prop::Background:
            SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(fontOf(c)), FALSE);
            RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
            break;
        case Prop::Items:
        case Prop::ItemAdded:
        case Prop::ItemIndex:
        case Prop::Text:
        case Prop::Checked:
        case Prop::Position:
        case Prop::ActivePage:
        case Prop::DateTime:
            break;  // a kind's own, mirrored by the kinds that have it
        default:
            InvalidateRect(h, nullptr, FALSE);
            break;
    }
}

}  // namespace tk::win32
