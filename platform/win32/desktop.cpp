#include "platform/win32/impl.h"

#include <algorithm>

namespace platform::win32 {
namespace {

BOOL CALLBACK collect(HWND h, LPARAM found) {
    TopWindow w;
    w.window = reinterpret_cast<WindowHandle>(h);
    DWORD process = 0;
    GetWindowThreadProcessId(h, &process);
    w.process = process;
    wchar_t name[256];
    const int length = GetClassNameW(h, name, 256);
    w.className = narrow(std::wstring_view(name, std::size_t(length > 0 ? length : 0)));
    // The length asked first may be more than the copy gives (the system
    // may count a window's text as another encoding): the copy's count holds.
    std::wstring title(std::size_t(std::max(GetWindowTextLengthW(h), 0)) + 1, L'\0');
    title.resize(std::size_t(std::max(GetWindowTextW(h, title.data(), int(title.size())), 0)));
    w.title = narrow(title);
    w.visible = IsWindowVisible(h) != FALSE;
    reinterpret_cast<std::vector<TopWindow>*>(found)->push_back(std::move(w));
    return TRUE;
}

class Win32Desktop final : public Desktop {
public:
    std::vector<TopWindow> topLevelWindows() override {
        std::vector<TopWindow> found;
        EnumWindows(collect, reinterpret_cast<LPARAM>(&found));
        return found;
    }

    std::optional<std::intptr_t> sendRegisteredMessage(WindowHandle window, const std::string& message,
                                                      unsigned timeoutMs) override {
        const UINT id = RegisterWindowMessageW(widen(message).c_str());
        DWORD_PTR answer = 0;
        if (id == 0 || !SendMessageTimeoutW(reinterpret_cast<HWND>(window), id, 0, 0, SMTO_ABORTIFHUNG, timeoutMs,
                                            &answer)) {
            return std::nullopt;
        }
        return static_cast<std::intptr_t>(answer);
    }
};

}  // namespace

Desktop& desktop() {
    static Win32Desktop instance;
    return instance;
}

}  // namespace platform::win32
