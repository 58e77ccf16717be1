#include "toolkit/win32/reflect.h"

#include <commctrl.h>

#include <cmath>

#include "base/win32/text.h"
#include "toolkit/input.h"
#include "toolkit/win32/metrics.h"
#include "toolkit/win32/mirror.h"
#include "toolkit/win32/paint.h"
#include "toolkit/win32/values.h"

namespace tk::win32 {

namespace {

using base::win32::narrow;

// Input goes through tk::input, which sets the state and runs the handler;
// a control whose state the handler left otherwise is made to show it.
void command(Control& c, HWND h, UINT code) {
    auto& p = *peerOf(c);
    if (p.mirroring) return;
    switch (c.kind()) {
        case Kind::Button:
            // An owner-drawn button reports a quick second click as a double click.
            if (code == BN_CLICKED || code == BN_DOUBLECLICKED) input::click(c);
            break;
        case Kind::CheckBox:
        case Kind::RadioButton:
            // So does a radio button; a check box sends two clicks.
            if (code == BN_CLICKED || (code == BN_DOUBLECLICKED && c.kind() == Kind::RadioButton)) {
                input::click(c);
                mirrorWindowed(c, Prop::Checked);
            }
            break;
        case Kind::Edit:
            if (code == EN_CHANGE) input::type(static_cast<Edit&>(c), narrow(windowText(h)));
            break;
        case Kind::ComboBox: {
            auto& box = static_cast<ComboBox&>(c);
            if (code == CBN_EDITCHANGE) {
                input::type(box, narrow(windowText(h)), int(SendMessageW(h, CB_GETCURSEL, 0, 0)));
            } else if (code == CBN_SELCHANGE) {
                const int i = int(SendMessageW(h, CB_GETCURSEL, 0, 0));
                if (i >= 0) input::select(box, i);
                if (box.itemIndex() != i) mirrorWindowed(c, Prop::ItemIndex);
            } else if (code == CBN_KILLFOCUS) {
                input::leave(box);
            }
            break;
        }
        case Kind::ListBox:
            if (code == LBN_SELCHANGE) {
                auto& list = static_cast<ListBox&>(c);
                const int i = int(SendMessageW(h, LB_GETCURSEL, 0, 0));
                input::select(list, i);
                if (list.itemIndex() != i) mirrorWindowed(c, Prop::ItemIndex);
            }
            break;
        default:
            break;
    }
}

LRESULT notify(Control& c, const NMHDR& n) {
    if (peerOf(c)->mirroring) return 0;
    if (c.kind() == Kind::PageControl && n.code == TCN_SELCHANGE) {
        auto& pc = static_cast<PageControl&>(c);
        const int i = int(SendMessageW(n.hwndFrom, TCM_GETCURSEL, 0, 0));
        if (i >= 0 && i < int(pc.pages().size())) input::selectPage(pc, *pc.pages()[std::size_t(i)]);
        mirrorWindowed(c, Prop::ActivePage);
    } else if (c.kind() == Kind::DateTimePicker && n.code == DTN_DATETIMECHANGE) {
        const auto& change = reinterpret_cast<const NMDATETIMECHANGE&>(n);
        if (change.dwFlags != GDT_VALID) return 0;
        auto& picker = static_cast<DateTimePicker&>(c);
        // The picker edits the date; the time of day stays what the value held.
        const double old = picker.value();
        const double time = std::fabs(old - std::trunc(old));
        SYSTEMTIME day = change.st;
        day.wHour = day.wMinute = day.wSecond = day.wMilliseconds = 0;
        const double date = fromSystemTime(day);
        input::pick(picker, date >= 0 ? date + time : date - time);
    }
    return 0;
}

void scrolled(Control& c, HWND h) {
    if (c.kind() != Kind::TrackBar || peerOf(c)->mirroring) return;
    auto& bar = static_cast<TrackBar&>(c);
    const int pos = int(SendMessageW(h, TBM_GETPOS, 0, 0));
    input::drag(bar, pos);
    if (bar.position() != pos) mirrorWindowed(c, Prop::Position);
}

LRESULT colors(Control& c, HDC dc) {
    COLORREF back;
    switch (c.kind()) {
        case Kind::Edit: case Kind::ComboBox: case Kind::ListBox: case Kind::DateTimePicker:
            back = c.color() == clParent ? GetSysColor(COLOR_WINDOW) : resolve(c.color());
            break;
        default:
            back = backgroundOf(c);
    }
    SetTextColor(dc, c.enabled() ? resolve(c.font().color) : GetSysColor(COLOR_GRAYTEXT));
    SetBkColor(dc, back);
    return reinterpret_cast<LRESULT>(brush(back));
}

}  // namespace

bool reflect(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    switch (msg) {
        case WM_COMMAND: {
            const auto from = reinterpret_cast<HWND>(lp);
            Control* child = controlOf(from);
            if (!child) return false;
            command(*child, from, HIWORD(wp));
            return true;
        }
        case WM_NOTIFY: {
            const auto& n = *reinterpret_cast<const NMHDR*>(lp);
            Control* child = controlOf(n.hwndFrom);
            if (!child) return false;
            result = notify(*child, n);
            return true;
        }
        case WM_HSCROLL:
        case WM_VSCROLL: {
            const auto from = reinterpret_cast<HWND>(lp);
            Control* child = controlOf(from);
            if (!child) return false;
            scrolled(*child, from);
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
            if (!child || child->kind() != Kind::Button) return false;
            drawButton(*child, item);
            result = TRUE;
            return true;
        }
        default:
            return false;
    }
}

}  // namespace tk::win32
