/*
 * Keeps each form's tooltip window in step with the hints of its controls. Nothing is registered
 * until showHints sets hintsShown and walks the whole tree; from then on syncTool compares what a
 * control wants with what its peer says is registered, and adds, updates or drops the tool. The
 * tooltip window itself is made when the first tool needs it.
 */
#include "toolkit/win32/tooltips.h"

#include <commctrl.h>

#include <string>

#include "base/win32/text.h"
#include "base/win32/window.h"
#include "toolkit/win32/metrics.h"

namespace tk::win32 {

namespace {

HWND tooltipOf(Form& f) {
    auto& p = formPeer(f);
    if (!p.tooltip) {
        // No prefix processing: a hint shows its "&" as it is.
        p.tooltip.reset(base::win32::createWindow(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                                  WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwndOf(f), nullptr,
                                                  nullptr));
        // A maximum width lets long hints wrap; 400 layout pixels are 600 at 144 dpi.
        SendMessageW(p.tooltip.get(), TTM_SETMAXTIPWIDTH, 0, scale(400, p.dpi));
    }
    return p.tooltip.get();
}

}  // namespace

void syncTool(Control& c) {
    Form& f = c.form();
    if (!hwndOf(f) || &c == &f || !formPeer(f).hintsShown) return;
    auto& p = ensurePeer(c);
    const bool want = c.showHint() && !c.hint().empty() && c.visible() && (!c.windowed() || hwndOf(c));
    if (!want && !p.tool) return;
    HWND owner = containerOf(c);
    if (!owner) return;
    TOOLINFOW ti{};
    ti.cbSize = sizeof ti;
    ti.hwnd = owner;
    // A windowed control is identified by its window, whose area the tooltip follows by itself. A
    // graphic one is identified by its object's address and needs a rectangle in the parent's
    // window, which is sent again on each update.
    if (c.windowed()) {
        ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        ti.uId = reinterpret_cast<UINT_PTR>(hwndOf(c));
    } else {
        ti.uFlags = TTF_SUBCLASS;
        ti.uId = reinterpret_cast<UINT_PTR>(&c);
        ti.rect = placeOf(c);
    }
    HWND tip = tooltipOf(f);
    std::wstring text = base::win32::widen(c.hint());
    ti.lpszText = text.data();
    if (!want) {
        dropTool(c);
        return;
    }
    if (p.tool) {
        if (!c.windowed()) SendMessageW(tip, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&ti));
        SendMessageW(tip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&ti));
    } else {
        // If adding fails, tool stays false and the next call tries again.
        p.tool = SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti)) != FALSE;
    }
    p.shownHint = p.tool ? c.hint() : std::string();
}

namespace {

void syncTools(Control& parent) {
    for (Control* c : parent.children()) {
        syncTool(*c);
        syncTools(*c);
    }
}

}  // namespace

void showHints(Form& f) {
    auto& p = formPeer(f);
    if (p.hintsShown || !hwndOf(f)) return;
    // Must come before syncTools, because syncTool returns at once while the flag is false.
    p.hintsShown = true;
    syncTools(f);
}

void dropTool(Control& c) {
    auto& p = ensurePeer(c);
    HWND tip = formPeer(c.form()).tooltip.get();
    HWND owner = containerOf(c);
    if (tip && owner) {
        TOOLINFOW ti{};
        ti.cbSize = sizeof ti;
        ti.hwnd = owner;
        // Owner and id must match those syncTool registered, so a windowed control's tool has to
        // be dropped while its window handle is still held.
        ti.uId = c.windowed() ? reinterpret_cast<UINT_PTR>(hwndOf(c)) : reinterpret_cast<UINT_PTR>(&c);
        SendMessageW(tip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
    }
    p.tool = false;
    p.shownHint.clear();
}

}  // namespace tk::win32
