// The floor of the wait-cost benchmark: the same-work floor's windows
// (floor_same.cpp), and only what they need each second while the program
// waits, written by hand with the Win32 API. It takes the program's own
// switches for the states measured: none (idle), /in TIME (a countdown),
// /at TIME (a time of day), /hide (the main window hidden, Win+Alt+F12 to
// show it) and /warn SECONDS (the warning, for an action that has one).
//
// Each second, as the windows need: the status repaint of the main window
// (floor_same.cpp's timer), the alarm clock's own second (there too), and
// while waiting a one-second timer that writes the time into the status
// line (repainted only when its text changes), its hint, the main window's
// caption and the task-bar window's title; with the warning shown, its line
// repainted and the window put back above every other topmost one.

#define FLOOR_WAIT 1
#include "floor_same.cpp"

#include <cwctype>

namespace {

enum class Waiting { No, Countdown, TimeOfDay };
Waiting waiting = Waiting::No;
int secondsLeft = 0;  // of a countdown
int target = 0;       // of a time of day, its second of the day
int warnSeconds = 0;
bool hide = false;
std::wstring status = L"waiting...", hint = status;
HWND warning;
std::wstring warningLine;

std::wstring two(int n) { return {wchar_t(L'0' + n / 10 % 10), wchar_t(L'0' + n % 10)}; }
std::wstring hms(int s) { return two(s / 3600) + L":" + two(s / 60 % 60) + L":" + two(s % 60); }

// "H:MM:SS", "MM:SS" or whole minutes, as seconds.
int seconds(const std::wstring& t) {
    int total = 0, part = 0, parts = 0;
    for (wchar_t c : t + L":") {
        if (c != L':') {
            part = part * 10 + (c - L'0');
            continue;
        }
        total = total * 60 + part;
        part = 0;
        ++parts;
    }
    return parts == 1 ? total * 60 : total;
}

void readCommandLine() {
    std::vector<std::wstring> words;
    std::wstring word;
    bool quoted = false;
    for (const wchar_t* c = GetCommandLineW();; ++c) {
        if (*c == L'"') quoted = !quoted;
        if (*c && (quoted || !std::iswspace(*c))) {
            if (*c != L'"') word += *c;
            continue;
        }
        if (!word.empty()) words.push_back(std::move(word));
        word.clear();
        if (!*c) break;
    }
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::wstring& w = words[i];
        const std::wstring value = i + 1 < words.size() ? words[i + 1] : L"";
        if (w == L"/in") waiting = Waiting::Countdown, secondsLeft = seconds(value);
        if (w == L"/at") waiting = Waiting::TimeOfDay, target = seconds(value.size() == 5 ? value + L":00" : value);
        if (w == L"/warn") warnSeconds = std::wcstol(value.c_str(), nullptr, 10);
        if (w == L"/hide") hide = true;
    }
}

int secondOfDay() {
    SYSTEMTIME t;
    GetLocalTime(&t);
    return t.wHour * 3600 + t.wMinute * 60 + t.wSecond;
}

// The status line's place; it is painted with the rest of the main window.
void showStatus(std::wstring s) {
    if (s == status) return;
    status = std::move(s);
    const RECT line{px(49), px(78), px(119), px(92)};
    InvalidateRect(mainWindow, &line, FALSE);
}

LRESULT CALLBACK warningProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        RECT client;
        GetClientRect(h, &client);
        FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
        SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        text(dc, 12, 12, warningLine.c_str(), GetSysColor(COLOR_BTNTEXT));
        EndPaint(h, &ps);
        return 0;
    }
    return DefWindowProcW(h, msg, wp, lp);
}

// Made when first shown, at the centre of the screen, above every window.
void warn(int left) {
    warningLine = L"Kill process in " + std::to_wstring(left) + L" s";
    if (warning) {
        const RECT line{px(12), px(12), px(264), px(28)};
        InvalidateRect(warning, &line, FALSE);
        SetWindowPos(warning, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        return;
    }
    WNDCLASSEXW cls{sizeof cls, CS_HREDRAW | CS_VREDRAW, warningProc, 0, 0, inst, nullptr,
                    LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)), nullptr, nullptr, L"FloorWarning"};
    RegisterClassExW(&cls);
    const DWORD style = WS_CAPTION | WS_SYSMENU, ex = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
    RECT r{0, 0, px(276), px(72)};
    AdjustWindowRectEx(&r, style, FALSE, ex);
    const int w = r.right - r.left, h = r.bottom - r.top;
    warning = CreateWindowExW(ex, L"FloorWarning", L"Morvane", style, (GetSystemMetrics(SM_CXSCREEN) - w) / 2,
                              (GetSystemMetrics(SM_CYSCREEN) - h) / 2, w, h, nullptr, nullptr, inst, nullptr);
    int x = 12;
    for (const wchar_t* caption : {L"Cancel", L"+5 min", L"Now"}) {
        child(warning, L"BUTTON", caption, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0, x, 40, 80, 23);
        x += 86;
    }
    ShowWindow(warning, SW_SHOWNOACTIVATE);
}

// The texts of the wait as they are now; the warning shows for its last
// seconds.
void showWait() {
    if (waiting == Waiting::Countdown) {
        const std::wstring t = hms(secondsLeft);
        showStatus(secondsLeft >= 60 ? std::to_wstring(secondsLeft / 60) + L" min."
                                     : std::to_wstring(secondsLeft) + L" sec.");
        hint = std::to_wstring(secondsLeft) + L" sec.\r~ " + two((secondsLeft + 30) / 60) + L" min.\r~ " +
               two((secondsLeft + 1800) / 3600) + L" hour(s)\r~ " + two((secondsLeft + 43200) / 86400) + L" day(s)";
        SetWindowTextW(taskbarWindow, (L"Lost: " + t).c_str());
        SetWindowTextW(mainWindow, (L"MV " MORVANE_VERSION_TEXT L" (" + t + L")").c_str());
        if (warnSeconds > 0 && secondsLeft <= warnSeconds) warn(secondsLeft);
        return;
    }
    const int now = secondOfDay();
    showStatus(L" " + hms(now));
    hint = status;
    SetWindowTextW(taskbarWindow, (hms(now) + L" -> " + hms(target)).c_str());
    if (warnSeconds > 0) {
        const int left = (target - now + 86400) % 86400;
        if (left <= warnSeconds) warn(left);
    }
}

}  // namespace

// The hooks floor_same.cpp declares, in its unnamed namespace.
namespace {

const wchar_t* waitStatus() { return status.c_str(); }

void waitTimer(HWND h, UINT_PTR id) {
    if (h != mainWindow || id != 2 || waiting == Waiting::No) return;
    if (waiting == Waiting::Countdown && --secondsLeft <= 0) {
        KillTimer(mainWindow, 2);
        waiting = Waiting::No;
        return;
    }
    showWait();
}

// As the program begins the command line's wait: after the fade-in; a
// start nearer than the warning's seconds is put off to them.
void waitBegins() {
    readCommandLine();
    if (hide) {
        RegisterHotKey(mainWindow, 1, MOD_ALT | MOD_WIN, VK_F12);
        ShowWindow(mainWindow, SW_HIDE);
        ShowWindow(taskbarWindow, SW_HIDE);
    }
    if (waiting == Waiting::No) return;
    if (waiting == Waiting::Countdown && secondsLeft < warnSeconds) secondsLeft = warnSeconds;
    SetTimer(mainWindow, 2, 1000, nullptr);
    showWait();
}

}  // namespace
