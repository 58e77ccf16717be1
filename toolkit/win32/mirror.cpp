#include "toolkit/win32/mirror.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "base/win32/text.h"
#include "toolkit/win32/metrics.h"
#include "toolkit/win32/tooltips.h"
#include "toolkit/win32/values.h"

namespace tk::win32 {

using base::win32::narrow;
using base::win32::widen;

namespace {

void setWindowText(HWND h, const std::string& text) {
    const std::wstring wide = widen(text);
    if (windowText(h) != wide) SetWindowTextW(h, wide.c_str());
}

void fillItems(HWND h, const std::vector<std::string>& items, UINT reset, UINT add) {
    SendMessageW(h, WM_SETREDRAW, FALSE, 0);
    SendMessageW(h, reset, 0, 0);
    for (const auto& item : items) SendMessageW(h, add, 0, reinterpret_cast<LPARAM>(widen(item).c_str()));
    SendMessageW(h, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(h, nullptr, TRUE);
}

int pageIndex(const PageControl& pc, const Control* page) {
    const auto& pages = pc.pages();
    auto it = std::find(pages.begin(), pages.end(), page);
    return it == pages.end() ? -1 : int(it - pages.begin());
}

}  // namespace

std::wstring windowText(HWND h) {
    std::wstring text(std::size_t(GetWindowTextLengthW(h)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(h, text.data(), int(text.size()))));
    return text;
}

void setTabText(TabSheet& sheet) {
    HWND tabs = hwndOf(*sheet.parent());
    const int i = pageIndex(sheet.pageControl(), &sheet);
    if (!tabs || i < 0) return;
    std::wstring text = widen(sheet.caption());
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text.data();
    if (int(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0)) <= i) {
        SendMessageW(tabs, TCM_INSERTITEMW, WPARAM(i), reinterpret_cast<LPARAM>(&item));
    } else {
        SendMessageW(tabs, TCM_SETITEMW, WPARAM(i), reinterpret_cast<LPARAM>(&item));
    }
    ensurePeer(sheet).shownText = shownCaption(sheet.caption());
}

void layoutChildren(Control& parent) {
    for (Control* c : parent.children()) {
        if (auto* p = peerOf(*c)) p->measured = false;
        HWND h = hwndOf(*c);
        if (!h) {
            syncTool(*c);
            continue;
        }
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
            const DWORD visible = GetWindowLongPtrW(h, GWL_STYLE) & (WS_VISIBLE | WS_DISABLED);
            SetWindowLongPtrW(h, GWL_STYLE, LONG_PTR(style | visible));
            SetWindowLongPtrW(h, GWL_EXSTYLE, LONG_PTR(ex));
            const SIZE s = formSize(f, style, ex, formPeer(f).dpi);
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
            if (c.kind() == Kind::TabSheet) {
                setTabText(static_cast<TabSheet&>(c));
                break;
            }
            setWindowText(h, c.caption());
            // Buttons and group boxes record their text when they paint it;
            // the system draws the others from the window text.
            if (c.kind() == Kind::CheckBox || c.kind() == Kind::RadioButton) {
                peer.shownText = shownCaption(narrow(windowText(h)));
            }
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
            if (c.kind() == Kind::ComboBox) {
                auto& box = static_cast<ComboBox&>(c);
                fillItems(h, box.items(), CB_RESETCONTENT, CB_ADDSTRING);
                SendMessageW(h, CB_SETCURSEL, WPARAM(box.itemIndex()), 0);
                setWindowText(h, box.text());
            } else if (c.kind() == Kind::ListBox) {
                auto& list = static_cast<ListBox&>(c);
                fillItems(h, list.items(), LB_RESETCONTENT, LB_ADDSTRING);
                SendMessageW(h, LB_SETCURSEL, WPARAM(list.itemIndex()), 0);
            }
            break;
        case Prop::ItemAdded:
            // One more item at the end: lists of a hundred items are built
            // one by one, so never refill them whole here.
            if (c.kind() == Kind::ComboBox) {
                SendMessageW(h, CB_ADDSTRING, 0,
                             reinterpret_cast<LPARAM>(widen(static_cast<ComboBox&>(c).items().back()).c_str()));
            }
            break;
        case Prop::ItemIndex:
            if (c.kind() == Kind::ComboBox) {
                auto& box = static_cast<ComboBox&>(c);
                if (int(SendMessageW(h, CB_GETCURSEL, 0, 0)) != box.itemIndex()) {
                    SendMessageW(h, CB_SETCURSEL, WPARAM(box.itemIndex()), 0);
                }
                setWindowText(h, box.text());
            } else if (c.kind() == Kind::ListBox) {
                SendMessageW(h, LB_SETCURSEL, WPARAM(static_cast<ListBox&>(c).itemIndex()), 0);
            }
            break;
        case Prop::Text:
            if (c.kind() == Kind::Edit) setWindowText(h, static_cast<Edit&>(c).text());
            if (c.kind() == Kind::ComboBox) setWindowText(h, static_cast<ComboBox&>(c).text());
            break;
        case Prop::Checked: {
            bool checked = false;
            if (c.kind() == Kind::CheckBox) checked = static_cast<CheckBox&>(c).checked();
            if (c.kind() == Kind::RadioButton) checked = static_cast<RadioButton&>(c).checked();
            SendMessageW(h, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
            if (c.kind() == Kind::RadioButton) {
                // Only the checked button of a group is a tab stop; arrows move within it.
                const LONG_PTR style = GetWindowLongPtrW(h, GWL_STYLE);
                SetWindowLongPtrW(h, GWL_STYLE, checked ? style | WS_TABSTOP : style & ~LONG_PTR(WS_TABSTOP));
            }
            break;
        }
        case Prop::Position:
            if (c.kind() == Kind::TrackBar) SendMessageW(h, TBM_SETPOS, TRUE, static_cast<TrackBar&>(c).position());
            break;
        case Prop::ActivePage:
            if (c.kind() == Kind::PageControl) {
                auto& pc = static_cast<PageControl&>(c);
                SendMessageW(h, TCM_SETCURSEL, WPARAM(pageIndex(pc, pc.activePage())), 0);
            }
            break;
        case Prop::DateTime:
            if (c.kind() == Kind::DateTimePicker) {
                SYSTEMTIME st = toSystemTime(static_cast<DateTimePicker&>(c).value());
                SendMessageW(h, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st));
            }
            break;
        default:
            InvalidateRect(h, nullptr, FALSE);
            break;
    }
}

}  // namespace tk::win32
