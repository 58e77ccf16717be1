// The contract driver on the Win32 backend: real mouse and keyboard input
// through SendInput on forms shown on the (virtual) screen, and message
// boxes answered by a hook that reads them and presses OK.
#include "contract/driver.h"

#include <windows.h>

#include "base/win32/text.h"
#include "toolkit/win32/peers.h"
#include "win/wait.h"
#include "win/win_input.h"

namespace drv {

namespace {

using tk::win32::hwndOf;

std::vector<Box> boxes;
HHOOK hook = nullptr;

std::wstring textOf(HWND h) {
    std::wstring t(std::size_t(GetWindowTextLengthW(h)) + 1, L'\0');
    t.resize(std::size_t(GetWindowTextW(h, t.data(), int(t.size()))));
    return t;
}

BOOL CALLBACK findText(HWND child, LPARAM out) {
    wchar_t cls[16] = {};
    GetClassNameW(child, cls, 16);
    std::wstring t = textOf(child);
    if (lstrcmpiW(cls, L"Static") == 0 && !t.empty()) {
        *reinterpret_cast<std::wstring*>(out) = t;
        return FALSE;
    }
    return TRUE;
}

// The message text is the box's static control with the id 0xFFFF; the
// icon is a static control too, without text.
std::wstring boxText(HWND dialog) {
    if (HWND text = GetDlgItem(dialog, 0xFFFF)) return textOf(text);
    std::wstring found;
    EnumChildWindows(dialog, findText, reinterpret_cast<LPARAM>(&found));
    return found;
}

// A dialog box of this thread is about to be activated: record its texts
// and press its OK button once its own loop runs.
LRESULT CALLBACK cbtHook(int code, WPARAM wp, LPARAM lp) {
    if (code == HCBT_ACTIVATE) {
        auto dialog = reinterpret_cast<HWND>(wp);
        wchar_t cls[16] = {};
        GetClassNameW(dialog, cls, 16);
        if (lstrcmpW(cls, L"#32770") == 0) {
            boxes.push_back({base::win32::narrow(boxText(dialog)), base::win32::narrow(textOf(dialog))});
            HWND ok = GetDlgItem(dialog, IDOK);
            if (!ok) ok = GetDlgItem(dialog, IDCANCEL);
            PostMessageW(ok, BM_CLICK, 0, 0);
        }
    }
    return CallNextHookEx(hook, code, wp, lp);
}

}  // namespace

void begin() {
    if (!hook) hook = SetWindowsHookExW(WH_CBT, cbtHook, nullptr, GetCurrentThreadId());
    wininput::settle();
    boxes.clear();
}

void showForm(tk::Form& f) {
    f.show();
    HWND h = hwndOf(f);
    for (int i = 0; i < 100 && !(IsWindowVisible(h) && GetForegroundWindow() == h); ++i) {
        SetForegroundWindow(h);
        wininput::settle();
    }
    wininput::settle();
}

void hideForm(tk::Form& f) {
    f.hide();
    wininput::settle();
}

void click(tk::Control& c) {
    if (!hwndOf(c.form())) return;  // never shown: nothing on screen to click
    wininput::click(c);
}

void typeText(tk::Edit& e, const std::string& text) {
    click(e);
    // Select everything, then type over it (or delete it).
    wininput::press({VK_END});
    wininput::pressShifted(VK_HOME);
    if (text.empty()) wininput::press({VK_DELETE});
    wininput::type(text);
}

void pump() { wininput::settle(); }

bool waitFor(const std::function<bool()>& condition) {
    return testwait::readUntil(
        [&] {
            wininput::settle();
            return condition();
        },
        true, 2000);
}

std::string shownText(tk::Control& c) {
    HWND h = c.windowed() ? hwndOf(c) : tk::win32::containerOf(c);
    if (!h) return {};
    if (dynamic_cast<tk::Edit*>(&c)) return base::win32::narrow(textOf(h));
    // What is painted is recorded as it is painted: paint now.
    RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    auto* peer = tk::win32::peerOf(c);
    return peer ? peer->shownText : std::string();
}

std::vector<Box> messageBoxes() { return boxes; }

}  // namespace drv
