// Message boxes and the open-file dialog.

#include <algorithm>
#include <string>

#include "base/win32/library.h"
#include "base/win32/text.h"
#include "toolkit/backend.h"
#include "toolkit/win32/peers.h"
#include "toolkit/win32/values.h"

#include <commdlg.h>

namespace tk::win32 {

namespace {

// The window a dialog belongs to: the active form, else the main form.
HWND dialogOwner() {
    for (Form* f : {application.activeForm(), application.mainForm()}) {
        HWND h = f ? hwndOf(*f) : nullptr;
        if (h && IsWindowVisible(h)) return h;
    }
    return nullptr;
}

// comdlg32 is loaded when the dialog is first wanted, not at start.
using GetOpenFileNameFn = BOOL(WINAPI*)(OPENFILENAMEW*);

GetOpenFileNameFn openFileName() {
    static const auto fn = base::win32::systemFunction<GetOpenFileNameFn>(L"comdlg32.dll", "GetOpenFileNameW");
    return fn;
}

}  // namespace

}  // namespace tk::win32

namespace tk::backend {

using namespace tk::win32;
using base::win32::narrow;
using base::win32::widen;

// MessageBoxW runs its own modal loop, which goes on dispatching WM_TIMER:
// window timers keep ticking while the box is open.
void messageBox(const std::string& text, const std::string& caption, MessageKind kind) {
    UINT flags = MB_OK;
    if (kind == MessageKind::Information) flags |= MB_ICONINFORMATION;
    if (kind == MessageKind::Error) flags |= MB_ICONERROR;
    MessageBoxW(dialogOwner(), widen(text).c_str(), widen(caption).c_str(), flags);
}

bool openDialog(OpenDialog& d) {
    auto fn = openFileName();
    if (!fn) return false;
    const std::wstring filter = dialogFilter(d.filter());
    const std::wstring ext = dialogDefaultExt(d.defaultExt());
    std::wstring file = widen(d.fileName());
    file.resize(std::max<std::size_t>(file.size() + 1, 32768), L'\0');
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = dialogOwner();
    ofn.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = DWORD(file.size());
    ofn.lpstrDefExt = ext.empty() ? nullptr : ext.c_str();
    ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    if (!fn(&ofn)) return false;
    d.setFileName(narrow(file.c_str()));
    return true;
}

}  // namespace tk::backend
