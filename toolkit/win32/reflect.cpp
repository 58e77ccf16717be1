/*
 * Routes messages that Windows sends to a parent window back to the control they concern. The
 * child window's handle leads to its object, and the table entry of the object's kind supplies the
 * handler. Notifications arriving while the backend itself writes into the control are swallowed
 * but still count as handled; colour and drawing requests are answered regardless, since the
 * control needs them to paint. False leaves the message to the caller.
 */
#include "toolkit/win32/reflect.h"

#include "toolkit/win32/kinds.h"
#include "toolkit/win32/layout.h"
#include "toolkit/win32/metrics.h"

namespace tk::win32 {

namespace {

LRESULT colors(Control& c, HDC dc) {
    // Kinds that are windowColored take the system's window colour when their colour is clParent.
    // Text background and returned brush must agree, or the text would stand in boxes of another
    // colour. The brush stays owned by the cache in metrics, so the control must not delete it.
    const COLORREF back = !windowKind(c.kind()).windowColored ? backgroundOf(c)
                          : c.color() == clParent                ? GetSysColor(COLOR_WINDOW)
                                                                 : resolve(c.color());
    SetTextColor(dc, c.enabled() ? resolve(c.font().color) : GetSysColor(COLOR_GRAYTEXT));
    SetBkColor(dc, back);
    return reinterpret_cast<LRESULT>(brush(back));
}

}  // namespace

bool reflect(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    switch (msg) {
        case WM_COMMAND: {
            const auto from = reinterpret_cast<HWND>(lp);
            // Menu and accelerator commands carry a null handle, find no control and are left to
            // the caller.
            Control* child = controlOf(from);
            if (!child) return false;
            const auto command = windowKind(child->kind()).command;
            // A control found from its window has gone through bind, which made its peer, so the
            // pointer needs no test.
            if (command && !peerOf(*child)->mirroring) command(*child, from, HIWORD(wp));
            return true;
        }
        case WM_NOTIFY: {
            const auto& n = *reinterpret_cast<const NMHDR*>(lp);
            Control* child = controlOf(n.hwndFrom);
            if (!child) return false;
            const auto notify = windowKind(child->kind()).notify;
            if (notify && !peerOf(*child)->mirroring) notify(*child, n);
            result = 0;
            return true;
        }
        case WM_HSCROLL:
        case WM_VSCROLL: {
            const auto from = reinterpret_cast<HWND>(lp);
            Control* child = controlOf(from);
            if (!child) return false;
            const auto scrolled = windowKind(child->kind()).scrolled;
            if (scrolled && !peerOf(*child)->mirroring) scrolled(*child, from);
            return true;
        }
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN: {
            // A combo box passes on the messages of its edit field and list.
            const auto from = reinterpret_cast<HWND>(lp);
            Control* child = controlOf(from);
            if (!child) child = controlOf(GetParent(from));
            if (!child) return false;
            result = colors(*child, reinterpret_cast<HDC>(wp));
            return true;
        }
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
            Control* child = controlOf(item.hwndItem);
            const auto draw = child ? windowKind(child->kind()).draw : nullptr;
            if (!draw) return false;
            draw(*child, item);
            result = TRUE;
            return true;
        }
        default:
            return false;
    }
}

}  // namespace tk::win32
