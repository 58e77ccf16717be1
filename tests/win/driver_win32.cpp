// The contract driver on the Win32 backend: real mouse and keyboard input
// through SendInput on forms shown on the (virtual) screen, and message
// boxes answered by a hook that reads them and presses OK.
#include "contract/driver.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "base/win32/text.h"
#include "toolkit/win32/loop.h"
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
void pressOk(HWND dialog) {
    HWND ok = GetDlgItem(dialog, IDOK);
    if (!ok) ok = GetDlgItem(dialog, IDCANCEL);
    PostMessageW(ok, BM_CLICK, 0, 0);
}

// A box held open: what closes it, and until when.
struct Held {
    std::function<bool()> done;
    int limitMs = 0;
    bool waiting = false;  // for the next box
    HWND box = nullptr;
    ULONGLONG end = 0;
};
Held held;

// Runs in the box's own loop, as a thread timer.
void CALLBACK checkHeldBox(HWND, UINT, UINT_PTR id, DWORD) {
    if (!held.box || !(held.done() || GetTickCount64() >= held.end)) return;
    KillTimer(nullptr, id);
    pressOk(std::exchange(held.box, nullptr));
}

// A dialog box of this thread is about to be activated: record its texts
// and press its OK button once its own loop runs (or once a held box's
// condition holds).
LRESULT CALLBACK cbtHook(int code, WPARAM wp, LPARAM lp) {
    if (code == HCBT_ACTIVATE) {
        auto dialog = reinterpret_cast<HWND>(wp);
        wchar_t cls[16] = {};
        GetClassNameW(dialog, cls, 16);
        // A held box activated again is the same box.
        if (lstrcmpW(cls, L"#32770") == 0 && dialog != held.box) {
            boxes.push_back({base::win32::narrow(boxText(dialog)), base::win32::narrow(textOf(dialog))});
            if (held.waiting) {
                held.waiting = false;
                held.box = dialog;
                held.end = GetTickCount64() + ULONGLONG(held.limitMs);
                SetTimer(nullptr, 0, 10, checkHeldBox);
            } else {
                pressOk(dialog);
            }
        }
    }
    return CallNextHookEx(hook, code, wp, lp);
}

// Runs the messages that come within ms.
void pumpFor(DWORD ms) {
    const ULONGLONG end = GetTickCount64() + ms;
    for (;;) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message != WM_QUIT) tk::win32::dispatch(msg);
        }
        const ULONGLONG now = GetTickCount64();
        if (now >= end) return;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, DWORD(end - now), QS_ALLINPUT);
    }
}

constexpr DWORD kPoll = 10;  // ms between two reads

void sendKeys(std::initializer_list<std::pair<WORD, bool>> keys) {
    std::vector<INPUT> in;
    for (const auto& [vk, up] : keys) {
        INPUT i{};
        i.type = INPUT_KEYBOARD;
        i.ki.wVk = vk;
        i.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        in.push_back(i);
    }
    SendInput(UINT(in.size()), in.data(), sizeof(INPUT));
    wininput::settle();
}

void clickIn(HWND h, const RECT& r) {
    POINT pt{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ClientToScreen(h, &pt);
    wininput::clickAt(pt);
}

bool hasFocus(HWND h) {
    HWND focus = GetFocus();
    return focus && (focus == h || IsChild(h, focus));
}

}  // namespace

void begin() {
    if (!hook) hook = SetWindowsHookExW(WH_CBT, cbtHook, nullptr, GetCurrentThreadId());
    held = {};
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
    if (!hasFocus(hwndOf(e))) return;  // the edit took no click: the keys would go elsewhere
    // Select everything, then type over it (or delete it).
    wininput::press({VK_END});
    wininput::pressShifted(VK_HOME);
    if (text.empty()) wininput::press({VK_DELETE});
    wininput::type(text);
}

void typeText(tk::ComboBox& c, const std::string& text) {
    click(c);  // into the edit field
    if (!hasFocus(hwndOf(c))) return;
    wininput::press({VK_END});
    wininput::pressShifted(VK_HOME);
    if (text.empty()) wininput::press({VK_DELETE});
    wininput::type(text);
}

void select(tk::ComboBox& c, int index) {
    HWND h = hwndOf(c);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (!h || !GetComboBoxInfo(h, &info)) return;
    clickIn(h, info.rcButton);
    if (!SendMessageW(h, CB_GETDROPPEDSTATE, 0, 0)) return;  // the box took no click
    RECT item;
    if (SendMessageW(info.hwndList, LB_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(&item)) == LB_ERR) {
        wininput::press({VK_ESCAPE});
        return;
    }
    clickIn(info.hwndList, item);
}

void select(tk::ListBox& l, int index) {
    HWND h = hwndOf(l);
    RECT item;
    if (!h || SendMessageW(h, LB_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(&item)) == LB_ERR) return;
    clickIn(h, item);
}

void selectPage(tk::PageControl& p, tk::TabSheet& page) {
    HWND h = hwndOf(p);
    const auto& pages = p.pages();
    const auto at = std::find(pages.begin(), pages.end(), &page);
    RECT tab;
    if (!h || at == pages.end() ||
        !SendMessageW(h, TCM_GETITEMRECT, WPARAM(at - pages.begin()), reinterpret_cast<LPARAM>(&tab))) {
        return;
    }
    clickIn(h, tab);
}

void drag(tk::TrackBar& t, int position) {
    HWND h = hwndOf(t);
    RECT thumb;
    if (!h) return;
    // Pressing the thumb where it stands takes the focus and moves nothing.
    SendMessageW(h, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    clickIn(h, thumb);
    if (!hasFocus(h)) return;  // the bar took no click
    const int target = std::clamp(position, t.min(), t.max());
    if (target == t.max() || target == t.min()) {
        wininput::press({target == t.max() ? WORD(VK_END) : WORD(VK_HOME)});
        return;
    }
    const int from = int(SendMessageW(h, TBM_GETPOS, 0, 0));
    wininput::press(std::vector<WORD>(std::size_t(std::abs(target - from)), target > from ? VK_RIGHT : VK_LEFT));
}

void leave(tk::ComboBox& c) {
    HWND h = hwndOf(c);
    if (!h) return;
    if (!hasFocus(h)) click(c);
    if (hasFocus(h)) wininput::press({VK_TAB});
}

void closeBox(tk::Form& f) {
    HWND h = hwndOf(f);
    if (!h || !IsWindowVisible(h) || GetForegroundWindow() != h) return;
    sendKeys({{VK_MENU, false}, {VK_F4, false}, {VK_F4, true}, {VK_MENU, true}});
}

void closeRequest(tk::Form& f) {
    PostMessageW(reinterpret_cast<HWND>(f.handle()), WM_CLOSE, 0, 0);
    wininput::settle();
}

void pump() { wininput::settle(); }

bool waitUntil(const std::function<bool()>& done, int limitMs) {
    const ULONGLONG end = GetTickCount64() + ULONGLONG(limitMs);
    for (;;) {
        if (done()) return true;
        if (GetTickCount64() >= end) return false;
        pumpFor(kPoll);
    }
}

bool holdsFor(const std::function<bool()>& holds, int ms) {
    const ULONGLONG end = GetTickCount64() + ULONGLONG(ms);
    for (;;) {
        if (!holds()) return false;
        if (GetTickCount64() >= end) return true;
        pumpFor(kPoll);
    }
}

void holdNextMessageBox(std::function<bool()> done, int limitMs) {
    held.done = std::move(done);
    held.limitMs = limitMs;
    held.waiting = true;
}

std::string shownText(tk::Control& c) {
    HWND h = c.windowed() ? hwndOf(c) : tk::win32::containerOf(c);
    if (!h) return {};
    // The program's code has no run-time type information: the kind tells.
    if (c.kind() == tk::Kind::Edit || c.kind() == tk::Kind::ComboBox) return base::win32::narrow(textOf(h));
    // What is painted is recorded as it is painted: paint now.
    RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    auto* peer = tk::win32::peerOf(c);
    return peer ? peer->shownText : std::string();
}

int shownValue(tk::Control& c) {
    HWND h = hwndOf(c);
    if (!h) return -1;
    switch (c.kind()) {
        case tk::Kind::ComboBox: return int(SendMessageW(h, CB_GETCURSEL, 0, 0));
        case tk::Kind::ListBox: return int(SendMessageW(h, LB_GETCURSEL, 0, 0));
        case tk::Kind::PageControl: return int(SendMessageW(h, TCM_GETCURSEL, 0, 0));
        case tk::Kind::TrackBar: return int(SendMessageW(h, TBM_GETPOS, 0, 0));
        case tk::Kind::CheckBox:
        case tk::Kind::RadioButton: return SendMessageW(h, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
        default: return -1;
    }
}

bool focused(tk::Control& c) { return hasFocus(hwndOf(c)); }

bool listOpen(tk::ComboBox& c) {
    HWND h = hwndOf(c);
    return h && SendMessageW(h, CB_GETDROPPEDSTATE, 0, 0);
}

bool seen(tk::Control& c) {
    if (c.windowed()) {
        HWND h = hwndOf(c);
        return h && IsWindowVisible(h);
    }
    HWND container = tk::win32::containerOf(c);
    return container && IsWindowVisible(container) && c.visible();
}

tk::Bounds workArea() {
    RECT r{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &r, 0);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

std::vector<Box> messageBoxes() { return boxes; }

}  // namespace drv
