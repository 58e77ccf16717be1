// Forms and controls as real windows. A form's window and its children's are
// made from the objects' state when the form is first shown or its handle is
// asked for; from then on every change of state is mirrored into them, and
// what the user does is fed back through tk::input.

#include <algorithm>
#include <cmath>
#include <utility>

#include "toolkit/backend.h"
#include "toolkit/input.h"
#include "toolkit/win32/win32_backend.h"

#include <windowsx.h>

namespace tk::win32 {

namespace {

constexpr wchar_t kFormClass[] = L"MorvaneForm";
constexpr wchar_t kContainerClass[] = L"MorvaneContainer";
constexpr wchar_t kControlProp[] = L"MorvaneControl";
constexpr int kComboDropDown = 160;  // height of a combo box's list, 96-dpi pixels

// Child ids start above the dialog manager's IDOK and IDCANCEL, which it
// sends to the form on Enter and Escape.
int nextChildId = 100;

class Mirroring {
public:
    explicit Mirroring(ControlPeer& p) : p_(p) { ++p_.mirroring; }
    Mirroring(const Mirroring&) = delete;
    ~Mirroring() { --p_.mirroring; }

private:
    ControlPeer& p_;
};

std::wstring windowText(HWND h) {
    std::wstring text(std::size_t(GetWindowTextLengthW(h)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(h, text.data(), int(text.size()))));
    return text;
}

void setWindowText(HWND h, const std::string& text) {
    const std::wstring wide = widen(text);
    if (windowText(h) != wide) SetWindowTextW(h, wide.c_str());
}

void bind(HWND h, Control& c) {
    SetPropW(h, kControlProp, &c);
    ensurePeer(c).window.reset(h);
}

void unbind(HWND h) {
    SetWindowLongPtrW(h, GWLP_USERDATA, 0);
    RemovePropW(h, kControlProp);
}

// ---------------------------------------------------------------- geometry

using AdjustForDpiFn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);

void adjustRect(RECT& r, DWORD style, DWORD ex, UINT dpi) {
    static const auto fn = reinterpret_cast<AdjustForDpiFn>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    if (fn) {
        fn(&r, style, FALSE, ex, dpi);
    } else {
        AdjustWindowRectEx(&r, style, FALSE, ex);
    }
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
    return style;
}

SIZE formSize(const Form& f, DWORD style, DWORD ex, UINT dpi) {
    if (!f.clientSized()) return {scale(f.width(), dpi), scale(f.height(), dpi)};
    RECT r{0, 0, scale(f.clientWidth(), dpi), scale(f.clientHeight(), dpi)};
    adjustRect(r, style, ex, dpi);
    return {r.right - r.left, r.bottom - r.top};
}

// The window rectangle of a windowed control; a combo box's window also
// holds its dropped-down list.
RECT windowRect(Control& c) {
    RECT r = placeOf(c);
    if (c.kind() == Kind::ComboBox) r.bottom += scale(kComboDropDown, dpiOf(c));
    return r;
}

void moveWindow(Control& c) {
    const RECT r = windowRect(c);
    SetWindowPos(hwndOf(c), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// Windowed children in tab order, which is also the windows' z-order: the
// dialog manager moves the focus along it.
std::vector<Control*> inTabOrder(const std::vector<Control*>& children) {
    std::vector<Control*> out;
    for (Control* c : children) {
        if (c->windowed()) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](Control* a, Control* b) { return a->tabOrder() < b->tabOrder(); });
    return out;
}

// ---------------------------------------------------------------- tooltips

HWND tooltipOf(Form& f) {
    auto& p = formPeer(f);
    if (!p.tooltip) {
        // No prefix processing: a hint shows its "&" as it is.
        p.tooltip.reset(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                        WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                                        CW_USEDEFAULT, CW_USEDEFAULT, hwndOf(f), nullptr, instance(), nullptr));
        SendMessageW(p.tooltip.get(), TTM_SETMAXTIPWIDTH, 0, scale(400, p.dpi));
    }
    return p.tooltip.get();
}

// ---------------------------------------------------------------- user input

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
                mirror(c, Prop::Checked);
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
                if (box.itemIndex() != i) mirror(c, Prop::ItemIndex);
            }
            break;
        }
        case Kind::ListBox:
            if (code == LBN_SELCHANGE) {
                auto& list = static_cast<ListBox&>(c);
                const int i = int(SendMessageW(h, LB_GETCURSEL, 0, 0));
                input::select(list, i);
                if (list.itemIndex() != i) mirror(c, Prop::ItemIndex);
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
        mirror(c, Prop::ActivePage);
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
    if (bar.position() != pos) mirror(c, Prop::Position);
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

// The topmost visible graphic control under a point of a container.
Control* graphicAt(Control& container, POINT pt) {
    const auto& kids = container.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        Control* c = *it;
        if (c->windowed() || !c->visible()) continue;
        const RECT r = placeOf(*c);
        if (PtInRect(&r, pt)) return c;
    }
    return nullptr;
}

POINT clientPoint(HWND h, LPARAM screenPos) {
    POINT pt{GET_X_LPARAM(screenPos), GET_Y_LPARAM(screenPos)};
    ScreenToClient(h, &pt);
    return pt;
}

// ---------------------------------------------------------------- forms

void restoreFocus(Form& f, HWND h) {
    auto& p = formPeer(f);
    HWND target = p.lastFocus;
    if (!target || !IsWindow(target) || !IsChild(h, target) || !IsWindowVisible(target) || !IsWindowEnabled(target)) {
        target = GetNextDlgTabItem(h, nullptr, FALSE);
    }
    if (target && target != h) SetFocus(target);
}

void dpiChanged(Form& f, HWND h, UINT dpi, const RECT& suggested) {
    auto& p = formPeer(f);
    p.dpi = dpi;
    DWORD ex;
    const DWORD style = formStyle(f, ex);
    const SIZE s = formSize(f, style, ex, dpi);
    SetWindowPos(h, nullptr, suggested.left, suggested.top, s.cx, s.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    layoutChildren(f);
    InvalidateRect(h, nullptr, FALSE);
}

bool formMessage(Form& f, HWND h, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    result = 0;
    switch (msg) {
        case WM_CLOSE:
            input::closeBox(f);
            return true;
        case WM_ACTIVATE:
            if (LOWORD(wp) == WA_INACTIVE) {
                HWND focus = GetFocus();
                if (focus && IsChild(h, focus)) formPeer(f).lastFocus = focus;
                return true;
            }
            if (!HIWORD(wp)) restoreFocus(f, h);
            input::activated(f);
            return true;
        case WM_SETFOCUS:
            restoreFocus(f, h);
            return true;
        case WM_HOTKEY:
            input::hotKey(f, int(wp));
            return true;
        case WM_POWERBROADCAST:
            input::powerBroadcast(f, unsigned(wp));
            return true;
        case WM_MOVE:
            if (!IsIconic(h)) {
                RECT r;
                GetWindowRect(h, &r);
                input::moved(f, r.left, r.top);
            }
            return false;
        case WM_SYSCOMMAND:
            // The form's own minimize and restore act on the whole application.
            if ((wp & 0xFFF0) == SC_MINIMIZE) {
                application.minimize();
                return true;
            }
            if ((wp & 0xFFF0) == SC_RESTORE && application.iconic()) {
                application.restore();
                return true;
            }
            return false;
        case WM_DPICHANGED:
            dpiChanged(f, h, HIWORD(wp), *reinterpret_cast<const RECT*>(lp));
            return true;
        default:
            return containerMessage(f, h, msg, wp, lp, result);
    }
}

Control* boundControl(HWND h, UINT msg, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        auto* c = static_cast<Control*>(reinterpret_cast<const CREATESTRUCTW*>(lp)->lpCreateParams);
        SetWindowLongPtrW(h, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(c));
        bind(h, *c);
        return c;
    }
    auto* c = reinterpret_cast<Control*>(GetWindowLongPtrW(h, GWLP_USERDATA));
    if (c && msg == WM_NCDESTROY) {
        // Destroyed by the system rather than by destroyed(): forget the handle.
        unbind(h);
        auto* p = peerOf(*c);
        if (p && p->window.get() == h) (void)p->window.release();
        return nullptr;
    }
    return c;
}

template <class Handler>
LRESULT windowProc(HWND h, UINT msg, WPARAM wp, LPARAM lp, Handler handler) {
    Control* c = boundControl(h, msg, lp);
    if (!c || quiet) return DefWindowProcW(h, msg, wp, lp);
    try {
        LRESULT result = 0;
        if (handler(*c, result)) return result;
    } catch (...) {
        application.handleException(std::current_exception());
        return 0;
    }
    return DefWindowProcW(h, msg, wp, lp);
}

LRESULT CALLBACK formProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    return windowProc(h, msg, wp, lp, [&](Control& c, LRESULT& r) {
        return formMessage(static_cast<Form&>(c), h, msg, wp, lp, r);
    });
}

LRESULT CALLBACK containerProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    return windowProc(h, msg, wp, lp, [&](Control& c, LRESULT& r) { return containerMessage(c, h, msg, wp, lp, r); });
}

void registerClasses() {
    static const bool done = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.hInstance = instance();
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.lpfnWndProc = formProc;
        wc.lpszClassName = kFormClass;
        wc.hIcon = LoadIconW(instance(), L"MAINICON");
        RegisterClassExW(&wc);
        wc.lpfnWndProc = containerProc;
        wc.lpszClassName = kContainerClass;
        wc.hIcon = nullptr;
        RegisterClassExW(&wc);
        return true;
    }();
    (void)done;
}

// ---------------------------------------------------------------- mirroring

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

void mirrorForm(Form& f, Prop p) {
    if (p == Prop::Visible && f.visible()) createFormWindow(f);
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
        case Prop::Color:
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

void createChildren(Control& parent) {
    for (Control* c : inTabOrder(parent.children())) createChildWindow(*c);
    for (Control* c : parent.children()) {
        if (!c->windowed()) {
            ensurePeer(*c);
            syncTool(*c);
        }
    }
}

// Class, styles and the state to mirror right after creation, by kind.
struct WindowKind {
    const wchar_t* cls;
    DWORD style;
    DWORD ex;
    std::vector<Prop> initial;
};

WindowKind windowKind(Control& c) {
    switch (c.kind()) {
        case Kind::Button:
            return {L"BUTTON", BS_OWNERDRAW | WS_TABSTOP, 0, {Prop::Caption}};
        case Kind::CheckBox:
            // Not an auto check box: the click toggles the state, which is mirrored back.
            return {L"BUTTON", BS_CHECKBOX | WS_TABSTOP, 0, {Prop::Caption, Prop::Checked}};
        case Kind::RadioButton:
            return {L"BUTTON", BS_RADIOBUTTON | WS_TABSTOP, 0, {Prop::Caption, Prop::Checked}};
        case Kind::GroupBox:
            return {kContainerClass, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, {Prop::Caption}};
        case Kind::TabSheet:
            return {kContainerClass, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, {Prop::Caption}};
        case Kind::ComboBox:
            return {L"COMBOBOX", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, 0, {Prop::Items}};
        case Kind::Edit:
            return {L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, {Prop::Text}};
        case Kind::ListBox:
            return {L"LISTBOX", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE,
                    {Prop::Items}};
        case Kind::TrackBar:
            return {TRACKBAR_CLASSW,
                    DWORD(TBS_HORZ | TBS_AUTOTICKS | WS_TABSTOP | (static_cast<TrackBar&>(c).ticksTop() ? TBS_TOP : TBS_BOTTOM)),
                    0, {Prop::Position}};
        case Kind::PageControl:
            return {WC_TABCONTROLW, WS_CLIPCHILDREN | WS_TABSTOP, WS_EX_CONTROLPARENT, {}};
        case Kind::DateTimePicker:
            return {DATETIMEPICK_CLASSW, DTS_SHORTDATEFORMAT | WS_TABSTOP, 0, {Prop::DateTime}};
        default:
            return {nullptr, 0, 0, {}};
    }
}

}  // namespace

// ---------------------------------------------------------------- peers

ControlPeer* peerOf(const Control& c) { return static_cast<ControlPeer*>(c.peer()); }

ControlPeer& ensurePeer(Control& c) {
    if (!c.peer()) {
        if (c.kind() == Kind::Form) {
            c.setPeer(std::make_unique<FormPeer>());
        } else {
            c.setPeer(std::make_unique<ControlPeer>());
        }
    }
    return *peerOf(c);
}

FormPeer& formPeer(Form& f) { return static_cast<FormPeer&>(ensurePeer(f)); }

HWND hwndOf(const Control& c) {
    const ControlPeer* p = peerOf(c);
    return p ? p->window.get() : nullptr;
}

Control* controlOf(HWND h) { return h ? static_cast<Control*>(GetPropW(h, kControlProp)) : nullptr; }

HWND containerOf(const Control& c) { return c.parent() ? hwndOf(*c.parent()) : nullptr; }

RECT placeOf(Control& c) {
    const UINT dpi = dpiOf(c);
    if (c.kind() == Kind::Image && static_cast<Image&>(c).fillParent()) {
        RECT r{};
        if (HWND parent = containerOf(c)) GetClientRect(parent, &r);
        return r;
    }
    if (c.kind() == Kind::TabSheet) {
        RECT r{};
        if (HWND tabs = containerOf(c)) {
            GetClientRect(tabs, &r);
            SendMessageW(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&r));
        }
        return r;
    }
    const Bounds& b = c.bounds();
    RECT r{scale(b.left, dpi), scale(b.top, dpi), scale(b.left + b.width, dpi), scale(b.top + b.height, dpi)};
    if (c.kind() == Kind::Label && (b.width == 0 || b.height == 0)) {
        const SIZE s = measureLabel(c);
        if (b.width == 0) r.right = r.left + s.cx;
        if (b.height == 0) r.bottom = r.top + s.cy;
    }
    return r;
}

void createFormWindow(Form& f) {
    if (hwndOf(f)) return;
    registerClasses();
    ensureCommonControls();
    auto& p = formPeer(f);
    p.dpi = systemDpi();
    DWORD ex;
    const DWORD style = formStyle(f, ex) | (f.enabled() ? 0 : WS_DISABLED);
    SIZE s = formSize(f, style, ex, p.dpi);
    // WM_NCCREATE binds the window to the form.
    CreateWindowExW(ex, kFormClass, widen(f.caption()).c_str(), style, f.left(), f.top(), s.cx, s.cy, appWindow(),
                    nullptr, instance(), &f);
    HWND h = hwndOf(f);
    if (!h) return;
    const UINT dpi = windowDpi(h);
    if (dpi != p.dpi) {
        p.dpi = dpi;
        s = formSize(f, style, ex, dpi);
        SetWindowPos(h, nullptr, 0, 0, s.cx, s.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // A layered window stays invisible until its attributes are set.
    if (f.alphaBlend()) SetLayeredWindowAttributes(h, 0, BYTE(f.alphaBlendValue()), LWA_ALPHA);
    createChildren(f);
}

void createChildWindow(Control& c) {
    if (hwndOf(c)) return;
    HWND parent = containerOf(c);
    if (!parent) return;
    const WindowKind k = windowKind(c);
    if (!k.cls) return;
    const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | k.style | (c.visible() ? WS_VISIBLE : 0) |
                        (c.enabled() ? 0 : WS_DISABLED);
    // A page's tab goes first: the tabs decide where the pages lie.
    if (c.kind() == Kind::TabSheet) setTabText(static_cast<TabSheet&>(c));
    const RECT r = windowRect(c);
    const auto id = reinterpret_cast<HMENU>(INT_PTR(nextChildId++));
    HWND h = CreateWindowExW(k.ex, k.cls, L"", style, r.left, r.top, r.right - r.left, r.bottom - r.top, parent, id,
                             instance(), &c);
    if (!h) return;
    if (!hwndOf(c)) bind(h, c);  // our own class bound itself in WM_NCCREATE
    auto& peer = *peerOf(c);
    {
        Mirroring guard(peer);
        SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(fontOf(c)), FALSE);
        if (c.kind() == Kind::TrackBar) {
            auto& bar = static_cast<TrackBar&>(c);
            SendMessageW(h, TBM_SETRANGEMIN, FALSE, bar.min());
            SendMessageW(h, TBM_SETRANGEMAX, FALSE, bar.max());
        }
        if (c.kind() == Kind::ListBox) {
            SendMessageW(h, LB_SETITEMHEIGHT, 0, scale(static_cast<ListBox&>(c).itemHeight(), dpiOf(c)));
        }
    }
    for (Prop p : k.initial) mirrorWindowed(c, p);
    syncTool(c);
    createChildren(c);
    if (c.kind() == Kind::PageControl) {
        mirrorWindowed(c, Prop::ActivePage);
        layoutChildren(c);
    }
}

void mirror(Control& c, Prop p) {
    if (c.kind() == Kind::Form) {
        mirrorForm(static_cast<Form&>(c), p);
        return;
    }
    if (!hwndOf(c.form())) return;  // made from the state when the form's window is
    if (!c.windowed()) {
        mirrorGraphic(c, p);
        return;
    }
    if (!hwndOf(c)) {
        createChildWindow(c);  // made after its form's window
        return;
    }
    mirrorWindowed(c, p);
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

void syncTool(Control& c) {
    Form& f = c.form();
    if (!hwndOf(f) || &c == &f) return;
    auto& p = ensurePeer(c);
    const bool want = c.showHint() && !c.hint().empty() && c.visible() && (!c.windowed() || hwndOf(c));
    if (!want && !p.tool) return;
    HWND owner = containerOf(c);
    if (!owner) return;
    TOOLINFOW ti{};
    ti.cbSize = sizeof ti;
    ti.hwnd = owner;
    if (c.windowed()) {
        ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        ti.uId = reinterpret_cast<UINT_PTR>(hwndOf(c));
    } else {
        ti.uFlags = TTF_SUBCLASS;
        ti.uId = reinterpret_cast<UINT_PTR>(&c);
        ti.rect = placeOf(c);
    }
    HWND tip = tooltipOf(f);
    std::wstring text = widen(c.hint());
    ti.lpszText = text.data();
    if (!want) {
        dropTool(c);
        return;
    }
    if (p.tool) {
        if (!c.windowed()) SendMessageW(tip, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&ti));
        SendMessageW(tip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&ti));
    } else {
        p.tool = SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti)) != FALSE;
    }
    p.shownHint = p.tool ? c.hint() : std::string();
}

void dropTool(Control& c) {
    auto& p = ensurePeer(c);
    HWND tip = formPeer(c.form()).tooltip.get();
    HWND owner = containerOf(c);
    if (tip && owner) {
        TOOLINFOW ti{};
        ti.cbSize = sizeof ti;
        ti.hwnd = owner;
        ti.uId = c.windowed() ? reinterpret_cast<UINT_PTR>(hwndOf(c)) : reinterpret_cast<UINT_PTR>(&c);
        SendMessageW(tip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
    }
    p.tool = false;
    p.shownHint.clear();
}

bool containerMessage(Control& c, HWND h, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    result = 0;
    switch (msg) {
        case WM_ERASEBKGND:
            result = 1;  // WM_PAINT paints everything, through a buffer
            return true;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(h, &ps);
            RECT client;
            GetClientRect(h, &client);
            if (client.right > 0 && client.bottom > 0) {
                MemoryDC buffer(dc, client.right, client.bottom);
                paintContainer(c, buffer.dc(), client);
                BitBlt(dc, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
                       ps.rcPaint.bottom - ps.rcPaint.top, buffer.dc(), ps.rcPaint.left, ps.rcPaint.top, SRCCOPY);
            }
            EndPaint(h, &ps);
            return true;
        }
        case WM_PRINTCLIENT: {
            RECT client;
            GetClientRect(h, &client);
            paintContainer(c, reinterpret_cast<HDC>(wp), client);
            return true;
        }
        case WM_COMMAND:
            if (Control* child = controlOf(reinterpret_cast<HWND>(lp))) {
                command(*child, reinterpret_cast<HWND>(lp), HIWORD(wp));
                return true;
            }
            return lp == 0 && (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL);  // Enter and Escape: nothing
        case WM_NOTIFY: {
            const auto& n = *reinterpret_cast<const NMHDR*>(lp);
            if (Control* child = controlOf(n.hwndFrom)) {
                result = notify(*child, n);
                return true;
            }
            return false;
        }
        case WM_HSCROLL:
        case WM_VSCROLL:
            if (Control* child = controlOf(reinterpret_cast<HWND>(lp))) {
                scrolled(*child, reinterpret_cast<HWND>(lp));
                return true;
            }
            return false;
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN: {
            // A combo box passes on the messages of its edit field and list.
            auto from = reinterpret_cast<HWND>(lp);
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
        case WM_LBUTTONDOWN:
            ensurePeer(c).pressed = graphicAt(c, {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
            return false;
        case WM_LBUTTONUP: {
            auto& p = ensurePeer(c);
            Control* hit = graphicAt(c, {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
            Control* pressed = std::exchange(p.pressed, nullptr);
            if (hit && hit == pressed) input::click(*hit);
            return true;
        }
        case WM_SETCURSOR: {
            if (LOWORD(lp) != HTCLIENT) return false;
            Control* target = nullptr;
            if (reinterpret_cast<HWND>(wp) == h) {
                POINT pt;
                GetCursorPos(&pt);
                ScreenToClient(h, &pt);
                target = graphicAt(c, pt);
            } else {
                target = controlOf(reinterpret_cast<HWND>(wp));
            }
            if (!target || target->cursor() != Cursor::HandPoint) return false;
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            result = TRUE;
            return true;
        }
        case WM_CONTEXTMENU: {
            Control* target = nullptr;
            int x = GET_X_LPARAM(lp), y = GET_Y_LPARAM(lp);
            if (reinterpret_cast<HWND>(wp) == h) {
                if (x != -1 || y != -1) target = graphicAt(c, clientPoint(h, lp));
                if (!target) target = &c;
            } else {
                target = controlOf(reinterpret_cast<HWND>(wp));
            }
            if (!target || !target->popupMenu()) return false;
            if (x == -1 && y == -1) {
                // From the keyboard: at the control's centre.
                const RECT r = placeOf(*target);
                POINT pt{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
                if (target->windowed() && hwndOf(*target)) {
                    RECT own;
                    GetClientRect(hwndOf(*target), &own);
                    pt = {own.right / 2, own.bottom / 2};
                    ClientToScreen(hwndOf(*target), &pt);
                } else {
                    ClientToScreen(h, &pt);
                }
                x = pt.x;
                y = pt.y;
            }
            input::contextClick(*target, x, y);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace tk::win32

namespace tk::backend {

using namespace tk::win32;

void changed(Control& c, Prop p) { mirror(c, p); }

void destroyed(Control& c) {
    ControlPeer* p = peerOf(c);
    if (!p) return;
    if (p->tool) dropTool(c);
    if (!c.windowed()) {
        if (HWND parent = containerOf(c)) InvalidateRect(parent, &p->paintedRect, FALSE);
        return;
    }
    HWND h = p->window.get();
    if (!h) return;
    unbind(h);
    if (c.kind() == Kind::Form) static_cast<FormPeer*>(p)->tooltip.reset();
    p->window.reset();
}

void repaint(Control& c) {
    if (c.windowed()) {
        if (HWND h = hwndOf(c)) {
            InvalidateRect(h, nullptr, FALSE);
            UpdateWindow(h);
        }
        return;
    }
    if (HWND parent = containerOf(c)) {
        const RECT r = placeOf(c);
        InvalidateRect(parent, &r, FALSE);
        UpdateWindow(parent);
    }
}

void update(Control& c) {
    HWND h = c.windowed() ? hwndOf(c) : containerOf(c);
    if (h) UpdateWindow(h);
}

std::uintptr_t handle(Form& f) {
    createFormWindow(f);
    return reinterpret_cast<std::uintptr_t>(hwndOf(f));
}

void bringToFront(Form& f) {
    createFormWindow(f);
    HWND h = hwndOf(f);
    if (!h) return;
    if (!IsWindowVisible(h) && f.visible()) ShowWindow(h, SW_SHOW);
    SetForegroundWindow(h);
    BringWindowToTop(h);
}

void restoreWindow(Form& f) {
    createFormWindow(f);
    if (HWND h = hwndOf(f)) ShowWindow(h, SW_RESTORE);
}

}  // namespace tk::backend
