// Forms and controls as real windows. A form's window and its children's are
// made from the objects' state when the form is first shown or its handle is
// asked for; from then on every change of state is mirrored into them, and
// what the user does is fed back through tk::input. One window procedure
// serves our forms, another our containers (group boxes, tab sheets).

#include <algorithm>
#include <utility>
#include <vector>

#include "base/win32/library.h"
#include "base/win32/text.h"
#include "base/win32/window.h"
#include "toolkit/application.h"
#include "toolkit/backend.h"
#include "toolkit/input.h"
#include "toolkit/win32/app_window.h"
#include "toolkit/win32/kinds.h"
#include "toolkit/win32/metrics.h"
#include "toolkit/win32/mirror.h"
#include "toolkit/win32/paint.h"
#include "toolkit/win32/reflect.h"
#include "toolkit/win32/tooltips.h"

#include <commctrl.h>
#include <windowsx.h>

namespace tk::win32 {

namespace {

using base::win32::widen;

// The class toolkit/form.h names, by which copies find each other.
constexpr wchar_t kFormClass[] = L"MorvaneForm";
static_assert([] {
    for (std::size_t i = 0; i < FormWindowClass.size(); ++i)
        if (kFormClass[i] != wchar_t(FormWindowClass[i])) return false;
    return kFormClass[FormWindowClass.size()] == L'\0';
}());

UINT stopRequestMessage() {
    static const UINT id = RegisterWindowMessageW(widen(StopRequestMessage).c_str());
    return id;
}

// Windows refuses a registered message sent from a lower integrity level:
// the main window of a copy that runs elevated lets the stop request of the
// user's /cancel through. Found at run time, as the functions beyond the
// plainest are: a system without it keeps its refusal.
void acceptStopRequestsFromBelow(HWND h) {
    static const auto allow = base::win32::systemFunction<decltype(&ChangeWindowMessageFilterEx)>(
        L"user32.dll", "ChangeWindowMessageFilterEx");
    if (allow && stopRequestMessage()) allow(h, stopRequestMessage(), MSGFLT_ALLOW, nullptr);
}

// Child ids start above the dialog manager's IDOK and IDCANCEL, which it
// sends to the form on Enter and Escape.
int nextChildId = 100;

// ------------------------------------------------------- window procedures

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

// Window messages our containers (forms, group boxes, tab sheets) share;
// true when handled.
bool containerMessage(Control& c, HWND h, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    result = 0;
    if (reflect(msg, wp, lp, result)) return true;
    switch (msg) {
        case WM_ERASEBKGND:
            result = 1;  // WM_PAINT paints everything, through a buffer
            return true;
        case WM_PAINT:
            paintWindow(c, h);
            return true;
        case WM_PRINTCLIENT: {
            RECT client;
            GetClientRect(h, &client);
            paintContainer(c, reinterpret_cast<HDC>(wp), client);
            return true;
        }
        case WM_COMMAND:
            return lp == 0 && (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL);  // Enter and Escape: nothing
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
            showHints(c.form());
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
    const UINT stopRequest = stopRequestMessage();
    if (msg == stopRequest && stopRequest) {
        result = input::stopRequest(f) ? 1 : 0;
        return true;
    }
    switch (msg) {
        case WM_CLOSE:
            input::closeRequest(f);
            return true;
        case WM_QUERYENDSESSION:
            result = TRUE;
            return true;
        case WM_ENDSESSION:
            if (wp && f.isMainForm()) input::sessionEnds(f);
            return true;
        case WM_ACTIVATE:
            if (LOWORD(wp) == WA_INACTIVE) {
                HWND focus = GetFocus();
                if (focus && IsChild(h, focus)) formPeer(f).lastFocus = focus;
                return true;
            }
            // The handler goes first: the main window's first one fades the
            // window in, and putting the focus into a box takes longer than
            // many steps of that fade. It may also have made another window
            // active, which keeps the focus then.
            input::activated(f);
            if (!HIWORD(wp) && GetActiveWindow() == h) restoreFocus(f, h);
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
        case WM_TIMECHANGE:
            input::timeChange(f);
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
        case WM_PAINT:
            containerMessage(f, h, msg, wp, lp, result);
            markPhase("form painted");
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

void ensureCommonControls() {
    [[maybe_unused]] static const bool done = [] {
        INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_STANDARD_CLASSES};
        return InitCommonControlsEx(&icc) != FALSE;
    }();
}

// Each class once: a failed registration is tried again at the next window.
void registerClasses() {
    [[maybe_unused]] static const ATOM form = base::win32::registerClass(
        {.name = kFormClass, .proc = formProc, .style = CS_HREDRAW | CS_VREDRAW, .icon = L"MAINICON"});
    [[maybe_unused]] static const ATOM container = base::win32::registerClass(
        {.name = kContainerClass, .proc = containerProc, .style = CS_HREDRAW | CS_VREDRAW});
}

// ---------------------------------------------------------------- creation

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

void createChildWindow(Control& c);

void createChildren(Control& parent) {
    for (Control* c : inTabOrder(parent.children())) createChildWindow(*c);
    for (Control* c : parent.children()) {
        if (!c->windowed()) {
            ensurePeer(*c);
            syncTool(*c);
        }
    }
}

void createFormWindow(Form& f) {
    if (hwndOf(f)) return;
    registerClasses();
    ensureCommonControls();
    markPhase("window classes, common controls");
    auto& p = formPeer(f);
    p.dpi = systemDpi();
    DWORD ex;
    const DWORD style = formStyle(f, ex) | (f.enabled() ? 0 : WS_DISABLED);
    SIZE s = formSize(f, style, ex, p.dpi);
    // WM_NCCREATE binds the window to the form.
    const HWND h = base::win32::createWindow(ex, kFormClass, widen(f.caption()).c_str(), style, f.left(), f.top(),
                                             s.cx, s.cy, f.independent() ? nullptr : appWindow(), nullptr, &f);
    const UINT dpi = windowDpi(h);
    if (dpi != p.dpi) {
        p.dpi = dpi;
        s = formSize(f, style, ex, dpi);
        SetWindowPos(h, nullptr, 0, 0, s.cx, s.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (f.isMainForm()) acceptStopRequestsFromBelow(h);
    // A layered window stays invisible until its attributes are set.
    if (f.alphaBlend()) SetLayeredWindowAttributes(h, 0, BYTE(f.alphaBlendValue()), LWA_ALPHA);
    markPhase("form window");
    createChildren(f);
    markPhase("form's controls");
}

void createChildWindow(Control& c) {
    if (hwndOf(c)) return;
    HWND parent = containerOf(c);
    if (!parent) return;
    const WindowKind& k = windowKind(c.kind());
    if (!k.cls) return;
    const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | k.style | (k.styleOf ? k.styleOf(c) : 0) |
                        (c.visible() ? WS_VISIBLE : 0) | (c.enabled() ? 0 : WS_DISABLED);
    if (k.beforeCreate) k.beforeCreate(c);
    const RECT r = windowRect(c);
    const auto id = reinterpret_cast<HMENU>(INT_PTR(nextChildId++));
    const HWND h = base::win32::createWindow(k.ex, k.cls, L"", style, r.left, r.top, r.right - r.left,
                                             r.bottom - r.top, parent, id, &c);
    if (!hwndOf(c)) bind(h, c);  // our own class bound itself in WM_NCCREATE
    auto& peer = *peerOf(c);
    {
        Mirroring guard(peer);
        SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(fontOf(c)), FALSE);
        if (k.created) k.created(c, h);
    }
    for (Prop p : k.initial) mirrorWindowed(c, p);
    syncTool(c);
    createChildren(c);
    if (k.childrenCreated) k.childrenCreated(c);
}

// Whether a form's window can show anything: a layered one at alpha 0, as
// the main window is until its fade-in, shows nothing. Painting one now
// would only be done again when it shows; its invalid parts wait for that.
bool seen(Form& f) {
    HWND h = hwndOf(f);
    return h && IsWindowVisible(h) && !(f.alphaBlend() && f.alphaBlendValue() == 0);
}

// Windows are made from the state when first needed; from then on they mirror it.
void mirror(Control& c, Prop p) {
    if (traitsOf(c.kind()).form) {
        auto& f = static_cast<Form&>(c);
        if (p == Prop::Visible && f.visible()) createFormWindow(f);
        mirrorForm(f, p);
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

}  // namespace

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
    if (traitsOf(c.kind()).form) static_cast<FormPeer*>(p)->tooltip.reset();
    p->window.reset();
}

void repaint(Control& c) {
    if (c.windowed()) {
        if (HWND h = hwndOf(c)) {
            InvalidateRect(h, nullptr, FALSE);
            if (seen(c.form())) UpdateWindow(h);
        }
        return;
    }
    if (HWND parent = containerOf(c)) {
        const RECT r = placeOf(c);
        InvalidateRect(parent, &r, FALSE);
        if (seen(c.form())) UpdateWindow(parent);
    }
}

void update(Control& c) {
    HWND h = c.windowed() ? hwndOf(c) : containerOf(c);
    if (h && seen(c.form())) UpdateWindow(h);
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

void keepOnTop(Form& f) {
    if (HWND h = hwndOf(f)) {
        SetWindowPos(h, f.topmost() ? HWND_TOPMOST : HWND_TOP, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }
}

// A form of the program has no task-bar entry of its own: the program's
// task-bar window flashes for it, until the program comes to the front.
void flash(Form&) {
    FLASHWINFO info{};
    info.cbSize = sizeof info;
    info.hwnd = appWindow();
    info.dwFlags = FLASHW_ALL | FLASHW_TIMERNOFG;
    FlashWindowEx(&info);
}

void focus(Control& c) {
    if (HWND h = hwndOf(c)) SetFocus(h);
}

int textWidth(Control& c) { return MulDiv(measureLabel(c).cx, 96, int(dpiOf(c))); }

void dropDown(ComboBox& c) {
    if (HWND h = hwndOf(c)) SendMessageW(h, CB_SHOWDROPDOWN, TRUE, 0);
}

void restoreWindow(Form& f) {
    createFormWindow(f);
    if (HWND h = hwndOf(f)) ShowWindow(h, SW_RESTORE);
}

namespace {

struct MonitorSearch {
    RECT window;
    bool seen = false;
};

// A named function, not a lambda: on i686 the callback must be stdcall,
// which a lambda's conversion to a function pointer cannot give.
BOOL CALLBACK seeMonitor(HMONITOR m, HDC, LPRECT, LPARAM data) {
    auto& s = *reinterpret_cast<MonitorSearch*>(data);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    RECT common;
    s.seen = GetMonitorInfoW(m, &info) && IntersectRect(&common, &s.window, &info.rcWork);
    return !s.seen;
}

}  // namespace

void centerOnMonitorOf(Form& f, Form& other) {
    HWND o = hwndOf(other);
    HMONITOR m = o ? MonitorFromWindow(o, MONITOR_DEFAULTTOPRIMARY)
                   : MonitorFromPoint({other.left(), other.top()}, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(m, &info)) return;
    SIZE s;
    if (HWND h = hwndOf(f)) {
        RECT r;
        GetWindowRect(h, &r);
        s = {r.right - r.left, r.bottom - r.top};
    } else {
        DWORD ex;
        s = formSize(f, formStyle(f, ex), ex, systemDpi());
    }
    const RECT& a = info.rcWork;
    f.setLeft(int(a.left + (a.right - a.left - s.cx) / 2));
    f.setTop(int(a.top + (a.bottom - a.top - s.cy) / 2));
}

bool onScreen(Form& f) {
    HWND h = hwndOf(f);
    RECT r;
    if (h) {
        GetWindowRect(h, &r);
    } else {
        DWORD ex;
        const SIZE s = formSize(f, formStyle(f, ex), ex, systemDpi());
        r = {f.left(), f.top(), f.left() + s.cx, f.top() + s.cy};
    }
    MonitorSearch search{r};
    EnumDisplayMonitors(nullptr, nullptr, seeMonitor, reinterpret_cast<LPARAM>(&search));
    return search.seen;
}

}  // namespace tk::backend
