// Window timers and the message loop.

#include "toolkit/win32/loop.h"

#include <algorithm>
#include <vector>

#include "base/win32/window.h"
#include "toolkit/backend.h"
#include "toolkit/input.h"
#include "toolkit/win32/kinds.h"

namespace tk::win32 {

namespace {

constexpr wchar_t kTimerClass[] = L"MorvaneTimers";

// Set once the state below is gone (static destruction): timers destroyed
// after it must not reach it.
bool stateGone = false;

struct State {
    WindowHandle timers;
    // The program has a handful of timers: a list is searched faster than a
    // hash set is, and brings no hash table into the program.
    std::vector<Timer*> liveTimers;
    bool live(Timer* t) const { return std::ranges::find(liveTimers, t) != liveTimers.end(); }
    State() = default;
    State(const State&) = delete;
    ~State() { stateGone = true; }
};

State& state() {
    static State s;
    return s;
}

LRESULT CALLBACK timerProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_TIMER && !quiet) {
        auto* t = reinterpret_cast<Timer*>(wp);
        if (state().live(t)) input::timer(*t);
        return 0;
    }
    return DefWindowProcW(h, msg, wp, lp);
}

// Timers tick on one message-only window, whatever form they belong to.
HWND timerWindow() {
    auto& s = state();
    if (!s.timers) {
        [[maybe_unused]] static const ATOM registered =
            base::win32::registerClass({.name = kTimerClass, .proc = timerProc, .icon = L"MAINICON"});
        s.timers.reset(base::win32::createWindow(0, kTimerClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr));
    }
    return s.timers.get();
}

}  // namespace

void dispatch(MSG& msg) {
    if (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) {
        // Enter on an owner-drawn button: the dialog manager would send IDOK
        // to the form instead of clicking the button that has the focus.
        if (msg.message == WM_KEYDOWN && (msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE)) {
            // A form with key buttons takes Enter and Escape as its own,
            // wherever the focus is.
            HWND root = GetAncestor(msg.hwnd, GA_ROOT);
            if (auto* form = root ? formOf(root) : nullptr; form && (form->enterButton() || form->escapeButton())) {
                if (msg.wParam == VK_RETURN) {
                    input::enterKey(*form);
                } else {
                    input::escapeKey(*form);
                }
                return;
            }
        }
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN) {
            Control* focus = controlOf(GetFocus());
            if (focus && windowKind(focus->kind()).draw) {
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
    if (!s.live(&t)) s.liveTimers.push_back(&t);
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
    std::erase(s.liveTimers, &t);
    if (s.timers) KillTimer(s.timers.get(), reinterpret_cast<UINT_PTR>(&t));
}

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
