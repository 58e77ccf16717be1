// The same-work floor of the start-up benchmark: what Morvane does before its
// main window is fully visible, written by hand with the Win32 API alone, as
// the best program of these windows would do it. Nothing of Morvane's widget
// layer or of its program code: its distance to this floor is what our own
// code costs on top of the work itself.
//
// The settings file is read first, one GetPrivateProfileSectionW per section,
// so every window is made where it belongs. Then, in Morvane's order, the
// task-bar window, the main window (layered at alpha 0, black, owner-drawn
// buttons, the group box with the three time boxes filled for the stored
// mode) and the other eight windows of the set, hidden and without their
// controls, which can wait until a window is first shown. The first
// activation makes the two registry reads, registers the hot key when it is
// stored and fades the window in to the stored opacity, letting waiting
// messages run between the steps. It draws the default skin in English, the
// look of the benchmark's settings file (the first-run question answered,
// nothing else stored).
//
// wait_floor.cpp builds it again with FLOOR_WAIT and adds what the windows
// need each second while the program waits.

#include <windows.h>
#include <uxtheme.h>
#include <vssym32.h>

#include <cwchar>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "version.h"

namespace {

constexpr wchar_t kIniFile[] = L"Morvane7.ini";  // a name without a folder: the Windows directory
constexpr wchar_t kTitle[] = L"Morvane " MORVANE_VERSION_TEXT " ";
constexpr COLORREF kCream = RGB(255, 251, 240);
constexpr wchar_t kPolicyKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer";

HINSTANCE inst;
UINT dpi = 96;
HWND taskbarWindow, mainWindow;
HFONT font;
HTHEME buttonTheme;
HBITMAP minimizeGlyph;  // two 9 x 9 glyphs side by side: enabled, disabled

int px(int v) { return MulDiv(v, int(dpi), 96); }

#ifdef FLOOR_WAIT
// The wait floor's own work (wait_floor.cpp): the status line it shows, a
// timer of a form, and the start of the wait after the fade-in.
const wchar_t* waitStatus();
void waitTimer(HWND h, UINT_PTR id);
void waitBegins();
#endif

// ------------------------------------------------------------ the settings

struct Setting {
    std::wstring section, key, value;
};
std::vector<Setting> settings;

void readSection(const wchar_t* section) {
    static wchar_t buf[32767];
    const DWORD n = GetPrivateProfileSectionW(section, buf, 32767, kIniFile);
    for (const wchar_t* line = buf; line < buf + n && *line; line += std::wcslen(line) + 1) {
        const wchar_t* eq = std::wcschr(line, L'=');
        if (!eq) continue;
        std::wstring key(line, eq), value(eq + 1);
        while (!key.empty() && key.back() == L' ') key.pop_back();
        value.erase(0, value.find_first_not_of(L' '));
        settings.push_back({section, key, value});
    }
}

const std::wstring* setting(const wchar_t* section, const wchar_t* key) {
    for (const Setting& s : settings)
        if (_wcsicmp(s.section.c_str(), section) == 0 && _wcsicmp(s.key.c_str(), key) == 0) return &s.value;
    return nullptr;
}

// Decimal, or hexadecimal after 0x; anything else is the default.
int intSetting(const wchar_t* section, const wchar_t* key, int fallback) {
    const std::wstring* v = setting(section, key);
    if (!v || v->empty()) return fallback;
    const bool hex = v->size() > 2 && (*v)[0] == L'0' && ((*v)[1] == L'x' || (*v)[1] == L'X');
    wchar_t* end = nullptr;
    const long n = hex ? long(std::wcstoul(v->c_str() + 2, &end, 16)) : std::wcstol(v->c_str(), &end, 10);
    return *end ? fallback : int(n);
}

// ------------------------------------------------------------ the windows

struct FormSpec {
    const wchar_t* caption;
    DWORD style, ex;
    int left, top, width, height;
    bool clientSize;       // width x height is the client area, else the outer size
    const wchar_t* place;  // the View section's Top<n>/Left<n>, or none
};

constexpr DWORD kTool = WS_CAPTION, kToolEx = WS_EX_TOOLWINDOW;
constexpr FormSpec kMain{kTitle, kTool, kToolEx | WS_EX_LAYERED, 249, 246, 171, 94, true, L"1"};
// The other eight, in the order Morvane makes their objects.
constexpr FormSpec kHidden[] = {
    {L"Options", kTool | WS_SYSMENU, kToolEx, 375, 326, 330, 224, true, L"2"},
    {L"Task editor", kTool, kToolEx, 329, 320, 226, 86, true, L"3"},
    {L"Form4", WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0, 200, 120, 459, 368,
     false, nullptr},
    {L"KP", WS_CAPTION, 0, 295, 205, 354, 403, true, L"5"},
    {L"Select preferences for Morvane", WS_CAPTION | WS_THICKFRAME, 0, 281, 287, 311, 320, false, nullptr},
    {L"WOL", kTool | WS_SYSMENU, kToolEx, 317, 249, 136, 167, true, nullptr},
    {L"alarm clock", kTool | WS_SYSMENU, kToolEx, 340, 260, 215, 200, true, nullptr},
    {L"Alarm!", kTool, kToolEx, 400, 300, 194, 69, true, nullptr},
};

// A stored place off every monitor's work area falls back to the default.
bool onScreen(const RECT& r) {
    MONITORINFO info{sizeof info};
    RECT common;
    HMONITOR m = MonitorFromRect(&r, MONITOR_DEFAULTTONULL);
    return m && GetMonitorInfoW(m, &info) && IntersectRect(&common, &r, &info.rcWork);
}

HWND createForm(const FormSpec& f) {
    const DWORD style = f.style | WS_CLIPCHILDREN, ex = f.ex | WS_EX_CONTROLPARENT;
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, style, FALSE, ex);
    // An outer size holds the frame of 96 dpi; what scales is the client area.
    const int cw = f.clientSize ? f.width : f.width - (frame.right - frame.left);
    const int ch = f.clientSize ? f.height : f.height - (frame.bottom - frame.top);
    const int w = px(cw) + frame.right - frame.left, h = px(ch) + frame.bottom - frame.top;
    int left = f.left, top = f.top;
    if (f.place) {
        left = intSetting(L"View", (std::wstring(L"Left") + f.place).c_str(), f.left);
        top = intSetting(L"View", (std::wstring(L"Top") + f.place).c_str(), f.top);
        if (!onScreen({left, top, left + w, top + h})) left = f.left, top = f.top;
    }
    return CreateWindowExW(ex, L"FloorSameForm", f.caption, style, left, top, w, h, taskbarWindow, nullptr, inst,
                           nullptr);
}

HWND child(HWND parent, const wchar_t* cls, const wchar_t* text, DWORD style, DWORD ex, int x, int y, int w,
           int h) {
    static int id = 100;
    HWND c = CreateWindowExW(ex, cls, text, WS_CHILD | WS_CLIPSIBLINGS | style, px(x), px(y), px(w), px(h), parent,
                             reinterpret_cast<HMENU>(INT_PTR(id++)), inst, nullptr);
    SendMessageW(c, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return c;
}

// The nine buttons, the group box and its three time boxes, in Morvane's tab
// order. The labels and the pictures are painted by their parent.
bool createControls(bool countdown) {
    struct {
        const wchar_t* caption;
        int x, y, w, h;
        bool visible;
    } const buttons[] = {{L"", 116, 1, 17, 17, true},       {L"?", 132, 1, 17, 17, true},
                         {L"x", 148, 1, 17, 17, true},      {nullptr, 0, 0, 0, 0, true},
                         {L"stat.", 4, 1, 27, 17, true},    {L"mode", 5, 75, 44, 17, true},
                         {L"start", 120, 75, 44, 17, true}, {L"t", 92, 1, 21, 20, false},
                         {L"kp", 92, 1, 21, 20, false},     {L"Start timer in 1 minutes", 8, 112, 153, 25, true}};
    for (const auto& b : buttons) {
        if (b.caption) {
            const DWORD style = BS_OWNERDRAW | WS_TABSTOP | (b.visible ? WS_VISIBLE : 0);
            if (!child(mainWindow, L"BUTTON", b.caption, style, 0, b.x, b.y, b.w, b.h)) return false;
            continue;
        }
        HWND group = child(mainWindow, L"FloorSameContainer", L"Set time", WS_CLIPCHILDREN | WS_VISIBLE,
                           WS_EX_CONTROLPARENT, 4, 19, 161, 54);
        if (!group) return false;
        // The hours' box holds 100 items when counting down, 24 for a time of day.
        const int xs[] = {11, 60, 109}, ys[] = {27, 27, 26}, counts[] = {countdown ? 100 : 24, 60, 60};
        for (int i = 0; i < 3; ++i) {
            HWND box = child(group, L"COMBOBOX", L"", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP |
                             WS_VISIBLE, 0, xs[i], ys[i], 42, 21 + 160);
            if (!box) return false;
            SendMessageW(box, CB_INITSTORAGE, WPARAM(counts[i]), LPARAM(counts[i] * 3 * int(sizeof(wchar_t))));
            for (int n = 0; n < counts[i]; ++n) {
                const wchar_t item[] = {wchar_t(L'0' + n / 10), wchar_t(L'0' + n % 10), 0};
                SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
            }
            SendMessageW(box, CB_SETCURSEL, 0, 0);
        }
    }
    return true;
}

// ------------------------------------------------------------ painting

void text(HDC dc, int x, int y, const wchar_t* s, COLORREF color) {
    SetTextColor(dc, color);
    TextOutW(dc, px(x), px(y), s, int(std::wcslen(s)));
}

void paintMain(HDC dc, const RECT& client) {
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    text(dc, 32, 4, L"Turn Off (am)", kCream);  // the stored action, code 1
#ifdef FLOOR_WAIT
    text(dc, 49, 78, waitStatus(), kCream);
#else
    text(dc, 49, 78, L"waiting...", kCream);
#endif
}

void paintGroup(HWND h, HDC dc, const RECT& client) {
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    TEXTMETRICW tm;
    GetTextMetricsW(dc, &tm);
    RECT frame = client;
    frame.top += tm.tmHeight / 2;
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    wchar_t caption[64];
    GetWindowTextW(h, caption, 64);
    RECT t{px(8), 0, 0, 0};
    DrawTextW(dc, caption, -1, &t, DT_CALCRECT | DT_SINGLELINE);
    const RECT back{t.left - px(2), 0, t.right + px(2), tm.tmHeight};
    FillRect(dc, &back, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SetTextColor(dc, kCream);
    DrawTextW(dc, caption, -1, &t, DT_SINGLELINE | DT_NOCLIP);
    text(dc, 23, 11, L"hh", kCream);
    text(dc, 70, 11, L"mm", kCream);
    text(dc, 123, 10, L"ss", kCream);
}

void paint(HWND h) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    RECT client;
    GetClientRect(h, &client);
    SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    if (h == mainWindow) paintMain(dc, client);
    else paintGroup(h, dc, client);
    EndPaint(h, &ps);
}

void drawButton(const DRAWITEMSTRUCT& item) {
    HDC dc = item.hDC;
    RECT face = item.rcItem, content = face;
    const bool pressed = item.itemState & ODS_SELECTED, focused = item.itemState & ODS_FOCUS;
    FillRect(dc, &face, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    if (buttonTheme) {
        const int state = item.itemState & ODS_DISABLED ? PBS_DISABLED
                          : pressed                       ? PBS_PRESSED
                          : focused                       ? PBS_DEFAULTED
                                                          : PBS_NORMAL;
        DrawThemeBackground(buttonTheme, dc, BP_PUSHBUTTON, state, &face, nullptr);
        GetThemeBackgroundContentRect(buttonTheme, dc, BP_PUSHBUTTON, state, &face, &content);
    } else {
        DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
        InflateRect(&content, -2, -2);
    }
    if (pressed) OffsetRect(&content, 1, 1);
    wchar_t caption[64];
    if (GetWindowTextW(item.hwndItem, caption, 64) > 0) {
        SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0, 0, 0));
        DrawTextW(dc, caption, -1, &content, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOCLIP);
    } else if (minimizeGlyph) {
        // The minimize button: its glyph, without the key colour of its bottom-left pixel.
        BITMAP bm;
        GetObjectW(minimizeGlyph, sizeof bm, &bm);
        HDC src = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(src, minimizeGlyph);
        const int w = bm.bmWidth / 2, gw = px(w), gh = px(bm.bmHeight);
        const int x = (content.left + content.right - gw) / 2, y = (content.top + content.bottom) / 2 - gh / 2;
        GdiTransparentBlt(dc, x, y, gw, gh, src, 0, 0, w, bm.bmHeight, GetPixel(src, 0, bm.bmHeight - 1));
        SelectObject(src, old);
        DeleteDC(src);
    }
    if (focused && !(item.itemState & ODS_NOFOCUSRECT)) {
        InflateRect(&content, -1, -1);
        DrawFocusRect(dc, &content);
    }
}

// ------------------------------------------------------------ the first activation

void firstActivation() {
    static bool done = false;
    if (done) return;
    done = true;
    // The Explorer policy is reset once; the settings file remembers it.
    HKEY key;
    if (intSetting(L"Tools", L"NoClose", 0) == 0 &&
        RegOpenKeyExW(HKEY_CURRENT_USER, kPolicyKey, 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS) {
        const DWORD zero = 0;
        const bool reset = RegSetValueExW(key, L"NoClose", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&zero),
                                          sizeof zero) == ERROR_SUCCESS;
        RegCloseKey(key);
        if (reset) WritePrivateProfileStringW(L"Tools", L"NoClose", L"1", kIniFile);
    }
    // The two registry values the Options dialog's boxes show.
    DWORD noClose = 0, size = sizeof noClose;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kPolicyKey, 0, KEY_QUERY_VALUE, &key) == ERROR_SUCCESS) {
        RegQueryValueExW(key, L"NoClose", nullptr, nullptr, reinterpret_cast<BYTE*>(&noClose), &size);
        RegCloseKey(key);
    }
    wchar_t autorun[MAX_PATH + 3] = L"", exe[MAX_PATH];
    size = sizeof autorun - sizeof(wchar_t);
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Run", 0, KEY_QUERY_VALUE,
                      &key) == ERROR_SUCCESS) {
        RegQueryValueExW(key, L"Morvane 9", nullptr, nullptr, reinterpret_cast<BYTE*>(autorun), &size);
        RegCloseKey(key);
    }
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    const std::wstring quoted = L"\"" + std::wstring(exe) + L"\"";
    [[maybe_unused]] const bool autorunChecked = quoted == autorun || std::wcscmp(exe, autorun) == 0;

    if (intSetting(L"Options", L"HotKey", 0) != 0 && !RegisterHotKey(mainWindow, 1, MOD_ALT | MOD_WIN, VK_F12))
        MessageBoxW(mainWindow, L"The hot key Win+Alt+F12 is taken.", kTitle, MB_OK);
    if (intSetting(L"Options", L"HideMV", 0) != 0) {
        ShowWindow(mainWindow, SW_HIDE);
        ShowWindow(taskbarWindow, SW_HIDE);
    }
    const int opacity = intSetting(L"Options", L"Opacity", 233);
    for (int v = 0; v <= (opacity < 100 ? 100 : opacity > 255 ? 255 : opacity); ++v) {
        SetLayeredWindowAttributes(mainWindow, 0, BYTE(v), LWA_ALPHA);
        MSG m;
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessageW(&m);
        }
    }
    if (HWND first = GetNextDlgTabItem(mainWindow, nullptr, FALSE)) SetFocus(first);
#ifdef FLOOR_WAIT
    waitBegins();
#endif
}

LRESULT CALLBACK formProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_PAINT:
        if (h != mainWindow) break;
        paint(h);
        return 0;
    case WM_DRAWITEM:
        drawButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lp));
        return TRUE;
    case WM_ACTIVATE:
        if (h == mainWindow && LOWORD(wp) != WA_INACTIVE) firstActivation();
        return 0;
    case WM_TIMER:  // the main window's status repaints each second
        if (h == mainWindow && wp == 1) InvalidateRect(h, nullptr, FALSE);
#ifdef FLOOR_WAIT
        waitTimer(h, wp);
#endif
        return 0;
    case WM_DESTROY:
        if (h == mainWindow) PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(h, msg, wp, lp);
}

LRESULT CALLBACK containerProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_PAINT) {
        paint(h);
        return 0;
    }
    return DefWindowProcW(h, msg, wp, lp);
}

UINT windowDpi(HWND h) {
    using Fn = UINT(WINAPI*)(HWND);
    static const auto fn = reinterpret_cast<Fn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (UINT d = fn && h ? fn(h) : 0) return d;
    HDC screen = GetDC(nullptr);
    const int d = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return d > 0 ? UINT(d) : 96;
}

}  // namespace

int main() {
    inst = GetModuleHandleW(nullptr);
    for (const wchar_t* section : {L"View", L"Options", L"Tools"}) readSection(section);

    const INITCOMMONCONTROLSEX icc{sizeof icc, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    HICON icon = LoadIconW(inst, L"MAINICON");
    HCURSOR arrow = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    WNDCLASSEXW app{sizeof app, 0, DefWindowProcW, 0, 0, inst, icon, arrow, nullptr, nullptr, L"FloorSameApp"};
    WNDCLASSEXW form = app, container = app;
    form.style = container.style = CS_HREDRAW | CS_VREDRAW;
    form.lpfnWndProc = formProc;
    form.lpszClassName = L"FloorSameForm";
    container.lpfnWndProc = containerProc;
    container.hIcon = nullptr;
    container.lpszClassName = L"FloorSameContainer";
    if (!RegisterClassExW(&app) || !RegisterClassExW(&form) || !RegisterClassExW(&container)) return 1;

    // The task-bar window: the owner of every window of the set, shown with no size.
    taskbarWindow = CreateWindowExW(0, L"FloorSameApp", kTitle, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                                    GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0,
                                    nullptr, nullptr, inst, nullptr);
    if (!taskbarWindow) return 1;
    ShowWindow(taskbarWindow, SW_SHOWNOACTIVATE);

    dpi = windowDpi(nullptr);
    mainWindow = createForm(kMain);
    if (!mainWindow) return 1;
    // A layered window stays invisible until its attributes are set.
    SetLayeredWindowAttributes(mainWindow, 0, 0, LWA_ALPHA);
    if (const UINT d = windowDpi(mainWindow); d != dpi) {
        dpi = d;
        RECT r{0, 0, px(kMain.width), px(kMain.height)};
        AdjustWindowRectEx(&r, kMain.style | WS_CLIPCHILDREN, FALSE, kMain.ex | WS_EX_CONTROLPARENT);
        SetWindowPos(mainWindow, nullptr, 0, 0, r.right - r.left, r.bottom - r.top, SWP_NOMOVE | SWP_NOZORDER);
    }
    font = CreateFontW(px(-11), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
    buttonTheme = IsAppThemed() && IsThemeActive() ? OpenThemeData(mainWindow, L"BUTTON") : nullptr;
    minimizeGlyph = static_cast<HBITMAP>(LoadImageW(inst, L"GLYPH_MINIMIZE", IMAGE_BITMAP, 0, 0, 0));
    if (!createControls(intSetting(L"Options", L"ModeWork", 1) != 0)) return 1;
    HWND hidden[std::size(kHidden)];
    for (std::size_t i = 0; i < std::size(kHidden); ++i)
        if (!(hidden[i] = createForm(kHidden[i]))) return 1;
    // The status repaint of the main window and the alarm clock's own second.
    SetTimer(mainWindow, 1, 1000, nullptr);
    SetTimer(hidden[6], 1, 1000, nullptr);

    ShowWindow(mainWindow, SW_SHOW);
    MSG m;
    while (GetMessageW(&m, nullptr, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
    return 0;
}
