/*
 * Turns clicks, keys and text into SendInput records and pumps the thread's messages until their
 * effects have run. The input functions build a list and pass it to send(), which injects it in
 * one call and then calls settle(), so a caller can check results at once. Targets are found
 * through centreOf(), in screen pixels, which moveTo() converts to absolute units.
 */
#include "win/win_input.h"

#include "base/win32/text.h"
#include "toolkit/win32/layout.h"
#include "toolkit/win32/loop.h"

namespace wininput {

namespace {

constexpr UINT kSystemTimer = 0x0118;  // WM_SYSTIMER, not in the headers

INPUT mouse(DWORD flags, LONG x = 0, LONG y = 0) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;
    in.mi.dx = x;
    in.mi.dy = y;
    return in;
}

INPUT key(WORD vk, bool up) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return in;
}

// The character travels in wScan with wVk left at 0, so no keyboard layout is involved.
INPUT unicode(wchar_t ch, bool up) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wScan = ch;
    in.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
    return in;
}

void send(std::vector<INPUT> inputs) {
    SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
    settle();
}

// Absolute mouse coordinates run from 0 to 65535 across the screen.
INPUT moveTo(POINT pt) {
    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    // Adding half the divisor rounds to the nearest unit: on a screen 1920 wide, x = 960 gives
    // 32785, where plain division gives 32784.
    return mouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, LONG((pt.x * 65535LL + (w - 1) / 2) / (w - 1)),
                 LONG((pt.y * 65535LL + (h - 1) / 2) / (h - 1)));
}

}  // namespace

void settle() {
    int idle = 0;
    // Ends after four quiet rounds in a row, about 20 ms; the cap of 400 stops it when messages
    // keep coming.
    for (int round = 0; round < 400 && idle < 4; ++round) {
        MSG msg;
        bool any = false;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // Timers (a themed control's animation, the caret) tick on; they are not work left over.
            if (msg.message != WM_TIMER && msg.message != kSystemTimer) any = true;
            if (msg.message == WM_QUIT) continue;  // a closed main form; the test goes on
            tk::win32::dispatch(msg);
        }
        idle = any ? 0 : idle + 1;
        if (!any) Sleep(5);
    }
}

void clickAt(POINT pt) {
    send({moveTo(pt), mouse(MOUSEEVENTF_LEFTDOWN), mouse(MOUSEEVENTF_LEFTUP)});
    // Off the spot, so that the next click there is not a double click.
    send({moveTo({0, 0})});
}

POINT centreOf(tk::Control& c) {
    // A form is measured by its own client area; other controls use their place within the
    // container, which also works for painted ones without a window.
    if (tk::traitsOf(c.kind()).form) {
        HWND h = tk::win32::hwndOf(c);
        RECT r{};
        GetClientRect(h, &r);
        POINT pt{r.right / 2, r.bottom / 2};
        ClientToScreen(h, &pt);
        return pt;
    }
    const RECT r = tk::win32::placeOf(c);
    POINT pt{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ClientToScreen(tk::win32::containerOf(c), &pt);
    return pt;
}

void click(tk::Control& c) { clickAt(centreOf(c)); }

void moveOver(tk::Control& c) { send({moveTo(centreOf(c))}); }

void press(const std::vector<WORD>& keys) {
    std::vector<INPUT> in;
    for (WORD k : keys) {
        in.push_back(key(k, false));
        in.push_back(key(k, true));
    }
    send(in);
}

// Shift goes down first and up last, so both key events fall within it.
void pressShifted(WORD k) { send({key(VK_SHIFT, false), key(k, false), key(k, true), key(VK_SHIFT, true)}); }

void type(const std::string& text) {
    std::vector<INPUT> in;
    for (wchar_t ch : base::win32::widen(text)) {
        in.push_back(unicode(ch, false));
        in.push_back(unicode(ch, true));
    }
    send(in);
}

}  // namespace wininput
