// The floor of the start-up benchmark: the least a Win32 program does to put
// up one window shaped like Morvane's main window (a black tool window with a
// 171 x 94 client area). Morvane's start-up time and memory are compared
// with this program's. floor_controls.cpp builds it again with the main
// window's three combo boxes, and floor_like.cpp with those and the main
// window's layered frame that fades in from alpha 0 to 233 at its first
// activation, letting waiting messages run between the steps.

#include <windows.h>

#ifndef FLOOR_COMBO_BOXES
#define FLOOR_COMBO_BOXES 0
#endif
#ifndef FLOOR_LAYERED
#define FLOOR_LAYERED 0
#endif

namespace {

void fadeIn(HWND h) {
    static bool done = false;
    if (done) return;
    done = true;
    for (int v = 0; v <= 233; ++v) {
        SetLayeredWindowAttributes(h, 0, BYTE(v), LWA_ALPHA);
        MSG m;
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessageW(&m);
        }
    }
}

LRESULT CALLBACK floorProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        FillRect(dc, &ps.rcPaint, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        EndPaint(h, &ps);
        return 0;
    }
    case WM_ACTIVATE:
        if (FLOOR_LAYERED && LOWORD(wp) != WA_INACTIVE) fadeIn(h);
        break;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(h, msg, wp, lp);
}

}  // namespace

int main() {
    HINSTANCE inst = GetModuleHandleW(nullptr);
    WNDCLASSW wc{};
    wc.lpfnWndProc = floorProc;
    wc.hInstance = inst;
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    wc.lpszClassName = L"MorvaneFloor";
    if (!RegisterClassW(&wc)) return 1;

    DWORD style = WS_POPUP | WS_CAPTION | (FLOOR_COMBO_BOXES ? WS_CLIPCHILDREN : 0),
          exStyle = WS_EX_TOOLWINDOW | (FLOOR_LAYERED ? WS_EX_LAYERED : 0);
    RECT r{0, 0, 171, 94};
    AdjustWindowRectEx(&r, style, FALSE, exStyle);
    HWND h = CreateWindowExW(exStyle, wc.lpszClassName, L"floor", style, 281, 227, r.right - r.left,
                             r.bottom - r.top, nullptr, nullptr, inst, nullptr);
    if (!h) return 1;
    if (FLOOR_LAYERED) SetLayeredWindowAttributes(h, 0, 0, LWA_ALPHA);
    // Under a Common Controls 6 manifest the class maps to comctl32's themed
    // one, which loads the library.
    for (int i = 0; i < FLOOR_COMBO_BOXES; ++i) {
        if (!CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL,
                             15 + 49 * i, 46, 42, 181, h, reinterpret_cast<HMENU>(INT_PTR(100 + i)), inst, nullptr))
            return 1;
    }
    ShowWindow(h, SW_SHOWNORMAL);
    UpdateWindow(h);

    MSG m;
    while (GetMessageW(&m, nullptr, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
    return 0;
}
