#include "toolkit/win32/app_window.h"

#include "base/win32/text.h"
#include "base/win32/window.h"
#include "toolkit/backend.h"
#include "toolkit/input.h"
#include "toolkit/win32/peers.h"
#include "toolkit/win32/tray.h"

namespace tk::win32 {

namespace {

constexpr wchar_t kAppClass[] = L"MorvaneApplication";
// Posted to the task-bar window when it got activated: activation belongs to a form.
constexpr UINT kActivateForm = WM_APP + 1;

// Gives access to the handle without creating the window, which iconicApp() relies on.
WindowHandle& appHandle() {
    static WindowHandle h;
    return h;
}

// A C++ exception must not leave a window procedure into Windows, so it goes to the application's
// handler and the message counts as handled.
template <class F>
LRESULT guardedProc(F&& f) {
    try {
        return f();
    } catch (...) {
        application.handleException(std::current_exception());
        return 0;
    }
}

// Tries the active form, then the main form, then the rest in order. A form qualifies if its
// window exists, is visible and is enabled, so a form disabled behind a modal dialog is passed
// over.
Form* formToActivate() {
    auto usable = [](Form* f) {
        HWND h = f ? hwndOf(*f) : nullptr;
        return h && IsWindowVisible(h) && IsWindowEnabled(h);
    };
    if (usable(application.activeForm())) return application.activeForm();
    if (usable(application.mainForm())) return application.mainForm();
    for (Form* f : application.forms()) {
        if (usable(f)) return f;
    }
    return nullptr;
}

void activateAForm() {
    if (Form* f = formToActivate()) SetForegroundWindow(hwndOf(*f));
}

// Owned windows go with their owner: hide them while the application is
// minimized and show the ones the state calls visible again afterwards. A
// form that stands on its own stays.
void hideForms() {
    ++quiet;
    for (Form* f : application.forms()) {
        HWND h = hwndOf(*f);
        if (h && !f->independent() && IsWindowVisible(h)) ShowWindow(h, SW_HIDE);
    }
    --quiet;
}

void showForms() {
    for (Form* f : application.forms()) {
        HWND h = hwndOf(*f);
        // SW_SHOWNA shows the window without activating it; the callers pick the form to activate
        // afterwards.
        if (h && f->visible() && !IsWindowVisible(h)) ShowWindow(h, SW_SHOWNA);
    }
}

LRESULT CALLBACK appProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (quiet) return DefWindowProcW(h, msg, wp, lp);
    switch (msg) {
        case WM_SYSCOMMAND:
            switch (wp & 0xFFF0) {
                case SC_MINIMIZE:
                    return guardedProc([] { application.minimize(); return LRESULT(0); });
                case SC_RESTORE:
                    return guardedProc([] { application.restore(); return LRESULT(0); });
                case SC_CLOSE:
                    if (Form* f = application.mainForm()) input::closeBox(*f);
                    return 0;
                default:
                    break;
            }
            break;
        case WM_CLOSE:
            if (Form* f = application.mainForm()) input::closeRequest(*f);
            return 0;
        case WM_QUERYENDSESSION:
            return TRUE;
        case WM_ENDSESSION:
            if (!wp) return 0;
            if (Form* f = application.mainForm()) input::sessionEnds(*f);
            removeTrayIcons();
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wp) != WA_INACTIVE && !IsIconic(h)) PostMessageW(h, kActivateForm, 0, 0);
            return 0;
        case kActivateForm:
            if (GetActiveWindow() == h && !IsIconic(h)) activateAForm();
            return 0;
        default:
            if (trayMessage(msg, wp, lp)) return 0;
            break;
    }
    return DefWindowProcW(h, msg, wp, lp);
}

bool iconicApp() {
    HWND a = appHandle().get();
    return a && IsIconic(a);
}

}  // namespace

HWND appWindow() {
    WindowHandle& app = appHandle();
    if (!app) {
        // The static registers the class once, even if the handle is emptied and the window is
        // created again.
        [[maybe_unused]] static const ATOM registered =
            base::win32::registerClass({.name = kAppClass, .proc = appProc, .icon = L"MAINICON"});
        const int x = GetSystemMetrics(SM_CXSCREEN) / 2;
        const int y = GetSystemMetrics(SM_CYSCREEN) / 2;
        app.reset(base::win32::createWindow(0, kAppClass, base::win32::widen(application.title()).c_str(),
                                            WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, x, y, 0, 0,
                                            nullptr, nullptr, nullptr));
        ShowWindow(app.get(), SW_SHOWNOACTIVATE);
    }
    return app.get();
}

}  // namespace tk::win32

namespace tk::backend {

using namespace tk::win32;

void titleChanged(const std::string& title) { SetWindowTextW(appWindow(), base::win32::widen(title).c_str()); }

void minimize() {
    HWND a = appWindow();
    hideForms();
    ShowWindow(a, SW_MINIMIZE);
    application.guarded([] { application.formActivated(nullptr); });
}

void restore() {
    if (!iconicApp()) return;
    ShowWindow(appWindow(), SW_RESTORE);
    showForms();
    activateAForm();
}

bool iconic() { return iconicApp(); }

void restoreTaskbarWindow() {
    // Read before SW_RESTORE clears it. The window is shown in either case, for example after
    // hideTaskbarWindow(), but the forms are brought back only if they went with a minimized
    // window.
    const bool wasIconic = iconicApp();
    ShowWindow(appWindow(), SW_RESTORE);
    if (wasIconic) {
        showForms();
        activateAForm();
    }
}

void hideTaskbarWindow() { ShowWindow(appWindow(), SW_HIDE); }

bool taskbarWindowVisible() { return IsWindowVisible(appWindow()) != FALSE; }

}  // namespace tk::backend
