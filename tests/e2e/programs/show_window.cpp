// Helper of the end-to-end harness: finds a top-level window of the running
// program by its title and acts on it or reports about it, from outside the
// program, as another process of the same Wine prefix.
//
//   show_window show TITLE            show it and bring it to the front
//   show_window hide TITLE
//   show_window close TITLE           post WM_CLOSE
//   show_window post TITLE MSG [WPARAM [LPARAM]]   numbers: decimal or 0x hex
//   show_window hotkey TITLE ID       send WM_HOTKEY with the identifier
//   show_window power TITLE EVENT     send WM_POWERBROADCAST with the event
//                                     (both return once the window has
//                                     handled the message, or after 10 s)
//   show_window state TITLE           visible=1 enabled=1 iconic=0 alpha=233
//                                     window=L,T,R,B client=L,T,W,H (screen)
//   show_window closebox TITLE        screen point of the close box (X Y)
//   show_window focus TITLE           class and text of the focused control
//   show_window focusid TITLE         its handle, class and text: tells two
//                                     controls of one text apart
//   show_window page TITLE            selected page of its tab control (from 0)
//   show_window children TITLE        every control in it, one a line: class, text,
//                                     visible=1 enabled=1 at=X,Y,W,H (in its client
//                                     area) in=X,Y,W,H (in its parent's client area)
//                                     parent=CLASS, for combo and list boxes the
//                                     selected item (sel=N, -1 for none) and items=N,
//                                     for combo boxes whether the list is open (dropped=1),
//                                     for buttons their check state (checked=0 or 1)
//   show_window items TITLE           the entries of its (first) list box, one a line
//   show_window text TITLE X Y W TEXT exit status 0 when the screen shows TEXT, drawn
//                                     as a label draws it (dark in the dialog font),
//                                     with its top-left corner at X, Y of the client
//                                     area (pixels); only its first W pixel columns
//                                     are compared (0: all), for a text that a
//                                     neighbour covers at its end; prints how many
//                                     pixels differ
//   show_window messagebox            caption and texts of the message box shown
//   show_window list                  every top-level window with a title
//   show_window foreground            the title of the foreground window
//   show_window menu                  exit status 0 when a popup menu is open;
//                                     prints its window=L,T,R,B (screen)
//   show_window tooltip               the shown tooltip window (of any process):
//                                     its window=L,T,R,B (screen), then the text
//                                     of the tool it tells, its lines as they are
//   show_window exitwindows FLAGS     ExitWindowsEx(FLAGS, 0) with the shutdown
//                                     privilege enabled, as a program asks for it
//   show_window waveouts              the number of wave-out devices the
//                                     program would find
//   show_window datetime Y M D h m s  the moment as the user's regional settings
//                                     write it: the short date, a blank, the
//                                     long time (GetDateFormatW, GetTimeFormatW)
//   show_window denykey KEY           gives HKEY_CURRENT_USER\KEY (made when
//                                     missing) an empty access list: no program
//                                     opens it while the wineserver runs
//   show_window run PROGRAM LINE      starts PROGRAM with the command line LINE
//                                     as written: CreateProcessW is given the
//                                     program's name, so Wine passes the line
//                                     as it stands, as Windows always does;
//                                     waits for it and exits with its exit code
//
// Titles compare without regard to case, and "*" matches any; "TITLE@WxH"
// also asks for a client area of that size, and "TITLE@shown" for a visible
// window. When several windows match, the largest when restored wins (the
// program's task-bar window shares the main window's title and is small even
// when minimized), then a visible one.
//
// Arguments are read from the UTF-16 command line, so that titles and texts
// may hold letters the ANSI code page lacks (Cyrillic).
//
// Every run prints the line "show_window: started" first and, when it gets
// to its end, "show_window: answered" last, around its answer: the harness
// tells by them an answer, even an empty one, from a run that gave none, and
// a run that never started (a Wine process that could not start), which may
// be asked again whatever its command, from one that may have acted.
//
// Exit status: 0 done, 2 no such window (for tooltip: no tooltip shown), 3 no close box, 4 no tab control,
// 5 ExitWindowsEx failed, 6 the key's access list could not be set, 7 a sent
// message was not handled in time, 8 the text is not shown, 9 the system
// refused the moment, 10 the program could not be started, 11 the tooltip's
// process could not be read, 1 bad usage; for
// run, the program's own exit code.

#include <windows.h>
#include <commctrl.h>
#include <mmsystem.h>
#include <shellapi.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <tuple>
#include <vector>

#include "base/win32/text.h"

namespace {

using base::win32::narrow;
using base::win32::widen;

std::wstring windowText(HWND h) {
    wchar_t buf[512] = {};
    GetWindowTextW(h, buf, 512);
    return buf;
}

std::wstring className(HWND h) {
    wchar_t buf[256] = {};
    GetClassNameW(h, buf, 256);
    return buf;
}

struct Search {
    std::wstring title;
    int clientWidth = -1, clientHeight = -1;
    bool shownOnly = false;
    std::vector<HWND> found;
};

BOOL CALLBACK collect(HWND h, LPARAM p) {
    auto* s = reinterpret_cast<Search*>(p);
    // "*" stands for any title, for windows known by their size alone.
    if (s->title != L"*" && lstrcmpiW(windowText(h).c_str(), s->title.c_str()) != 0) return TRUE;
    if (s->shownOnly && !IsWindowVisible(h)) return TRUE;
    RECT c{};
    GetClientRect(h, &c);
    if (s->clientWidth < 0 || (c.right == s->clientWidth && c.bottom == s->clientHeight))
        s->found.push_back(h);
    return TRUE;
}

// The size the window has when restored, so a minimized window counts at
// its real size.
long restoredArea(HWND h) {
    WINDOWPLACEMENT wp{};
    wp.length = sizeof wp;
    GetWindowPlacement(h, &wp);
    const RECT& r = wp.rcNormalPosition;
    return long(r.right - r.left) * long(r.bottom - r.top);
}

// "TITLE@WxH" also asks for that client size, and "TITLE@shown" for a
// visible window, for two windows of one title.
HWND findWindow(const char* spec) {
    Search s;
    std::string title = spec;
    auto at = title.rfind('@');
    int w = 0, h = 0;
    if (at != std::string::npos && title.compare(at, std::string::npos, "@shown") == 0) {
        s.shownOnly = true;
        title.resize(at);
    } else if (at != std::string::npos && std::sscanf(title.c_str() + at + 1, "%dx%d", &w, &h) == 2) {
        s.clientWidth = w;
        s.clientHeight = h;
        title.resize(at);
    }
    s.title = widen(title);
    EnumWindows(collect, reinterpret_cast<LPARAM>(&s));
    auto rank = [](HWND win) { return std::tuple(restoredArea(win), IsWindowVisible(win) != FALSE); };
    HWND best = nullptr;
    for (HWND win : s.found)
        if (!best || rank(win) > rank(best)) best = win;
    return best;
}

WPARAM number(const char* s) { return WPARAM(std::strtoull(s, nullptr, 0)); }

int state(HWND h) {
    RECT w{}, c{};
    GetWindowRect(h, &w);
    GetClientRect(h, &c);
    POINT origin{0, 0};
    ClientToScreen(h, &origin);
    BYTE alpha = 255;
    DWORD flags = 0;
    COLORREF key = 0;
    bool layered = (GetWindowLongPtrW(h, GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
    if (!layered || !GetLayeredWindowAttributes(h, &key, &alpha, &flags) || !(flags & LWA_ALPHA))
        alpha = 255;
    std::printf("visible=%d enabled=%d iconic=%d alpha=%u window=%ld,%ld,%ld,%ld client=%ld,%ld,%ld,%ld\n",
                IsWindowVisible(h) ? 1 : 0, IsWindowEnabled(h) ? 1 : 0, IsIconic(h) ? 1 : 0,
                unsigned(alpha), long(w.left), long(w.top), long(w.right), long(w.bottom),
                long(origin.x), long(origin.y), long(c.right), long(c.bottom));
    return 0;
}

// Scans the band above the client area from the right, asking the window
// itself what each point is, so the answer follows whatever frame it draws.
int closeBox(HWND h) {
    RECT w{};
    GetWindowRect(h, &w);
    POINT origin{0, 0};
    ClientToScreen(h, &origin);
    for (LONG y = w.top; y < origin.y; ++y)
        for (LONG x = w.right - 1; x >= w.left; --x) {
            LRESULT hit = SendMessageW(h, WM_NCHITTEST, 0, MAKELPARAM(short(x), short(y)));
            if (hit == HTCLOSE) {
                // Aim at the middle of the box: find its extent along this row and column.
                LONG x0 = x, y1 = y;
                while (x0 > w.left &&
                       SendMessageW(h, WM_NCHITTEST, 0, MAKELPARAM(short(x0 - 1), short(y))) == HTCLOSE)
                    --x0;
                while (y1 + 1 < origin.y &&
                       SendMessageW(h, WM_NCHITTEST, 0, MAKELPARAM(short(x), short(y1 + 1))) == HTCLOSE)
                    ++y1;
                std::printf("%ld %ld\n", long((x0 + x) / 2), long((y + y1) / 2));
                return 0;
            }
        }
    return 3;
}

// GetWindowText of another process's control gives only the text stored at
// creation; WM_GETTEXT asks the control itself (the system copies it across).
std::wstring controlText(HWND h) {
    wchar_t buf[512] = {};
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(h, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(buf), SMTO_ABORTIFHUNG, 2000, &copied);
    return buf;
}

int focus(HWND h, bool withHandle) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    DWORD thread = GetWindowThreadProcessId(h, nullptr);
    if (!GetGUIThreadInfo(thread, &info) || !info.hwndFocus) {
        std::printf("none\n");
        return 0;
    }
    if (withHandle) std::printf("%p\t", static_cast<void*>(info.hwndFocus));
    std::printf("%s\t%s\n", narrow(className(info.hwndFocus)).c_str(),
                narrow(controlText(info.hwndFocus)).c_str());
    return 0;
}

struct ClassSearch {
    const wchar_t* cls;
    HWND found = nullptr;
};

BOOL CALLBACK matchClass(HWND child, LPARAM p) {
    auto* s = reinterpret_cast<ClassSearch*>(p);
    if (lstrcmpiW(className(child).c_str(), s->cls) != 0) return TRUE;
    s->found = child;
    return FALSE;
}

// The first child window, at any depth, of a class.
HWND firstChild(HWND h, const wchar_t* cls) {
    ClassSearch search{cls};
    EnumChildWindows(h, matchClass, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The selected page of the window's (first) tab control, counted from 0.
int page(HWND h) {
    const HWND tabs = firstChild(h, WC_TABCONTROLW);
    if (!tabs) {
        std::printf("none\n");
        return 4;
    }
    std::printf("%d\n", int(SendMessageW(tabs, TCM_GETCURSEL, 0, 0)));
    return 0;
}

BOOL CALLBACK shownMenu(HWND h, LPARAM p) {
    if (!IsWindowVisible(h) || lstrcmpW(className(h).c_str(), L"#32768") != 0) return TRUE;
    *reinterpret_cast<HWND*>(p) = h;
    return FALSE;
}

BOOL CALLBACK shownTooltip(HWND h, LPARAM p) {
    if (!IsWindowVisible(h) || lstrcmpiW(className(h).c_str(), TOOLTIPS_CLASSW) != 0) return TRUE;
    *reinterpret_cast<HWND*>(p) = h;
    return FALSE;
}

// Memory in another process, given back when it goes.
class RemoteBlock {
public:
    RemoteBlock(HANDLE process, SIZE_T size)
        : process_(process), at_(VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)) {}
    RemoteBlock(const RemoteBlock&) = delete;
    ~RemoteBlock() {
        if (at_) VirtualFreeEx(process_, at_, 0, MEM_RELEASE);
    }
    void* at() const { return at_; }

private:
    HANDLE process_;
    void* at_;
};

// "window=LEFT,TOP,RIGHT,BOTTOM", where a window stands on the screen.
void printWindowRect(HWND h) {
    RECT r{};
    GetWindowRect(h, &r);
    std::printf("window=%ld,%ld,%ld,%ld\n", r.left, r.top, r.right, r.bottom);
}

// A tooltip keeps its tools' texts in its own process, and its messages
// carry pointers that the system does not copy across: the structure and
// the text buffer are placed in that process, and read back from there.
int tooltipText() {
    HWND tip = nullptr;
    EnumWindows(shownTooltip, reinterpret_cast<LPARAM>(&tip));
    if (!tip) return 2;
    printWindowRect(tip);
    DWORD pid = 0;
    GetWindowThreadProcessId(tip, &pid);
    const HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    if (!process) return 11;
    constexpr WPARAM chars = 1024;
    int status = 11;
    {
        RemoteBlock info(process, sizeof(TOOLINFOW)), text(process, chars * sizeof(wchar_t));
        TOOLINFOW ti{};
        ti.cbSize = sizeof ti;
        SIZE_T moved = 0;
        DWORD_PTR result = 0;
        std::wstring got(chars, L'\0');
        if (info.at() && text.at() && WriteProcessMemory(process, info.at(), &ti, sizeof ti, &moved) &&
            SendMessageTimeoutW(tip, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(info.at()), SMTO_ABORTIFHUNG,
                                2000, &result) &&
            result && ReadProcessMemory(process, info.at(), &ti, sizeof ti, &moved)) {
            ti.lpszText = static_cast<wchar_t*>(text.at());
            if (WriteProcessMemory(process, text.at(), got.data(), sizeof(wchar_t), &moved) &&
                WriteProcessMemory(process, info.at(), &ti, sizeof ti, &moved) &&
                SendMessageTimeoutW(tip, TTM_GETTEXTW, chars, reinterpret_cast<LPARAM>(info.at()), SMTO_ABORTIFHUNG,
                                    2000, &result) &&
                ReadProcessMemory(process, text.at(), got.data(), chars * sizeof(wchar_t), &moved)) {
                got.resize(std::wcslen(got.c_str()));
                std::printf("%s\n", narrow(got).c_str());
                status = 0;
            }
        }
    }
    CloseHandle(process);
    return status;
}

BOOL CALLBACK print(HWND h, LPARAM) {
    std::wstring t = windowText(h);
    if (t.empty()) return TRUE;
    WINDOWPLACEMENT wp{};
    wp.length = sizeof wp;
    GetWindowPlacement(h, &wp);
    const RECT& r = wp.rcNormalPosition;
    std::printf("%s\t%s\tvisible=%d iconic=%d restored=%ld,%ld,%ld,%ld\n", narrow(t).c_str(),
                narrow(className(h)).c_str(), IsWindowVisible(h) ? 1 : 0, IsIconic(h) ? 1 : 0,
                long(r.left), long(r.top), long(r.right), long(r.bottom));
    return TRUE;
}

// Child windows of child windows too (group boxes hold the time boxes), with
// places in the top window's client area.
BOOL CALLBACK printChild(HWND h, LPARAM p) {
    HWND top = reinterpret_cast<HWND>(p);
    RECT r{};
    GetWindowRect(h, &r);
    MapWindowPoints(HWND_DESKTOP, top, reinterpret_cast<POINT*>(&r), 2);
    std::wstring cls = className(h);
    // Its place in its parent's client area too, and the parent's class.
    HWND parent = GetParent(h);
    RECT in{};
    GetWindowRect(h, &in);
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&in), 2);
    std::printf("%s\t%s\tvisible=%d enabled=%d at=%ld,%ld,%ld,%ld in=%ld,%ld,%ld,%ld parent=%s", narrow(cls).c_str(),
                narrow(controlText(h)).c_str(), IsWindowVisible(h) ? 1 : 0, IsWindowEnabled(h) ? 1 : 0,
                long(r.left), long(r.top), long(r.right - r.left), long(r.bottom - r.top), long(in.left),
                long(in.top), long(in.right - in.left), long(in.bottom - in.top), narrow(className(parent)).c_str());
    if (lstrcmpiW(cls.c_str(), WC_COMBOBOXW) == 0)
        std::printf(" sel=%d items=%d dropped=%d", int(SendMessageW(h, CB_GETCURSEL, 0, 0)),
                    int(SendMessageW(h, CB_GETCOUNT, 0, 0)), SendMessageW(h, CB_GETDROPPEDSTATE, 0, 0) ? 1 : 0);
    else if (lstrcmpiW(cls.c_str(), WC_LISTBOXW) == 0)
        std::printf(" sel=%d items=%d", int(SendMessageW(h, LB_GETCURSEL, 0, 0)),
                    int(SendMessageW(h, LB_GETCOUNT, 0, 0)));
    else if (lstrcmpiW(cls.c_str(), WC_BUTTONW) == 0)
        std::printf(" checked=%d", SendMessageW(h, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0);
    std::printf("\n");
    return TRUE;
}

int children(HWND h) {
    EnumChildWindows(h, printChild, reinterpret_cast<LPARAM>(h));
    return 0;
}

BOOL CALLBACK shownMessageBox(HWND h, LPARAM p) {
    if (!IsWindowVisible(h) || lstrcmpW(className(h).c_str(), L"#32770") != 0) return TRUE;
    *reinterpret_cast<HWND*>(p) = h;
    return FALSE;
}

BOOL CALLBACK printStatic(HWND h, LPARAM) {
    if (lstrcmpiW(className(h).c_str(), L"Static") == 0) {
        const std::wstring text = controlText(h);
        if (!text.empty()) std::printf("\t%s", narrow(text).c_str());
    }
    return TRUE;
}

// The caption and the texts of the message box on the screen, tab-separated.
int messageBox() {
    HWND box = nullptr;
    EnumWindows(shownMessageBox, reinterpret_cast<LPARAM>(&box));
    if (!box) return 2;
    std::printf("%s", narrow(windowText(box)).c_str());
    EnumChildWindows(box, printStatic, 0);
    std::printf("\n");
    return 0;
}

// The entries of the window's (first) list box, one a line.
int items(HWND h) {
    const HWND list = firstChild(h, WC_LISTBOXW);
    if (!list) return 4;
    const int count = int(SendMessageW(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        std::wstring text(std::size_t(SendMessageW(list, LB_GETTEXTLEN, WPARAM(i), 0)) + 1, L'\0');
        text.resize(std::size_t(SendMessageW(list, LB_GETTEXT, WPARAM(i), reinterpret_cast<LPARAM>(text.data()))));
        std::printf("%s\n", narrow(text).c_str());
    }
    return 0;
}

// The steps a program takes to turn the computer off: the shutdown privilege
// is off in every token until the program enables it.
int exitWindows(UINT flags) {
    HANDLE token = nullptr;
    if (OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) {
        TOKEN_PRIVILEGES tp{};
        tp.PrivilegeCount = 1;
        tp.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
        if (LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &tp.Privileges[0].Luid))
            AdjustTokenPrivileges(token, FALSE, &tp, sizeof tp, nullptr, nullptr);
        CloseHandle(token);
    }
    std::fflush(stdout);
    if (!ExitWindowsEx(flags, 0)) {
        std::printf("ExitWindowsEx failed: error %lu\n", GetLastError());
        return 5;
    }
    std::printf("ExitWindowsEx returned TRUE\n");
    return 0;
}

// An access list without entries grants nothing to anybody; the owner may
// still change it, which this program does not. Wine keeps it in the
// wineserver only: the registry files do not store it.
int denyKey(const char* path) {
    HKEY key = nullptr;
    LONG rc = RegCreateKeyExW(HKEY_CURRENT_USER, widen(path).c_str(), 0, nullptr, 0, WRITE_DAC, nullptr, &key, nullptr);
    if (rc == ERROR_SUCCESS) {
        SECURITY_DESCRIPTOR sd;
        ACL acl;
        InitializeSecurityDescriptor(&sd, SECURITY_DESCRIPTOR_REVISION);
        InitializeAcl(&acl, sizeof acl, ACL_REVISION);
        SetSecurityDescriptorDacl(&sd, TRUE, &acl, FALSE);
        rc = RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, &sd);
        RegCloseKey(key);
    }
    if (rc != ERROR_SUCCESS) {
        std::printf("denykey failed: error %ld\n", rc);
        return 6;
    }
    return 0;
}

// Pixels of the screen (or of a text drawn here) as 32-bit colours, top row first.
class Pixels {
public:
    Pixels(int width, int height) : width_(width), height_(height), dc_(CreateCompatibleDC(nullptr)) {
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = width;
        bi.bmiHeader.biHeight = -height;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        bitmap_ = CreateDIBSection(dc_, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
        old_ = SelectObject(dc_, bitmap_);
    }
    Pixels(const Pixels&) = delete;
    ~Pixels() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }
    bool valid() const { return bits_ != nullptr; }
    // Dark as text is on a light face.
    bool dark(int x, int y) const {
        const std::uint32_t c = bits_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
        return ((c >> 16 & 0xFF) * 30 + (c >> 8 & 0xFF) * 59 + (c & 0xFF) * 11) / 100 < 128;
    }

private:
    int width_, height_;
    HDC dc_;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    std::uint32_t* bits_ = nullptr;
};

// Draws the text as the program's labels draw it, in the dialogs' font at the
// window's dots per inch, and compares its dark pixels with the screen's.
int shownText(HWND h, int x, int y, int columns, const std::wstring& text) {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    // The program asks for the Cyrillic character set, which decides the
    // face the system gives for "MS Sans Serif".
    const HFONT font = CreateFontW(-MulDiv(11, dpi, 96), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, RUSSIAN_CHARSET,
                                   OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                                   L"MS Sans Serif");
    RECT extent{0, 0, 0, 0};
    {
        Pixels measure(1, 1);
        const HGDIOBJ old = SelectObject(measure.dc(), font);
        DrawTextW(measure.dc(), text.c_str(), -1, &extent, DT_LEFT | DT_TOP | DT_EXPANDTABS | DT_CALCRECT);
        SelectObject(measure.dc(), old);
    }
    const int width = columns > 0 && columns < extent.right ? columns : int(extent.right);
    const int height = int(extent.bottom);
    Pixels drawn(int(extent.right), height), shown(int(extent.right), height);
    int differing = -1;
    if (width > 0 && height > 0 && drawn.valid() && shown.valid()) {
        POINT at{x, y};
        ClientToScreen(h, &at);
        // On the face the label stands on, the pixel left of it, so that
        // smoothed edges blend as on the screen.
        RECT all{0, 0, extent.right, extent.bottom};
        const HBRUSH face = CreateSolidBrush(GetPixel(screen, at.x - 1, at.y));
        FillRect(drawn.dc(), &all, face);
        DeleteObject(face);
        const HGDIOBJ old = SelectObject(drawn.dc(), font);
        SetBkMode(drawn.dc(), TRANSPARENT);
        SetTextColor(drawn.dc(), RGB(0, 0, 0));
        DrawTextW(drawn.dc(), text.c_str(), -1, &all, DT_LEFT | DT_TOP | DT_EXPANDTABS | DT_NOCLIP);
        SelectObject(drawn.dc(), old);
        BitBlt(shown.dc(), 0, 0, extent.right, extent.bottom, screen, at.x, at.y, SRCCOPY);
        differing = 0;
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column)
                if (drawn.dark(column, row) != shown.dark(column, row)) ++differing;
    }
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
    std::printf("%d\n", differing);
    return differing == 0 ? 0 : 8;
}

// Exit status 9 when the system refuses the moment.
int dateTime(char** fields) {
    SYSTEMTIME t{};
    WORD* parts[] = {&t.wYear, &t.wMonth, &t.wDay, &t.wHour, &t.wMinute, &t.wSecond};
    for (int i = 0; i < 6; ++i) *parts[i] = WORD(std::strtoul(fields[i], nullptr, 10));  // "08" is eight
    wchar_t date[128], time[128];
    if (!GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &t, nullptr, date, 128) ||
        !GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &t, nullptr, time, 128)) {
        std::fprintf(stderr, "show_window: the moment was refused: error %lu\n", GetLastError());
        return 9;
    }
    std::printf("%s %s\n", narrow(date).c_str(), narrow(time).c_str());
    return 0;
}

// Exit status 10 when the program cannot be started.
int run(const std::wstring& program, std::wstring line) {
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
        std::fprintf(stderr, "show_window: the program was not started: error %lu\n", GetLastError());
        return 10;
    }
    CloseHandle(pi.hThread);
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hProcess);
    return int(code);
}

// Exit status 7 when the window did not answer in time.
int sendAndWait(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    DWORD_PTR result = 0;
    if (SendMessageTimeoutW(h, msg, wp, lp, SMTO_ABORTIFHUNG, 10000, &result)) return 0;
    std::fprintf(stderr, "show_window: message %u not handled: error %lu\n", msg, GetLastError());
    return 7;
}

int usage() {
    std::fprintf(stderr, "usage: show_window show|hide|close|state|closebox|focus|focusid|page|children|items TITLE\n"
                         "       show_window text TITLE X Y W TEXT\n"
                         "       show_window post TITLE MSG [WPARAM [LPARAM]]\n"
                         "       show_window hotkey TITLE ID | power TITLE EVENT\n"
                         "       show_window list | foreground | menu | tooltip | messagebox | waveouts | exitwindows FLAGS | denykey KEY\n"
                         "       show_window datetime Y M D h m s\n"
                         "       show_window run PROGRAM LINE\n");
    return 1;
}

int answer(int argc, char** argv) {
    if (argc < 2) return usage();
    std::string cmd = argv[1];
    if (cmd == "messagebox") return messageBox();
    if (cmd == "list") {
        EnumWindows(print, 0);
        return 0;
    }
    if (cmd == "menu") {
        HWND menu = nullptr;
        EnumWindows(shownMenu, reinterpret_cast<LPARAM>(&menu));
        if (!menu) return 1;
        printWindowRect(menu);
        return 0;
    }
    if (cmd == "tooltip") return tooltipText();
    if (cmd == "foreground") return std::printf("%s\n", narrow(windowText(GetForegroundWindow())).c_str()), 0;
    if (cmd == "exitwindows" && argc >= 3) return exitWindows(UINT(number(argv[2])));
    if (cmd == "denykey" && argc >= 3) return denyKey(argv[2]);
    if (cmd == "waveouts") return std::printf("%u\n", waveOutGetNumDevs()), 0;
    if (cmd == "datetime" && argc >= 8) return dateTime(argv + 2);
    if (cmd == "run" && argc >= 4) return run(widen(argv[2]), widen(argv[3]));
    if (argc < 3) return usage();
    HWND h = findWindow(argv[2]);
    if (!h) {
        std::fprintf(stderr, "show_window: no window titled \"%s\"\n", argv[2]);
        return 2;
    }
    if (cmd == "show") {
        ShowWindow(h, SW_SHOW);
        SetForegroundWindow(h);
        return 0;
    }
    if (cmd == "hide") return ShowWindow(h, SW_HIDE), 0;
    if (cmd == "close") return PostMessageW(h, WM_CLOSE, 0, 0) ? 0 : 1;
    if (cmd == "state") return state(h);
    if (cmd == "closebox") return closeBox(h);
    if (cmd == "focus") return focus(h, false);
    if (cmd == "focusid") return focus(h, true);
    if (cmd == "page") return page(h);
    if (cmd == "children") return children(h);
    if (cmd == "items") return items(h);
    if (cmd == "text" && argc >= 7)
        return shownText(h, std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), widen(argv[6]));
    if (cmd == "post" && argc >= 4) {
        UINT msg = UINT(number(argv[3]));
        WPARAM wp = argc >= 5 ? number(argv[4]) : 0;
        LPARAM lp = argc >= 6 ? LPARAM(number(argv[5])) : 0;
        return PostMessageW(h, msg, wp, lp) ? 0 : 1;
    }
    // Sent, not posted: when the command returns, the window has handled the
    // message, so a check afterwards sees its whole effect (or that it had none).
    if (cmd == "hotkey" && argc >= 4)  // as Windows sends it for Win+Alt+F12
        return sendAndWait(h, WM_HOTKEY, number(argv[3]), MAKELPARAM(MOD_ALT | MOD_WIN, VK_F12));
    if (cmd == "power" && argc >= 4) return sendAndWait(h, WM_POWERBROADCAST, number(argv[3]), 0);
    return usage();
}

}  // namespace

// The C runtime's argv comes in the ANSI code page, which has no Cyrillic.
int main() {
    std::printf("show_window: started\n");
    std::fflush(stdout);
    int argc = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &argc);
    std::vector<std::string> args;
    for (int i = 0; wide && i < argc; ++i) args.push_back(narrow(wide[i]));
    LocalFree(wide);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int status = answer(int(args.size()), argv.data());
    std::printf("show_window: answered\n");
    return status;
}
