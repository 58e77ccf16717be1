// The application's own windows (the task-bar window and the timer window),
// window timers and the message loop.

#include <unordered_set>

#include "toolkit/backend.h"
#include "toolkit/input.h"
#include "toolkit/win32/win32_backend.h"

namespace tk::win32 {

int quiet = 0;

namespace {

constexpr wchar_t kAppClass[] = L"MorvaneApplication";
constexpr wchar_t kTimerClass[] = L"MorvaneTimers";
// Posted to the task-bar window when it got activated: activation belongs to a form.
constexpr UINT kActivateForm = WM_APP + 1;

// Set once the state below is gone (static destruction): forms and timers
// destroyed after it must not reach it.
bool stateGone = false;

struct State {
    WindowHandle app;
    WindowHandle timers;
    std::unordered_set<Timer*> liveTimers;
    State() = default;
    State(const State&) = delete;
    ~State() { stateGone = true; }
};

State& state() {
    static State s;
    return s;
}

template <class F>
LRESULT guardedProc(F&& f) {
    try {
        return f();
    } catch (...) {
        application.handleException(std::current_exception());
        return 0;
    }
}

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
// minimized and show the ones the state calls visible again afterwards.
void hideForms() {
    ++quiet;
    for (Form* f : application.forms()) {
        HWND h = hwndOf(*f);
        if (h && IsWindowVisible(h)) ShowWindow(h, SW_HIDE);
    }
    --quiet;
}

void showForms() {
    for (Form* f : application.forms()) {
        HWND h = hwndOf(*f);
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
            if (Form* f = application.mainForm()) input::closeBox(*f);
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wp) != WA_INACTIVE && !IsIconic(h)) PostMessageW(h, kActivateForm, 0, 0);
            return 0;
        case kActivateForm:
            if (GetActiveWindow() == h && !IsIconic(h)) activateAForm();
            return 0;
        default:
            break;
    }
    return DefWindowProcW(h, msg, wp, lp);
}

LRESULT CALLBACK timerProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_TIMER && !quiet) {
        auto* t = reinterpret_cast<Timer*>(wp);
        if (state().liveTimers.contains(t)) input::timer(*t);
        return 0;
    }
    return DefWindowProcW(h, msg, wp, lp);
}

void registerClass(const wchar_t* name, WNDPROC proc) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = proc;
    wc.hInstance = instance();
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = name;
    wc.hIcon = LoadIconW(instance(), L"MAINICON");
    RegisterClassExW(&wc);
}

bool iconicApp() {
    HWND a = state().app.get();
    return a && IsIconic(a);
}

}  // namespace

void WindowCloser::operator()(HWND h) const {
    if (!IsWindow(h)) return;
    ++quiet;
    DestroyWindow(h);
    --quiet;
}

HINSTANCE instance() {
    static const HINSTANCE self = GetModuleHandleW(nullptr);
    return self;
}

void ensureCommonControls() {
    static const bool done = [] {
        INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_STANDARD_CLASSES};
        return InitCommonControlsEx(&icc) != FALSE;
    }();
    (void)done;
}

// The task-bar window: zero-sized and shown, it owns every form and carries
// the application's task-bar button and title.
HWND appWindow() {
    auto& s = state();
    if (!s.app) {
        registerClass(kAppClass, appProc);
        const int x = GetSystemMetrics(SM_CXSCREEN) / 2;
        const int y = GetSystemMetrics(SM_CYSCREEN) / 2;
        s.app.reset(CreateWindowExW(0, kAppClass, widen(application.title()).c_str(),
                                    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, x, y, 0, 0,
                                    nullptr, nullptr, instance(), nullptr));
        ShowWindow(s.app.get(), SW_SHOWNOACTIVATE);
    }
    return s.app.get();
}

// Timers tick on one message-only window, whatever form they belong to.
HWND timerWindow() {
    auto& s = state();
    if (!s.timers) {
        registerClass(kTimerClass, timerProc);
        s.timers.reset(CreateWindowExW(0, kTimerClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                       instance(), nullptr));
    }
    return s.timers.get();
}

Form* formOf(HWND h) {
    Control* c = controlOf(h);
    return c && c->kind() == Kind::Form ? static_cast<Form*>(c) : nullptr;
}

void dispatch(MSG& msg) {
    if (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) {
        // Enter on an owner-drawn button: the dialog manager would send IDOK
        // to the form instead of clicking the button that has the focus.
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN) {
            Control* focus = controlOf(GetFocus());
            if (focus && focus->kind() == Kind::Button) {
                input::click(*focus);
                return;
            }
        }
        HWND root = GetAncestor(msg.hwnd, GA_ROOT);
        if (root && formOf(root) && IsDialogMessageW(root, &msg)) return;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

}  // namespace tk::win32

namespace tk::backend {

using namespace tk::win32;

void timerChanged(Timer& t) {
    if (stateGone) return;
    if (!t.peer()) t.setPeer(std::make_unique<TimerPeer>());
    auto& p = static_cast<TimerPeer&>(*t.peer());
    auto& s = state();
    s.liveTimers.insert(&t);
    const auto id = reinterpret_cast<UINT_PTR>(&t);
    // SetTimer with the id of a running timer restarts it, as re-enabling should.
    if (t.enabled() && t.interval() > 0) {
        p.running = SetTimer(timerWindow(), id, t.interval(), nullptr) != 0;
    } else if (p.running) {
        KillTimer(timerWindow(), id);
        p.running = false;
    }
}

void timerDestroyed(Timer& t) {
    if (stateGone) return;
    auto& s = state();
    s.liveTimers.erase(&t);
    if (s.timers) KillTimer(s.timers.get(), reinterpret_cast<UINT_PTR>(&t));
}

void titleChanged(const std::string& title) { SetWindowTextW(appWindow(), widen(title).c_str()); }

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
    const bool wasIconic = iconicApp();
    ShowWindow(appWindow(), SW_RESTORE);
    if (wasIconic) {
        showForms();
        activateAForm();
    }
}

void hideTaskbarWindow() { ShowWindow(appWindow(), SW_HIDE); }

bool taskbarWindowVisible() { return IsWindowVisible(appWindow()) != FALSE; }

void processMessages() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // Leave it for the main loop, which ends on it.
            PostQuitMessage(int(msg.wParam));
            return;
        }
        dispatch(msg);
    }
}

void run() {
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) dispatch(msg);
}

void terminate() { PostQuitMessage(0); }

}  // namespace tk::backend
