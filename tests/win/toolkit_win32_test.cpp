// What only the real Win32 backend shows: window styles and sizes, alpha,
// painting, tooltips, the focus and keyboard navigation, a popup menu's own
// loop, window messages, windows the system refuses, and the conversions at
// the Win32 boundary. The rules both backends keep are the widget contract's
// (tests/contract).
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <oleauto.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "contract/driver.h"
#include "platform/win32/services.h"
#include "toolkit/input.h"
#include "toolkit/picture.h"
#include "toolkit/win32/metrics.h"
#include "toolkit/win32/paint.h"
#include "toolkit/win32/peers.h"
#include "toolkit/win32/values.h"
#include "win/win_input.h"

namespace {

using tk::win32::hwndOf;

// The main window's frame and the controls around its bottom edge.
class SmallTool : public tk::Form {
public:
    // Alpha blending is on with a value of 255, so the window is layered yet fully opaque. The
    // client height of 94 is what puts Below, at top 112, out of sight.
    SmallTool()
        : Form({.name = "SmallTool", .caption = "Small tool", .left = 60, .top = 60, .clientWidth = 171,
                .clientHeight = 94, .border = tk::BorderStyle::ToolWindow, .color = tk::clBlack,
                .alphaBlend = true, .alphaBlendValue = 255}) {}

    // The ampersand in the hint would be eaten as a prefix by a tooltip without TTS_NOPREFIX.
    tk::Label Status{this, {.name = "Status", .at = {49, 60}, .caption = "Label2", .hint = "help & about",
                            .showHint = true, .color = tk::clBlack, .fontColor = tk::clCream}};
    tk::BitBtn Help{this, {.name = "Help", .at = {132, 1, 17, 17}, .caption = "?", .hint = "help & about"}};
    // Has no hint at first, so it is not counted as a tooltip tool until a test gives it one.
    tk::BitBtn Start{this, {.name = "Start", .at = {120, 75, 44, 17}, .caption = "start"}};
    // Lies below the client area.
    tk::BitBtn Below{this, {.name = "Below", .at = {8, 112, 153, 25}, .caption = "Start timer in 1 minutes"}};
};

// Controls whose windows show what the widget layer cannot say: focus, a
// style, a menu, a date.
class Controls : public tk::Form {
public:
    // Popup is declared after Menu1, but the constructor body runs once all members are built, so
    // the address set here is that of a finished menu.
    Controls()
        : Form({.name = "Controls", .caption = "Controls", .left = 300, .top = 60, .clientWidth = 360,
                .clientHeight = 300, .border = tk::BorderStyle::ToolWindow, .icons = {.systemMenu = true}}) {
        Menu1.setPopupMenu(&Popup);
    }

    tk::TrackBar Track{this, {.name = "Track", .at = {8, 8, 133, 28}, .min = 100, .max = 255, .position = 150,
                              .ticksTop = true}};
    tk::BitBtn Menu1{this, {.name = "Menu1", .at = {100, 76, 60, 20}, .caption = "stat."}};
    // 45000.25 is 15 March 2023 at 06:00: the whole part counts days from 30 December 1899 and a
    // quarter of a day is six hours.
    tk::DateTimePicker Date{this, {.name = "Date", .at = {230, 76, 120, 20}, .value = 45000.25}};

    // Declared before its items, which take its address; members are destroyed in reverse, so the
    // items go first.
    tk::PopupMenu Popup{this, {.name = "Popup"}};
    tk::MenuItem First{&Popup, {.name = "First", .caption = "Turn Off"}};
    tk::MenuItem Line{&Popup, {.name = "Line", .caption = "-"}};
    tk::MenuItem Last{&Popup, {.name = "Last", .caption = "Options"}};
};

// Each TEST_F case starts with drv::begin(). The Win32Values cases use plain TEST and run without
// that setup.
class Win32Toolkit : public ::testing::Test {
protected:
    void SetUp() override { drv::begin(); }
};

// Asking for handle() makes the window if there is none yet, so a form need not be shown before
// its style is read.
LONG_PTR style(tk::Form& f) { return GetWindowLongPtrW(reinterpret_cast<HWND>(f.handle()), GWL_STYLE); }
LONG_PTR exStyle(tk::Form& f) { return GetWindowLongPtrW(reinterpret_cast<HWND>(f.handle()), GWL_EXSTYLE); }

// ---------------------------------------------------------------- frames

struct FrameCase {
    tk::BorderStyle border;
    tk::BorderIcons icons;
    // Expected results, one for each window style bit read back; the two fields above are the
    // input.
    bool sysMenu, toolWindow, thickFrame, minimizeBox;
};

TEST_F(Win32Toolkit, BorderStyleAndIconsGiveTheFrame) {
    // The second and fourth rows ask for a minimize box and expect none: a tool window has no room
    // for one, and without a system menu the caption carries no buttons.
    const FrameCase cases[] = {
        {tk::BorderStyle::ToolWindow, {}, false, true, false, false},
        {tk::BorderStyle::ToolWindow, {.systemMenu = true, .minimize = true}, true, true, false, false},
        {tk::BorderStyle::Single, {.systemMenu = true, .minimize = true}, true, false, false, true},
        {tk::BorderStyle::Single, {.systemMenu = false, .minimize = true}, false, false, false, false},
        {tk::BorderStyle::Sizeable, {.systemMenu = true}, true, false, true, false},
    };
    for (const auto& c : cases) {
        // A new form for each row, so no style is left over from the row before.
        tk::Form f({.name = "Frame", .caption = "Frame", .left = 10, .top = 10, .clientWidth = 100,
                    .clientHeight = 50, .border = c.border, .icons = c.icons});
        SCOPED_TRACE(int(c.border));
        EXPECT_EQ((style(f) & WS_SYSMENU) != 0, c.sysMenu);  // no system menu: no close box
        EXPECT_EQ((exStyle(f) & WS_EX_TOOLWINDOW) != 0, c.toolWindow);
        EXPECT_EQ((style(f) & WS_THICKFRAME) != 0, c.thickFrame);
        EXPECT_EQ((style(f) & WS_MINIMIZEBOX) != 0, c.minimizeBox);
        EXPECT_EQ(exStyle(f) & WS_EX_LAYERED, 0);
    }
}

TEST_F(Win32Toolkit, ChangedBorderStyleRestylesTheWindow) {
    tk::Form f({.name = "Frame", .caption = "Frame", .clientWidth = 300, .clientHeight = 50,
                .border = tk::BorderStyle::Single, .icons = {.systemMenu = true}});
    EXPECT_EQ(exStyle(f) & WS_EX_TOOLWINDOW, 0);
    // handle() has already made the window here, so the change must restyle a live window. The two
    // frames differ in thickness, so the outer size has to be worked out again for the client area
    // to stay at the design's 300 by 50.
    f.setBorderStyle(tk::BorderStyle::ToolWindow);
    EXPECT_NE(exStyle(f) & WS_EX_TOOLWINDOW, 0);
    RECT r;
    // A client rectangle starts at 0,0, so its right and bottom are the width and height.
    GetClientRect(reinterpret_cast<HWND>(f.handle()), &r);
    const UINT dpi = tk::win32::windowDpi(reinterpret_cast<HWND>(f.handle()));
    EXPECT_EQ(r.right, tk::win32::scale(300, dpi));
    EXPECT_EQ(r.bottom, tk::win32::scale(50, dpi));
}

TEST_F(Win32Toolkit, ClientSizeIsTheLayoutsScaledByDpi) {
    SmallTool f;
    HWND h = reinterpret_cast<HWND>(f.handle());
    const UINT dpi = tk::win32::windowDpi(h);
    RECT r;
    GetClientRect(h, &r);
    EXPECT_EQ(r.right, tk::win32::scale(171, dpi));
    EXPECT_EQ(r.bottom, tk::win32::scale(94, dpi));
    // The checks above use scale() on the expected side too; the plain numbers at 96 dpi catch a
    // mistake that both sides would share.
    if (dpi == 96) {
        EXPECT_EQ(r.right, 171);
        EXPECT_EQ(r.bottom, 94);
    }

    // An outer size is the design's at 96 dpi; at other dpis the client area
    // inside it scales (the end-to-end high-dpi case checks that at 144).
    tk::Form outer({.name = "Outer", .caption = "Outer", .left = 20, .top = 30, .width = 200, .height = 150});
    GetWindowRect(reinterpret_cast<HWND>(outer.handle()), &r);
    if (dpi == 96) {
        EXPECT_EQ(r.right - r.left, 200);
        EXPECT_EQ(r.bottom - r.top, 150);
    }
    // The position is checked at any dpi, because left and top are taken as screen pixels and not
    // scaled.
    EXPECT_EQ(r.left, 20);
    EXPECT_EQ(r.top, 30);
}

TEST_F(Win32Toolkit, AlphaIsTheLayeredWindowsAlpha) {
    SmallTool f;
    HWND h = reinterpret_cast<HWND>(f.handle());
    EXPECT_NE(exStyle(f) & WS_EX_LAYERED, 0);
    BYTE alpha = 0;
    DWORD flags = 0;
    // This call fails on a window whose layered attributes were never set, so it also shows that
    // the value was handed to the system.
    ASSERT_TRUE(GetLayeredWindowAttributes(h, nullptr, &alpha, &flags));
    EXPECT_EQ(alpha, 255);
    EXPECT_NE(flags & LWA_ALPHA, 0u);

    // The value wraps to a byte instead of being clamped: 300 & 0xFF is 44, while 0 and 233 pass
    // unchanged.
    for (int v : {0, 233, 300}) {
        f.setAlphaBlendValue(v);
        ASSERT_TRUE(GetLayeredWindowAttributes(h, nullptr, &alpha, &flags));
        EXPECT_EQ(alpha, v & 0xFF);
    }
}

TEST_F(Win32Toolkit, AWindowAtAlphaZeroIsPaintedWhenItShowsNotWhenRepainted) {
    SmallTool f;
    // Set before the form is shown, so the window has not been visible at any other alpha when the
    // first repaint is asked for.
    f.setAlphaBlendValue(0);
    drv::showForm(f);
    HWND h = hwndOf(f);
    RECT r;
    f.repaint();
    // A nonzero result means that part of the window still waits for WM_PAINT; FALSE keeps the
    // query from erasing the background.
    EXPECT_TRUE(GetUpdateRect(h, &r, FALSE));  // left for the paint that shows it
    f.setAlphaBlendValue(1);
    f.repaint();
    EXPECT_FALSE(GetUpdateRect(h, &r, FALSE));  // painted at once
    drv::hideForm(f);
}

// A hint shows in a tooltip, not in the window: a countdown that changes its
// status line's hint every second repaints nothing for it.
TEST_F(Win32Toolkit, ANewHintMarksNothingForPaintingANewCaptionItsLabel) {
    SmallTool f;
    drv::showForm(f);
    HWND h = hwndOf(f);
    UpdateWindow(h);
    RECT r;
    ASSERT_FALSE(GetUpdateRect(h, &r, FALSE));
    f.Status.setHint("1799 sec.");
    EXPECT_FALSE(GetUpdateRect(h, &r, FALSE));
    f.Status.setCaption("29 min.");
    EXPECT_TRUE(GetUpdateRect(h, &r, FALSE));
    drv::hideForm(f);
}

// The windows paint through one buffer: a window larger than every one
// painted before it is painted whole, to its far corner.
TEST_F(Win32Toolkit, AWindowLargerThanTheOnesPaintedBeforeIsPaintedWhole) {
    SmallTool small;
    drv::showForm(small);
    UpdateWindow(hwndOf(small));
    tk::Form large({.name = "Large", .caption = "Large", .left = 10, .top = 10, .clientWidth = 1000,
                    .clientHeight = 800, .border = tk::BorderStyle::ToolWindow, .color = tk::rgb(0, 128, 255)});
    drv::showForm(large);
    HWND h = hwndOf(large);
    UpdateWindow(h);
    RECT client;
    GetClientRect(h, &client);
    HDC dc = GetDC(h);
    const COLORREF corner = GetPixel(dc, client.right - 1, client.bottom - 1);
    ReleaseDC(h, dc);
    EXPECT_EQ(corner, RGB(0, 128, 255));
    drv::hideForm(large);
    drv::hideForm(small);
}

// A topmost form that another topmost window came over goes back above it,
// and the active window stays the one the user had.
TEST_F(Win32Toolkit, KeepOnTopPutsATopmostFormAboveALaterOneWithoutActivatingIt) {
    tk::Form warning({.name = "Warning", .caption = "Topmost", .left = 100, .top = 100, .clientWidth = 120,
                      .clientHeight = 40, .border = tk::BorderStyle::ToolWindow, .topmost = true,
                      .independent = true});
    SmallTool other;
    drv::showForm(warning);
    const HWND h = reinterpret_cast<HWND>(warning.handle());
    EXPECT_EQ(GetWindow(h, GW_OWNER), nullptr);
    drv::showForm(other);
    const HWND cover = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, L"STATIC", L"cover",
                                       WS_POPUP | WS_VISIBLE, 90, 90, 200, 80, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(cover, nullptr);
    const auto above = [](HWND a, HWND b) {
        for (HWND w = GetWindow(b, GW_HWNDPREV); w; w = GetWindow(w, GW_HWNDPREV)) {
            if (w == a) return true;
        }
        return false;
    };
    ASSERT_TRUE(above(cover, h));
    const HWND active = GetForegroundWindow();
    warning.keepOnTop();
    EXPECT_TRUE(drv::waitUntil([&] { return above(h, cover); }, 5000));
    EXPECT_EQ(GetForegroundWindow(), active);
    EXPECT_TRUE(other.active());
    DestroyWindow(cover);
    drv::hideForm(other);
    drv::hideForm(warning);
}

TEST_F(Win32Toolkit, TicksOnTopAreTheTrackBarsStyle) {
    Controls f;
    // hwndOf() just looks a window up; handle() makes the form's window and those of its controls,
    // so it has to come first.
    f.handle();
    EXPECT_NE(GetWindowLongPtrW(hwndOf(f.Track), GWL_STYLE) & TBS_TOP, 0);
}

// ---------------------------------------------------------------- activation

TEST_F(Win32Toolkit, TheActivationHandlerRunsBeforeTheFocusGoesIntoTheForm) {
    Controls f;
    HWND focusInHandler = nullptr;
    int activations = 0;
    // Set before the form is shown, since the activation under test happens during showForm().
    f.onActivate = [&] {
        ++activations;
        focusInHandler = GetFocus();
    };
    drv::showForm(f);
    HWND h = hwndOf(f);
    // Without this check a handler that never ran would leave focusInHandler null and the next
    // line would pass for the wrong reason.
    ASSERT_GE(activations, 1);
    // Null, the form itself or a window elsewhere are all accepted; just a child of the form is
    // not.
    EXPECT_FALSE(focusInHandler && IsChild(h, focusInHandler));
    EXPECT_TRUE(IsChild(h, GetFocus()));
    drv::hideForm(f);
}

// ---------------------------------------------------------------- lazy windows

TEST_F(Win32Toolkit, WindowsAreMadeWhenFirstNeeded) {
    SmallTool f;
    EXPECT_EQ(hwndOf(f), nullptr);
    EXPECT_EQ(hwndOf(f.Help), nullptr);
    f.Help.setCaption("??");  // state only, no window yet
    f.setCaption("Later");

    // The first call to handle() makes the form's window and its button's, hidden, and both must
    // carry the captions set while there was no window.
    HWND h = reinterpret_cast<HWND>(f.handle());
    ASSERT_NE(h, nullptr);
    EXPECT_FALSE(IsWindowVisible(h));
    ASSERT_NE(hwndOf(f.Help), nullptr);
    EXPECT_EQ(GetParent(hwndOf(f.Help)), h);
    EXPECT_EQ(hwndOf(f.Status), nullptr);  // painted by the form, not a window
    wchar_t text[32] = {};
    GetWindowTextW(h, text, 32);
    EXPECT_STREQ(text, L"Later");
    GetWindowTextW(hwndOf(f.Help), text, 32);
    EXPECT_STREQ(text, L"??");
}

// ---------------------------------------------------------------- tooltips

std::wstring toolText(HWND tip, HWND owner, UINT_PTR id) {
    // Zero-filled, so a tool that the tooltip does not know gives an empty string.
    wchar_t buffer[128] = {};
    TOOLINFOW ti{};
    ti.cbSize = sizeof ti;
    ti.hwnd = owner;
    // A tool is found by owner window and id together: a windowed control is registered under its
    // window handle, a painted one under the address of its object.
    ti.uId = id;
    ti.lpszText = buffer;
    // The 128 is the buffer's size in characters and must match the array above.
    SendMessageW(tip, TTM_GETTEXTW, 128, reinterpret_cast<LPARAM>(&ti));
    return buffer;
}

TEST_F(Win32Toolkit, HintsComeWithTheMouseAndShowTheirAmpersandUnchanged) {
    SmallTool f;
    HWND h = reinterpret_cast<HWND>(f.handle());
    drv::showForm(f);
    // No tooltip window before the mouse comes over the form.
    EXPECT_EQ(tk::win32::formPeer(f).tooltip.get(), nullptr);
    // Real mouse movement is what makes the tooltip window, so the handle is read again after it.
    wininput::moveOver(f.Status);
    HWND tip = tk::win32::formPeer(f).tooltip.get();
    ASSERT_NE(tip, nullptr);
    EXPECT_NE(GetWindowLongPtrW(tip, GWL_STYLE) & TTS_NOPREFIX, 0);
    EXPECT_EQ(toolText(tip, h, reinterpret_cast<UINT_PTR>(hwndOf(f.Help))), L"help & about");
    EXPECT_EQ(toolText(tip, h, reinterpret_cast<UINT_PTR>(&f.Status)), L"help & about");
    // Help, Start, Below have hints shown by default but only Help has one.
    EXPECT_EQ(SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0), 2);

    f.Status.setHint("00:04:59");
    EXPECT_EQ(toolText(tip, h, reinterpret_cast<UINT_PTR>(&f.Status)), L"00:04:59");
    f.Status.hide();
    // Hiding Status takes its tool away, from 2 to 1, and leaves the one for Help.
    EXPECT_EQ(SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0), 1);
    // A first hint on a control that had none must add a tool while the tooltip already exists.
    f.Start.setHint("applay changes");
    EXPECT_EQ(toolText(tip, h, reinterpret_cast<UINT_PTR>(hwndOf(f.Start))), L"applay changes");
    drv::hideForm(f);
}

// ---------------------------------------------------------------- keyboard

TEST_F(Win32Toolkit, TabReachesAButtonBelowTheClientAreaAndKeysClickIt) {
    SmallTool f;
    int clicks = 0;
    f.Below.onClick = [&] { ++clicks; };
    drv::showForm(f);
    HWND below = hwndOf(f.Below);
    // The limit of five Tabs lets the test fail on the next line instead of looping forever when
    // the focus never arrives.
    for (int i = 0; i < 5 && GetFocus() != below; ++i) wininput::press({VK_TAB});
    ASSERT_EQ(GetFocus(), below);

    wininput::press({VK_SPACE});
    EXPECT_EQ(clicks, 1);
    wininput::press({VK_RETURN});
    EXPECT_EQ(clicks, 2);

    // Going back one step lands on Start, the control made just before Below.
    wininput::pressShifted(VK_TAB);
    EXPECT_EQ(GetFocus(), hwndOf(f.Start));
    drv::hideForm(f);
}

// ---------------------------------------------------------------- popup menus

// A right click with keys queued behind it: the menu runs its own loop and
// reads them there.
void contextClickThenKeys(tk::Control& c, const std::vector<WORD>& keys) {
    const POINT pt = wininput::centreOf(c);
    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    std::vector<INPUT> in(3);
    for (auto& i : in) i.type = INPUT_MOUSE;
    in[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    // The 64-bit factor keeps the product from overflowing a 32-bit LONG. On a screen 1920 wide, x
    // = 1919 gives 65535, the far edge.
    in[0].mi.dx = LONG(pt.x * 65535LL / (w - 1));
    in[0].mi.dy = LONG(pt.y * 65535LL / (h - 1));
    in[1].mi.dwFlags = MOUSEEVENTF_RIGHTDOWN;
    in[2].mi.dwFlags = MOUSEEVENTF_RIGHTUP;
    for (WORD k : keys) {
        INPUT down{};
        down.type = INPUT_KEYBOARD;
        down.ki.wVk = k;
        // Copied from the press, so that the release names the same key and differs in the flag
        // alone.
        INPUT up = down;
        up.ki.dwFlags = KEYEVENTF_KEYUP;
        in.push_back(down);
        in.push_back(up);
    }
    // Clicks and keys go in one call. The menu's loop starts inside settle() and does not return
    // until the menu closes, so keys sent after settle() would come too late to close it.
    SendInput(UINT(in.size()), in.data(), sizeof(INPUT));
    wininput::settle();
}

TEST_F(Win32Toolkit, ContextClickOpensThePopupMenuAndRunsTheChosenItem) {
    Controls f;
    int first = 0, last = 0;
    f.First.onClick = [&] { ++first; };
    f.Last.onClick = [&] { ++last; };
    drv::showForm(f);
    // A menu opened by the mouse has nothing selected: the first Down selects First and Return
    // runs it.
    contextClickThenKeys(f.Menu1, {VK_DOWN, VK_RETURN});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 0);
    // The separator is passed over.
    contextClickThenKeys(f.Menu1, {VK_DOWN, VK_DOWN, VK_RETURN});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 1);
    // Escape closes the menu with nothing chosen.
    contextClickThenKeys(f.Menu1, {VK_DOWN, VK_ESCAPE});
    // One click each from the two earlier rounds; a third would mean that Escape had run the
    // selected item.
    EXPECT_EQ(first + last, 2);
    drv::hideForm(f);
}

// ---------------------------------------------------------------- application

TEST_F(Win32Toolkit, HotKeyAndPowerBroadcastMessagesReachTheForm) {
    SmallTool f;
    std::vector<int> keys;
    std::vector<unsigned> events;
    f.onHotKey = [&](int id) { keys.push_back(id); };
    f.onPowerBroadcast = [&](unsigned e) { events.push_back(e); };
    HWND h = reinterpret_cast<HWND>(f.handle());
    // The hot key is posted and waits in the queue until settle() runs, while the power message is
    // sent and its handler has finished when SendMessageW returns.
    PostMessageW(h, WM_HOTKEY, 1, MAKELPARAM(MOD_ALT | MOD_WIN, VK_F12));
    EXPECT_EQ(SendMessageW(h, WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0), 0);
    wininput::settle();
    EXPECT_EQ(keys, std::vector<int>{1});
    EXPECT_EQ(events, std::vector<unsigned>{PBT_APMRESUMEAUTOMATIC});
}

// As another copy asks, through the system services: the answer is the handler's.
TEST_F(Win32Toolkit, AStopRequestReachesTheFormAndItsAnswerComesBack) {
    SmallTool f;
    bool waiting = true;
    int requests = 0;
    f.onStopRequest = [&](bool& w) {
        ++requests;
        w = waiting;
    };
    platform::Desktop& desktop = platform::win32::services().desktop;
    EXPECT_EQ(desktop.sendRegisteredMessage(f.handle(), tk::StopRequestMessage, 1000), 1);
    waiting = false;
    EXPECT_EQ(desktop.sendRegisteredMessage(f.handle(), tk::StopRequestMessage, 1000), 0);
    EXPECT_EQ(requests, 2);
    // Found among the desktop's windows by its class, with its caption.
    const std::vector<platform::TopWindow> tops = desktop.topLevelWindows();
    EXPECT_NE(std::find(tops.begin(), tops.end(),
                        platform::TopWindow{f.handle(), GetCurrentProcessId(), std::string(tk::FormWindowClass),
                                            "Small tool"}),
              tops.end());
}

TEST_F(Win32Toolkit, SessionEndIsAllowedAndClosesOnlyTheMainForm) {
    // A local form that the application never adopted, so it is not the main form.
    SmallTool f;
    int closes = 0;
    f.onClose = [&](tk::CloseAction&) { ++closes; };
    HWND h = reinterpret_cast<HWND>(f.handle());
    EXPECT_EQ(SendMessageW(h, WM_QUERYENDSESSION, 0, ENDSESSION_CLOSEAPP), TRUE);
    // TRUE in wParam says that the session really ends. Even so, this form must neither close nor
    // set the application's session state.
    SendMessageW(h, WM_ENDSESSION, TRUE, 0);
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(tk::application.sessionEnding());
}

TEST_F(Win32Toolkit, OpenDialogReturnsTheConfirmedPathWithTheDefaultExtension) {
    // The driver's hook presses the dialog's Open button with the name given here.
    tk::OpenDialog d({.filter = "ini|*.ini|all|*.*", .defaultExt = "*.ini"});
    d.setFileName("C:\\windows\\win");
    ASSERT_TRUE(d.execute());
    std::string name = d.fileName();
    // Compared in lower case because the dialog may return the path in another case. The cast
    // matters: tolower() is undefined for a negative char.
    for (auto& ch : name) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_EQ(name, "c:\\windows\\win.ini");
}

// ---------------------------------------------------------------- refused windows

const wchar_t* refusedClass = nullptr;
// A hook procedure gets no pointer of the caller's own, so the class name and the hook are kept in
// globals. For that reason just one Refused may exist at a time.
HHOOK refuseHook = nullptr;

// Refuses every window of one class, as a system out of resources would.
LRESULT CALLBACK refuseClass(int code, WPARAM wp, LPARAM lp) {
    if (code == HCBT_CREATEWND) {
        const CREATESTRUCTW* cs = reinterpret_cast<const CBT_CREATEWNDW*>(lp)->lpcs;
        // lpszClass may hold an atom instead of a pointer, and comparing that as a string would
        // read a bad address. Returning 1 makes CreateWindowExW fail with null; class names ignore
        // case, and so does the comparison.
        if (!IS_INTRESOURCE(cs->lpszClass) && lstrcmpiW(cs->lpszClass, refusedClass) == 0) return 1;
    }
    return CallNextHookEx(refuseHook, code, wp, lp);
}

// Refusal lasts as long as the object, so a block around it limits which window creations fail.
class Refused {
public:
    explicit Refused(const wchar_t* cls) {
        // Set before the hook is installed, because the hook reads it at the first window made.
        refusedClass = cls;
        // With this thread's id the hook sees just the windows made here, and a procedure in the
        // program itself needs no module handle.
        refuseHook = SetWindowsHookExW(WH_CBT, refuseClass, nullptr, GetCurrentThreadId());
    }
    // A copy would remove the same hook a second time when destroyed.
    Refused(const Refused&) = delete;
    ~Refused() { UnhookWindowsHookEx(refuseHook); }
};

TEST_F(Win32Toolkit, AWindowThatCannotBeMadeStopsTheHandlerAndIsReported) {
    SmallTool f;
    tk::Form other({.name = "Other", .caption = "Other", .left = 300, .top = 60, .clientWidth = 100,
                    .clientHeight = 50});
    int shown = 0;
    f.Start.onClick = [&] {
        // Expected to throw while the class is refused, so the count below stays at 0 and shows
        // that the handler was cut short.
        other.show();
        ++shown;
    };
    // Shown before the refusal begins, since the hook refuses a class and not one particular
    // window.
    drv::showForm(f);
    {
        Refused refused(L"MorvaneForm");
        drv::click(f.Start);
    }
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(hwndOf(other), nullptr);
    const auto boxes = drv::messageBoxes();
    // An assertion, because the next line reads element 0.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("MorvaneForm"), std::string::npos) << boxes[0].text;

    // The program goes on, and the next try makes the window.
    other.hide();
    drv::click(f.Start);
    EXPECT_EQ(shown, 1);
    ASSERT_NE(hwndOf(other), nullptr);
    EXPECT_TRUE(IsWindowVisible(hwndOf(other)));
    drv::hideForm(other);
    drv::hideForm(f);
}

class ShownAtStart : public tk::Form {
public:
    // Visible by design, which is what makes Application::run() try to show it before starting the
    // loop.
    ShownAtStart()
        : Form({.name = "ShownAtStart", .caption = "Shown at start", .left = 60, .top = 60, .clientWidth = 100,
                .clientHeight = 50, .visible = true}) {}
};

bool loopRan = false;

void CALLBACK endLoop(HWND, UINT, UINT_PTR, DWORD) {
    loopRan = true;
    PostQuitMessage(0);
}

TEST_F(Win32Toolkit, AMainWindowThatCannotBeMadeIsReportedAndNoLoopStarts) {
    // adopt() makes a form the main one just when there is none, so a form left from another test
    // would take its place.
    ASSERT_EQ(tk::application.mainForm(), nullptr);
    ShownAtStart* main = nullptr;
    tk::application.createForm(main);
    loopRan = false;
    // Its callback runs when a message loop dispatches the timer, so loopRan doubles as proof that
    // a loop ran.
    const UINT_PTR guard = SetTimer(nullptr, 0, 2000, endLoop);  // a loop that did start still ends
    {
        Refused refused(L"MorvaneForm");
        // The failure is caught inside run(), reported through handleException(), and run()
        // returns before backend::run().
        tk::application.run();
    }
    // Left alive, the timer would post a quit message into a later test.
    KillTimer(nullptr, guard);
    EXPECT_FALSE(loopRan);
    EXPECT_EQ(hwndOf(*main), nullptr);
    const auto boxes = drv::messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("MorvaneForm"), std::string::npos) << boxes[0].text;
    // Frees the form that main points to and clears the main form, which the assertion at the
    // start of this test relies on.
    tk::application.destroyForms();
}

// ---------------------------------------------------------------- conversions

struct DateCase {
    double value;
    WORD year, month, day, hour, minute;
};

TEST(Win32Values, DateTimeValuesAndSystemTimes) {
    // In a negative value the fraction still counts forward from midnight: -1.25 is one day back,
    // 29 December 1899, plus a quarter of a day, so 06:00 and not 18:00.
    const DateCase cases[] = {
        {0.0, 1899, 12, 30, 0, 0},      {2.5, 1900, 1, 1, 12, 0},     {45000.25, 2023, 3, 15, 6, 0},
        {36526.75, 2000, 1, 1, 18, 0},  {-1.25, 1899, 12, 29, 6, 0},  {45351.0, 2024, 2, 29, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const SYSTEMTIME st = tk::win32::toSystemTime(c.value);
        EXPECT_EQ(st.wYear, c.year);
        EXPECT_EQ(st.wMonth, c.month);
        EXPECT_EQ(st.wDay, c.day);
        EXPECT_EQ(st.wHour, c.hour);
        EXPECT_EQ(st.wMinute, c.minute);
        EXPECT_DOUBLE_EQ(tk::win32::fromSystemTime(st), c.value);
        // The system's own conversion agrees.
        double system = 0;
        // The system function takes a pointer to non-const, and st is const.
        SYSTEMTIME copy = st;
        ASSERT_TRUE(SystemTimeToVariantTime(&copy, &system));
        // The tolerance is in days, so 1e-6 is a little under a tenth of a second.
        EXPECT_NEAR(system, c.value, 1e-6);
    }
}

TEST_F(Win32Toolkit, DatePickerShowsTheValue) {
    Controls f;
    f.handle();
    SYSTEMTIME st{};
    ASSERT_EQ(SendMessageW(hwndOf(f.Date), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st)), GDT_VALID);
    EXPECT_EQ(st.wYear, 2023);
    EXPECT_EQ(st.wMonth, 3);
    EXPECT_EQ(st.wDay, 15);
    // Set while the window exists, so the new date, 29 February 2024, must reach the control
    // itself.
    f.Date.setValue(45351.5);
    SendMessageW(hwndOf(f.Date), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st));
    EXPECT_EQ(st.wMonth, 2);
    EXPECT_EQ(st.wDay, 29);
}

// Builds an uncompressed 24-bit bitmap in memory from 0xRRGGBB pixels given top row first. The
// vector must hold at least width * height values.
std::vector<unsigned char> bmpFile(int width, int height, const std::vector<std::uint32_t>& topDown) {
    // Rows are padded to a multiple of four bytes: a width of 2 takes 6 bytes and gets 8, a width
    // of 3 takes 9 and gets 12.
    const int stride = (width * 3 + 3) & ~3;
    // The zero fill supplies the row padding and the header fields not written below. A 3 by 2
    // picture gives 54 + 24 = 78 bytes.
    std::vector<unsigned char> f(54 + std::size_t(stride * height), 0);
    // Copied bytewise because offsets such as 2 and 10 are not aligned for a 32-bit write.
    auto put32 = [&](std::size_t at, std::uint32_t v) { std::memcpy(&f[at], &v, 4); };
    f[0] = 'B';
    f[1] = 'M';
    put32(2, std::uint32_t(f.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, std::uint32_t(width));
    put32(22, std::uint32_t(height));
    f[26] = 1;
    f[28] = 24;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t px = topDown[std::size_t(y * width + x)];
            // A positive height means that the bottom row is stored first: with two rows of 12
            // bytes, row 0 goes to offset 66 and row 1 to 54. Each pixel is stored blue, green,
            // red.
            unsigned char* out = &f[54 + std::size_t((height - 1 - y) * stride + x * 3)];
            out[0] = px & 0xFF;
            out[1] = (px >> 8) & 0xFF;
            out[2] = (px >> 16) & 0xFF;
        }
    }
    return f;
}

TEST(Win32Values, BitmapFilesDecodeTopDown) {
    const std::vector<std::uint32_t> pixels{0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0xABCDEF, 0x000000};
    const auto file = bmpFile(3, 2, pixels);
    const tk::Picture p = tk::decodeBmp(file);
    EXPECT_EQ(p.width, 3);
    EXPECT_EQ(p.height, 2);
    EXPECT_EQ(p.pixels, pixels);
    // Index 3 of the list starts the second row. RGB() keeps red in the low byte, the reverse of
    // the picture's own pixels.
    EXPECT_EQ(tk::win32::keyColor(p), RGB(0x12, 0x34, 0x56));  // bottom-left pixel

    EXPECT_TRUE(tk::decodeBmp(std::span(file).first(file.size() - 4)).empty());  // cut short
    // Without its first byte the data no longer starts with the BM mark.
    EXPECT_TRUE(tk::decodeBmp(std::span(file).subspan(1)).empty());

    const tk::Picture glyph = tk::loadResourcePicture("GLYPH_MINIMIZE");
    EXPECT_EQ(glyph.width, 18);
    EXPECT_EQ(glyph.height, 9);
    EXPECT_TRUE(tk::loadResourcePicture("NO_SUCH_PICTURE").empty());
}

TEST(Win32Values, AnImageDecodesItsResourceWhenFirstAskedForItsPicture) {
    const tk::Picture glyph = tk::loadResourcePicture("GLYPH_MINIMIZE");
    ASSERT_FALSE(glyph.empty());
    tk::Form store({.name = "Store", .caption = "Store"});
    tk::Image lazy(&store, {.name = "Lazy", .at = {0, 0, 18, 9}, .resource = "GLYPH_MINIMIZE"});
    EXPECT_EQ(lazy.picture(), glyph);
    // Naming another resource must drop the picture already decoded, even when the new name finds
    // nothing.
    lazy.setPictureResource("NO_SUCH_PICTURE");
    EXPECT_TRUE(lazy.picture().empty());
    lazy.setPictureResource("GLYPH_MINIMIZE");
    // The resource named just above has not been decoded yet, so this must also cancel that
    // pending load, or the glyph would come back on the next read.
    lazy.setPicture({});  // a picture set afterwards wins
    EXPECT_TRUE(lazy.picture().empty());
}

TEST(Win32Values, AGlyphAndAMenuPictureAreDecodedFromTheirResources) {
    const tk::Picture glyph = tk::loadResourcePicture("GLYPH_MINIMIZE");
    const tk::Picture options = tk::loadResourcePicture("MENU_OPTIONS");
    ASSERT_FALSE(glyph.empty());
    ASSERT_FALSE(options.empty());
    tk::Form store({.name = "Store", .caption = "Store"});
    tk::BitBtn button(&store, {.name = "Minimize", .at = {0, 0, 17, 17}, .glyph = "GLYPH_MINIMIZE", .numGlyphs = 2});
    tk::BitBtn plainButton(&store, {.name = "Plain", .at = {20, 0, 17, 17}, .caption = "x"});
    tk::PopupMenu menu(&store, {.name = "Menu"});
    tk::MenuItem item(&menu, {.name = "Options", .caption = "Options", .picture = "MENU_OPTIONS"});
    tk::MenuItem plainItem(&menu, {.name = "Plain", .caption = "Plain"});
    EXPECT_EQ(button.glyph(), glyph);
    EXPECT_EQ(item.picture(), options);
    EXPECT_TRUE(plainButton.glyph().empty());
    EXPECT_TRUE(plainItem.picture().empty());
}

TEST(Win32Values, OpenDialogFilterAndDefaultExtension) {
    const std::wstring filter = tk::win32::dialogFilter("mp3|*.mp3|wav|*.wav");
    // The length is given because the text holds nulls: 4 + 6 + 4 + 6 characters for the four
    // parts with theirs, plus one that ends the list.
    EXPECT_EQ(filter, std::wstring(L"mp3\0*.mp3\0wav\0*.wav\0\0", 21));
    EXPECT_TRUE(tk::win32::dialogFilter("").empty());
    // Whatever stands before the extension, "*." or ".", is taken off, and a bare extension passes
    // unchanged.
    EXPECT_EQ(tk::win32::dialogDefaultExt("*.mp3"), L"mp3");
    EXPECT_EQ(tk::win32::dialogDefaultExt(".wav"), L"wav");
    EXPECT_EQ(tk::win32::dialogDefaultExt("mid"), L"mid");
}

}  // namespace
