// The floor of the start-up benchmark: the least a Win32 program does to put
// up one window shaped like Morvane's main window (a black tool window with a
// 171 x 94 client area). Morvane's start-up time and memory are compared
// with this program's.

#include <windows.h>

namespace {

LRESULT CALLBACK floorProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        FillRect(dc, &ps.rcPaint, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        EndPaint(h, &ps);
        return 0;
    }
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

    DWORD style = WS_POPUP | WS_CAPTION, exStyle = WS_EX_TOOLWINDOW;
    RECT r{0, 0, 171, 94};
    AdjustWindowRectEx(&r, style, FALSE, exStyle);
    HWND h = CreateWindowExW(exStyle, wc.lpszClassName, L"floor", style, 281, 227, r.right - r.left,
                             r.bottom - r.top, nullptr, nullptr, inst, nullptr);
    if (!h) return 1;
    ShowWindow(h, SW_SHOWNORMAL);
    UpdateWindow(h);

    MSG m;
    while (GetMessageW(&m, nullptr, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
    return 0;
}
