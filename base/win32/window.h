#pragma once
// Window classes and windows of the program's module; a refusal raises
// SystemError, so no caller goes on without its window.
#include <windows.h>

namespace base::win32 {

struct WindowClass {
    const wchar_t* name;
    WNDPROC proc;
    UINT style = 0;
    const wchar_t* icon = nullptr;  // an icon resource of the program
};

// With the arrow cursor. A class lives as long as the program: register
// each once.
ATOM registerClass(const WindowClass& c);

HWND createWindow(DWORD exStyle, const wchar_t* cls, const wchar_t* title, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menu, void* param);

}  // namespace base::win32
