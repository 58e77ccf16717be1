// The icon in the notification area on the real system. Without an X
// notification area, Wine's own (in its explorer process) takes the icons of
// Shell_NotifyIconW and answers as Windows does: NIM_ADD of an icon it holds
// and NIM_MODIFY or NIM_DELETE of one it does not hold are refused. A
// NIM_MODIFY that changes nothing tells from outside whether it holds one.
#include <gtest/gtest.h>

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "contract/driver.h"
#include "resources/resource_ids.h"
#include "toolkit/controls.h"
#include "toolkit/tray_icon.h"
#include "toolkit/win32/app_window.h"
#include "toolkit/win32/metrics.h"
#include "toolkit/win32/peers.h"
#include "toolkit/win32/tray.h"
#include "win/icon_pixels.h"
#include "win/test_run.h"
#include "win/win_input.h"

namespace {

using tk::win32::appWindow;

const tk::TrayIconArgs kIcon{.name = "Tray", .icon = "MAINICON", .busyIcon = "WAITICON"};

tk::win32::TrayPeer& peerOf(tk::TrayIcon& t) { return static_cast<tk::win32::TrayPeer&>(*t.peer()); }

// The test's own way to the system's call, apart from the program's.
BOOL shellNotify(DWORD message, NOTIFYICONDATAW& d) {
    static const auto call = reinterpret_cast<decltype(&Shell_NotifyIconW)>(
        reinterpret_cast<void*>(GetProcAddress(LoadLibraryW(L"shell32.dll"), "Shell_NotifyIconW")));
    return call(message, &d);
}

NOTIFYICONDATAW idOf(HWND owner, UINT id) {
    NOTIFYICONDATAW d{};
    d.cbSize = sizeof d;
    d.hWnd = owner;
    d.uID = id;
    return d;
}

// The notification area holds an icon of this window and number.
bool areaHolds(HWND owner, UINT id) {
    NOTIFYICONDATAW d = idOf(owner, id);
    return shellNotify(NIM_MODIFY, d) != FALSE;
}

bool areaHolds(tk::TrayIcon& t) { return areaHolds(peerOf(t).owner, peerOf(t).id); }

// What the shell does with the icons when Explorer ends: they are gone, and
// the program is not told.
void areaLoses(tk::TrayIcon& t) {
    NOTIFYICONDATAW d = idOf(peerOf(t).owner, peerOf(t).id);
    ASSERT_TRUE(shellNotify(NIM_DELETE, d));
}

void taskbarMadeAgain() {
    PostMessageW(appWindow(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    wininput::settle();
}

// A task bar of this process that refuses every icon, as the system does
// before Explorer has made its own (a start at logon): Shell_NotifyIconW
// hands its requests to the first window of the task bar's class.
LRESULT CALLBACK refuseEveryRequest(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    return msg == WM_COPYDATA ? FALSE : DefWindowProcW(h, msg, wp, lp);
}

class RefusingTaskbar {
public:
    RefusingTaskbar() {
        static const ATOM cls = [] {
            WNDCLASSW wc{};
            wc.lpfnWndProc = refuseEveryRequest;
            wc.hInstance = GetModuleHandleW(nullptr);
            wc.lpszClassName = L"Shell_TrayWnd";
            return RegisterClassW(&wc);
        }();
        window_ = CreateWindowExW(0, MAKEINTATOM(cls), L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    }
    RefusingTaskbar(const RefusingTaskbar&) = delete;
    ~RefusingTaskbar() { DestroyWindow(window_); }
    // Shell_NotifyIconW finds this one, not the system's.
    bool found() const { return window_ && FindWindowW(L"Shell_TrayWnd", nullptr) == window_; }

private:
    HWND window_;
};

using iconpixels::Pixels;
using iconpixels::pixelsOf;
using iconpixels::resourceIcon;

int smallIconSize() { return tk::win32::scale(16, tk::win32::windowDpi(appWindow())); }

class Win32Tray : public ::testing::Test {
protected:
    void SetUp() override { drv::begin(); }
};

// ---------------------------------------------------------------- in and out

TEST_F(Win32Tray, AShownIconIsInTheAreaUnderTheTaskBarWindowAndAHiddenOrDestroyedOneIsNot) {
    HWND owner = nullptr;
    UINT id = 0;
    {
        tk::TrayIcon t(nullptr, kIcon);
        t.setTip("Morvane");
        EXPECT_FALSE(t.added());
        t.setVisible(true);
        ASSERT_TRUE(t.added());
        owner = peerOf(t).owner;
        id = peerOf(t).id;
        EXPECT_EQ(owner, appWindow());
        EXPECT_TRUE(areaHolds(t));

        t.setVisible(false);
        EXPECT_FALSE(t.added());
        EXPECT_FALSE(areaHolds(t));
        t.setVisible(true);
        EXPECT_TRUE(t.added());
        EXPECT_TRUE(areaHolds(t));
    }
    EXPECT_FALSE(areaHolds(owner, id));
}

TEST_F(Win32Tray, AChangeTheAreaRefusesLeavesTheIconOutAndTheNextChangeAddsItAgain) {
    tk::TrayIcon t(nullptr, kIcon);
    t.setVisible(true);
    ASSERT_TRUE(t.added());
    t.setTip("Morvane\r\nTurn Off 00:04:59");
    t.setBusy(true);
    EXPECT_TRUE(t.added());
    // The area lost it: a change is refused, and the icon says so.
    areaLoses(t);
    t.setTip("Morvane\r\nTurn Off 00:04:58");
    EXPECT_FALSE(t.added());
    // The next change adds it again.
    t.setTip("Morvane\r\nTurn Off 00:04:57");
    EXPECT_TRUE(t.added());
    EXPECT_TRUE(areaHolds(t));
}

// Windows' end-of-session messages reach the task-bar window; the process
// may be ended as soon as they are answered.
TEST_F(Win32Tray, TheIconLeavesTheAreaWhenTheSessionEndsAndStaysWhenTheEndIsCalledOff) {
    ASSERT_EQ(tk::application.mainForm(), nullptr);
    tk::TrayIcon t(nullptr, kIcon);
    t.setVisible(true);
    ASSERT_TRUE(t.added());
    SendMessageW(appWindow(), WM_ENDSESSION, FALSE, 0);
    EXPECT_TRUE(t.added());
    EXPECT_TRUE(areaHolds(t));
    SendMessageW(appWindow(), WM_ENDSESSION, TRUE, 0);
    EXPECT_FALSE(t.added());
    EXPECT_FALSE(areaHolds(t));
    EXPECT_TRUE(t.visible());
    EXPECT_FALSE(tk::application.sessionEnding());  // no main form here to close
}

// ---------------------------------------------------------------- the task bar made again

TEST_F(Win32Tray, ATaskBarMadeAgainGetsBackTheShownIconsItLost) {
    tk::TrayIcon shown(nullptr, kIcon), hidden(nullptr, kIcon);
    shown.setVisible(true);
    hidden.setVisible(true);
    hidden.setVisible(false);
    ASSERT_TRUE(shown.added());
    areaLoses(shown);
    ASSERT_FALSE(areaHolds(shown));
    taskbarMadeAgain();
    EXPECT_TRUE(shown.added());
    EXPECT_TRUE(areaHolds(shown));
    EXPECT_FALSE(hidden.added());
    EXPECT_FALSE(areaHolds(hidden));
}

// Explorer may announce a task bar that kept its icons: the icon stays in
// it, and says so.
TEST_F(Win32Tray, ATaskBarMadeAgainThatKeptTheIconLeavesItAdded) {
    tk::TrayIcon t(nullptr, kIcon);
    t.setVisible(true);
    ASSERT_TRUE(t.added());
    taskbarMadeAgain();
    EXPECT_TRUE(t.added());
    EXPECT_TRUE(areaHolds(t));
}

TEST_F(Win32Tray, AnIconRefusedBeforeTheTaskBarExistsIsAddedWhenItIsMade) {
    tk::TrayIcon t(nullptr, kIcon);
    {
        RefusingTaskbar none;
        ASSERT_TRUE(none.found());
        t.setVisible(true);
        EXPECT_TRUE(t.visible());
        EXPECT_FALSE(t.added());
    }
    EXPECT_FALSE(areaHolds(appWindow(), peerOf(t).id));
    taskbarMadeAgain();
    EXPECT_TRUE(t.added());
    EXPECT_TRUE(areaHolds(t));
}

// ---------------------------------------------------------------- what the system is told

struct TipCase {
    std::string tip;
    std::wstring told;
};

TEST_F(Win32Tray, TheTipIsCutToTheUnitsTheSystemShowsAndTheCallbackIsTheTaskBarWindowsMessage) {
    const std::string cyrillic128 = [] {
        std::string s;
        for (int i = 0; i < 128; ++i) s += "\xD0\x96";  // Ж
        return s;
    }();
    const TipCase cases[] = {
        {"", L""},
        {"Morvane\r\nTurn Off 00:04:59", L"Morvane\r\nTurn Off 00:04:59"},
        {std::string(127, 'x'), std::wstring(127, L'x')},
        {std::string(128, 'x'), std::wstring(127, L'x')},
        {cyrillic128, std::wstring(127, L'\x0416')},
    };
    tk::TrayIcon t(nullptr, kIcon);
    t.setVisible(true);
    for (const TipCase& c : cases) {
        SCOPED_TRACE(c.tip.size());
        t.setTip(c.tip);
        const NOTIFYICONDATAW d = tk::win32::iconData(t);
        EXPECT_EQ(std::wstring(d.szTip), c.told);
        EXPECT_EQ(d.hWnd, appWindow());
        EXPECT_EQ(d.uID, peerOf(t).id);
        EXPECT_EQ(d.uCallbackMessage, tk::win32::kTrayMessage);
        EXPECT_EQ(d.hIcon, peerOf(t).picture.get());
        // Version 4 shows the system's tip only when asked.
        EXPECT_EQ(d.uFlags, UINT(NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_SHOWTIP));
        EXPECT_TRUE(t.added());
    }
}

TEST_F(Win32Tray, ABalloonIsTheSystemsInformationBalloonWithItsTextsCutToTheirFields) {
    tk::TrayIcon t(nullptr, kIcon);
    t.setVisible(true);
    ASSERT_TRUE(t.added());
    NOTIFYICONDATAW d = tk::win32::balloonData(t, "Morvane", "Turn Off in 1 minute");
    EXPECT_EQ(d.uFlags, UINT(NIF_INFO));
    EXPECT_EQ(d.dwInfoFlags, DWORD(NIIF_INFO));
    EXPECT_EQ(std::wstring(d.szInfoTitle), L"Morvane");
    EXPECT_EQ(std::wstring(d.szInfo), L"Turn Off in 1 minute");
    EXPECT_EQ(d.hWnd, appWindow());
    EXPECT_EQ(d.uID, peerOf(t).id);
    // The system takes it for the icon it holds.
    EXPECT_TRUE(shellNotify(NIM_MODIFY, d));
    d = tk::win32::balloonData(t, std::string(64, 't'), std::string(300, 'x'));
    EXPECT_EQ(std::wstring(d.szInfoTitle), std::wstring(63, L't'));
    EXPECT_EQ(std::wstring(d.szInfo), std::wstring(255, L'x'));
    t.showBalloon("Morvane", "Turn Off in 1 minute");
    EXPECT_TRUE(t.added());
}

// ---------------------------------------------------------------- the picture

TEST_F(Win32Tray, ThePictureIsTheIconResourceAtTheSmallIconSizeAndIsReplacedWhenBusy) {
    const int size = smallIconSize();
    tk::TrayIcon t(nullptr, kIcon);
    t.setVisible(true);
    ASSERT_TRUE(t.added());
    const HICON idle = peerOf(t).picture.get();
    const Pixels main = resourceIcon(res::kMainIcon, size), waiting = resourceIcon(res::kWaitIcon, size);
    ASSERT_EQ(main.width, size);
    ASSERT_NE(main, waiting);
    EXPECT_EQ(pixelsOf(idle), main);

    t.setBusy(true);
    const HICON busy = peerOf(t).picture.get();
    EXPECT_EQ(pixelsOf(busy), waiting);
    ICONINFO info{};
    EXPECT_FALSE(GetIconInfo(idle, &info)) << "the picture replaced is destroyed";
    t.setTip("a tip");  // the same picture stays
    EXPECT_EQ(peerOf(t).picture.get(), busy);
    t.setBusy(false);
    EXPECT_EQ(pixelsOf(peerOf(t).picture.get()), main);
    EXPECT_TRUE(areaHolds(t));

    // Out of the area it keeps none.
    t.setVisible(false);
    EXPECT_EQ(peerOf(t).picture.get(), nullptr);
}

// ---------------------------------------------------------------- what the icon is told

struct EventCase {
    const char* name;
    UINT event;
    short x, y;
    int clicks;
    int menus;
};

// As the shell sends them under version 4: the event in the low word of
// lParam, the icon's number in its high word, the point in wParam.
void postEvent(tk::TrayIcon& t, UINT event, short x = 0, short y = 0) {
    PostMessageW(appWindow(), tk::win32::kTrayMessage, MAKEWPARAM(WORD(x), WORD(y)),
                 MAKELPARAM(WORD(event), WORD(peerOf(t).id)));
}

TEST_F(Win32Tray, TheSystemsEventsOfAnIconReachItsClickAndContextMenuHandlers) {
    const EventCase cases[] = {
        {"a click", NIN_SELECT, 0, 0, 1, 0},
        {"Enter or Space on it", NIN_KEYSELECT, 0, 0, 1, 0},
        {"a double click", WM_LBUTTONDBLCLK, 0, 0, 1, 0},
        {"a context click", WM_CONTEXTMENU, 1250, 1010, 0, 1},
        {"a context click on a monitor left of the main one", WM_CONTEXTMENU, -300, 12, 0, 1},
        {"the press of a click", WM_LBUTTONDOWN, 0, 0, 0, 0},
        {"the release of a context click", WM_RBUTTONUP, 0, 0, 0, 0},
        {"the pointer over it", WM_MOUSEMOVE, 0, 0, 0, 0},
        {"a click on the balloon", NIN_BALLOONUSERCLICK, 0, 0, 0, 0},
    };
    tk::TrayIcon t(nullptr, kIcon), other(nullptr, kIcon);
    t.setVisible(true);
    other.setVisible(true);
    ASSERT_TRUE(t.added());
    ASSERT_TRUE(other.added());
    int clicks = 0, menus = 0, otherEvents = 0;
    POINT at{};
    t.onClick = [&] { ++clicks; };
    t.onContextMenu = [&](int x, int y) {
        ++menus;
        at = {x, y};
    };
    other.onClick = [&] { ++otherEvents; };
    other.onContextMenu = [&](int, int) { ++otherEvents; };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = menus = 0;
        at = {};
        postEvent(t, c.event, c.x, c.y);
        wininput::settle();
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(menus, c.menus);
        if (c.menus) {
            EXPECT_EQ(at.x, c.x);
            EXPECT_EQ(at.y, c.y);
        }
    }
    EXPECT_EQ(otherEvents, 0);
    postEvent(other, NIN_SELECT);
    wininput::settle();
    EXPECT_EQ(otherEvents, 1);
}

// While a popup menu runs its own loop: the menu, the item to click, and
// where that item was.
tk::PopupMenu* menuToClick = nullptr;
UINT itemToClick = 0;
RECT clickedItem{};

// A click on the item, as a person makes it, once the menu is on the screen.
void CALLBACK clickMenuItem(HWND, UINT, UINT_PTR id, DWORD) {
    const auto* peer = static_cast<tk::win32::MenuPeer*>(menuToClick->peer());
    RECT r{};
    if (!peer || !GetMenuItemRect(nullptr, peer->menu.get(), itemToClick, &r)) return;
    KillTimer(nullptr, id);
    clickedItem = r;
    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    INPUT in[3]{};
    for (INPUT& i : in) i.type = INPUT_MOUSE;
    in[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    in[0].mi.dx = LONG((r.left + r.right) / 2 * 65535LL / (w - 1));
    in[0].mi.dy = LONG((r.top + r.bottom) / 2 * 65535LL / (h - 1));
    in[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    in[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(3, in, sizeof(INPUT));
}

// A menu still open after the time limit is closed: the test fails, and goes on.
void CALLBACK closeMenu(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    EndMenu();
}

// The program pops its menu up from the icon's context click, where the
// system says the click was; the item clicked there runs.
TEST_F(Win32Tray, AMenuPoppedUpFromTheIconsContextClickOpensAtItsPointAndRunsTheItemClicked) {
    tk::Form f({.name = "Owner", .caption = "Owner", .left = 60, .top = 60, .clientWidth = 100, .clientHeight = 50});
    tk::PopupMenu menu(&f, {.name = "TrayMenu"});
    tk::MenuItem show(&menu, {.name = "Show", .caption = "Show Morvane"});
    tk::MenuItem close(&menu, {.name = "Close", .caption = "Close"});
    int shown = 0, closed = 0;
    show.onClick = [&] { ++shown; };
    close.onClick = [&] { ++closed; };
    tk::TrayIcon t(&f, kIcon);
    t.onContextMenu = [&](int x, int y) { menu.popup(x, y); };
    t.setVisible(true);
    ASSERT_TRUE(t.added());
    drv::showForm(f);
    menuToClick = &menu;
    itemToClick = 1;
    clickedItem = {};
    const UINT_PTR clicker = SetTimer(nullptr, 0, 50, clickMenuItem);
    const UINT_PTR guard = SetTimer(nullptr, 0, 5000, closeMenu);
    postEvent(t, WM_CONTEXTMENU, 600, 500);
    EXPECT_TRUE(drv::waitUntil([&] { return closed + shown > 0; }, 6000));
    KillTimer(nullptr, clicker);
    KillTimer(nullptr, guard);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(shown, 0);
    // The second item, below the first, of a menu whose corner is the point.
    EXPECT_GE(clickedItem.left, 600);
    EXPECT_LE(clickedItem.left, 610);
    EXPECT_GT(clickedItem.top, 500);
    EXPECT_LE(clickedItem.top, 560);
    drv::hideForm(f);
}

// ---------------------------------------------------------------- at 144 dpi

TEST(At144Dpi, TheTrayIconShowsItsPictureAtTwentyFourPixels) {
    if (testrun::dpi() != 144) GTEST_SKIP() << "run with --dpi=144";
    tk::TrayIcon t(nullptr, kIcon);
    t.setBusy(true);
    t.setVisible(true);
    ASSERT_TRUE(t.added());
    const Pixels shown = pixelsOf(peerOf(t).picture.get());
    EXPECT_EQ(shown.width, 24);
    EXPECT_EQ(shown, resourceIcon(res::kWaitIcon, 24));
}

// ---------------------------------------------------------------- in a process of its own

// In a process of its own (its entry's condition): the test program imports
// nothing of shell32, and no other test has loaded it yet. Loaded before the
// test, by the program's start or another test, the test skips, which fails
// its entry.
TEST(FreshProcess, Shell32IsLoadedWhenTheFirstIconShowsAndNotBefore) {
    if (GetModuleHandleW(L"shell32.dll")) GTEST_SKIP() << "shell32 is loaded already: run FreshProcess.* alone";
    {
        tk::TrayIcon never(nullptr, kIcon);
        never.setTip("Morvane");
        never.setBusy(true);
        never.setVisible(false);
        appWindow();
    }
    EXPECT_EQ(GetModuleHandleW(L"shell32.dll"), nullptr);
    tk::TrayIcon t(nullptr, kIcon);
    t.setVisible(true);
    EXPECT_TRUE(t.added());
    EXPECT_NE(GetModuleHandleW(L"shell32.dll"), nullptr);
}

}  // namespace
