#include "base/win32/window.h"

#include <string>

#include "base/win32/error.h"
#include "base/win32/resources.h"
#include "base/win32/text.h"

namespace base::win32 {

namespace {

// A class is named by a string or by an atom.
std::string className(const wchar_t* cls) {
    if (IS_INTRESOURCE(cls)) return "#" + std::to_string(reinterpret_cast<ULONG_PTR>(cls));
    return narrow(cls);
}

}  // namespace

ATOM registerClass(const WindowClass& c) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = c.style;
    wc.lpfnWndProc = c.proc;
    wc.hInstance = instance();
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hIcon = c.icon ? LoadIconW(instance(), c.icon) : nullptr;
    wc.lpszClassName = c.name;
    const ATOM atom = RegisterClassExW(&wc);
    if (!atom) throw SystemError("Cannot register the window class " + className(c.name), GetLastError());
    return atom;
}

HWND createWindow(DWORD exStyle, const wchar_t* cls, const wchar_t* title, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menu, void* param) {
    // A window refused by a hook or by its own procedure leaves the last
    // error as it was: start from none.
    SetLastError(0);
    const HWND h = CreateWindowExW(exStyle, cls, title, style, x, y, width, height, parent, menu, instance(), param);
    if (!h) throw SystemError("Cannot create a window of class " + className(cls), GetLastError());
    return h;
}

}  // namespace base::win32
