// Icons in the notification area: Shell_NotifyIconW for the task-bar window,
// which the system tells of clicks on them and of a task bar made again.

#include "toolkit/win32/tray.h"

#include <shellapi.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/win32/library.h"
#include "base/win32/resources.h"
#include "base/win32/text.h"
#include "toolkit/backend.h"
#include "toolkit/input.h"
#include "toolkit/win32/app_window.h"
#include "toolkit/win32/metrics.h"
#include "toolkit/win32/peers.h"

namespace tk::win32 {

namespace {

// Set once the state below is gone (static destruction): icons destroyed
// after it must not reach it.
bool stateGone = false;

struct State {
    std::vector<TrayIcon*> icons;  // every icon the backend was told of
    UINT taskbarCreated = 0;       // the registered message, from the first icon wanted on
    UINT lastId = 0;
    State() = default;
    State(const State&) = delete;
    ~State() { stateGone = true; }
};

State& state() {
    static State s;
    return s;
}

// The callback message carries the id in 16 bits: the program has one or two
// icons, numbered from 1.
TrayPeer& trayPeer(TrayIcon& t) {
    if (!t.peer()) {
        auto p = std::make_unique<TrayPeer>();
        p->id = ++state().lastId;
        t.setPeer(std::move(p));
    }
    return static_cast<TrayPeer&>(*t.peer());
}

// Found when an icon is first wanted: shell32, and what it loads, would cost
// about 1 MB to a start that never shows one.
bool notify(DWORD message, NOTIFYICONDATAW& d) {
    static const auto call =
        base::win32::systemFunction<decltype(&Shell_NotifyIconW)>(L"shell32.dll", "Shell_NotifyIconW");
    return call && call(message, &d);
}

NOTIFYICONDATAW idData(const TrayPeer& p) {
    NOTIFYICONDATAW d{};
    d.cbSize = sizeof d;
    d.hWnd = p.owner;
    d.uID = p.id;
    return d;
}

// Cut to what a field of `size` units holds with its terminating null.
void copyCut(wchar_t* field, std::size_t size, const std::string& text) {
    const std::wstring w = base::win32::widen(text);
    field[w.copy(field, size - 1)] = L'\0';
}

// The small-icon size of the task-bar window's DPI (that window lies on the
// primary monitor, as the notification area does), loaded again when the
// resource or the size changed; the one it replaces goes into `replaced`, to
// be destroyed once the system has the new one.
void loadPicture(TrayIcon& t, TrayPeer& p, IconHandle& replaced) {
    const int size = scale(16, windowDpi(p.owner));
    if (p.picture && p.pictureName == t.icon() && p.pictureSize == size) return;
    replaced = std::move(p.picture);
    p.picture.reset(static_cast<HICON>(LoadImageW(base::win32::instance(), base::win32::widen(t.icon()).c_str(),
                                                  IMAGE_ICON, size, size, LR_DEFAULTCOLOR)));
    p.pictureName = t.icon();
    p.pictureSize = size;
}

// An area that kept its icons when the task bar was made again refuses to
// add one twice: the icon is there, and is changed to what it now shows.
bool add(TrayIcon& t, TrayPeer& p) {
    p.owner = appWindow();
    IconHandle replaced;
    loadPicture(t, p, replaced);
    NOTIFYICONDATAW d = iconData(t);
    if (!notify(NIM_ADD, d)) return notify(NIM_MODIFY, d);
    // Events in the low word of lParam, the point of the event in wParam.
    d.uVersion = NOTIFYICON_VERSION_4;
    notify(NIM_SETVERSION, d);
    return true;
}

// Out of the area; it keeps no picture while it is out.
void remove(TrayIcon& t, TrayPeer& p) {
    if (t.added()) {
        NOTIFYICONDATAW d = idData(p);
        notify(NIM_DELETE, d);
        t.setAdded(false);
    }
    p.picture.reset();
}

TrayIcon* iconById(UINT id) {
    for (TrayIcon* t : state().icons) {
        if (t->peer() && static_cast<TrayPeer&>(*t->peer()).id == id) return t;
    }
    return nullptr;
}

void iconEvent(TrayIcon& t, UINT event, WPARAM point) {
    switch (event) {
        case NIN_SELECT:
        case NIN_KEYSELECT:
        case WM_LBUTTONDBLCLK:
            input::trayClick(t);
            break;
        case WM_CONTEXTMENU:
            input::trayContextMenu(t, short(LOWORD(point)), short(HIWORD(point)));
            break;
        default:
            break;
    }
}

}  // namespace

NOTIFYICONDATAW iconData(TrayIcon& t) {
    const TrayPeer& p = trayPeer(t);
    NOTIFYICONDATAW d = idData(p);
    // Under version 4 the system shows the tip only when asked to.
    d.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_SHOWTIP;
    d.uCallbackMessage = kTrayMessage;
    d.hIcon = p.picture.get();
    copyCut(d.szTip, std::size(d.szTip), t.tip());
    return d;
}

NOTIFYICONDATAW balloonData(TrayIcon& t, const std::string& title, const std::string& text) {
    NOTIFYICONDATAW d = idData(trayPeer(t));
    d.uFlags = NIF_INFO;
    copyCut(d.szInfoTitle, std::size(d.szInfoTitle), title);
    copyCut(d.szInfo, std::size(d.szInfo), text);
    d.dwInfoFlags = NIIF_INFO;
    return d;
}

bool trayMessage(UINT msg, WPARAM wp, LPARAM lp) {
    if (stateGone) return false;
    auto& s = state();
    if (msg == kTrayMessage) {
        if (TrayIcon* t = iconById(HIWORD(lp))) iconEvent(*t, LOWORD(lp), wp);
        return true;
    }
    if (msg == 0 || msg != s.taskbarCreated) return false;
    // The task bar was made (again): the icons it held are gone, and one it
    // refused before (a start at logon, before it existed) may be taken now.
    for (TrayIcon* t : s.icons) {
        if (t->visible()) t->setAdded(add(*t, trayPeer(*t)));
    }
    return true;
}

void removeTrayIcons() {
    if (stateGone) return;
    for (TrayIcon* t : state().icons) {
        if (t->peer()) remove(*t, static_cast<TrayPeer&>(*t->peer()));
    }
}

}  // namespace tk::win32

namespace tk::backend {

using namespace tk::win32;

void trayChanged(TrayIcon& t) {
    if (stateGone) return;
    auto& s = state();
    TrayPeer& p = trayPeer(t);
    if (std::ranges::find(s.icons, &t) == s.icons.end()) s.icons.push_back(&t);
    if (!t.visible()) {
        remove(t, p);
        return;
    }
    if (!s.taskbarCreated) s.taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
    if (!t.added()) {
        t.setAdded(add(t, p));
        return;
    }
    IconHandle replaced;
    loadPicture(t, p, replaced);
    NOTIFYICONDATAW d = iconData(t);
    t.setAdded(notify(NIM_MODIFY, d));
}

void trayDestroyed(TrayIcon& t) {
    if (stateGone) return;
    std::erase(state().icons, &t);
    if (t.peer()) remove(t, static_cast<TrayPeer&>(*t.peer()));
}

void trayBalloon(TrayIcon& t, const std::string& title, const std::string& text) {
    if (stateGone) return;
    NOTIFYICONDATAW d = balloonData(t, title, text);
    notify(NIM_MODIFY, d);
}

}  // namespace tk::backend
