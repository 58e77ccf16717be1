// The desktop's windows and registered messages through the real calls, on a
// window of the test's own.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/win32/services.h"

namespace {

// Makes a real window in this process and checks that the desktop service lists it and brings back
// its answer to a registered message. Window owns the handle, answering is its procedure, and both
// tests reach the service through desktop().
constexpr wchar_t kClass[] = L"MorvanePlatformDesktopTest";

LRESULT CALLBACK answering(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    // The system gives one number per message name, so a sender that registers the same text
    // reaches the answer below. 42 differs from the 0 that DefWindowProcW gives an unknown
    // message.
    static const UINT question = RegisterWindowMessageW(L"Morvane.Test.Question");
    if (msg == question) return 42;
    return DefWindowProcW(h, msg, wp, lp);
}

struct Window {
    Window() {
        WNDCLASSW wc{};
        wc.lpfnWndProc = answering;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = kClass;
        // The class is not unregistered, so in a second test of the same run this call fails and
        // the window uses the first registration.
        RegisterClassW(&wc);
        // Without WS_VISIBLE the window stays hidden, yet the listing must include it.
        handle = CreateWindowW(kClass, L"desktop test \u0442\u0435\u0441\u0442", WS_OVERLAPPED, 0, 0, 10, 10,
                               nullptr, nullptr, wc.hInstance, nullptr);
    }
    ~Window() {
        if (handle) DestroyWindow(handle);
    }
    platform::WindowHandle id() const { return reinterpret_cast<platform::WindowHandle>(handle); }
    HWND handle;
};

platform::Desktop& desktop() { return platform::win32::services().desktop; }

TEST(PlatformDesktop, TopLevelWindowsComeWithTheirProcessClassAndTitle) {
    Window w;
    ASSERT_NE(w.handle, nullptr);
    const std::vector<platform::TopWindow> tops = desktop().topLevelWindows();
    EXPECT_NE(std::find(tops.begin(), tops.end(),
                        platform::TopWindow{w.id(), GetCurrentProcessId(), "MorvanePlatformDesktopTest",
                                            "desktop test \u0442\u0435\u0441\u0442"}),
              tops.end());
}

TEST(PlatformDesktop, ARegisteredMessageGetsTheWindowsAnswerOrNoneWhenItIsGone) {
    Window w;
    ASSERT_NE(w.handle, nullptr);
    EXPECT_EQ(desktop().sendRegisteredMessage(w.id(), "Morvane.Test.Question", 1000), 42);
    EXPECT_EQ(desktop().sendRegisteredMessage(w.id(), "Morvane.Test.Other", 1000), 0);
    const platform::WindowHandle gone = w.id();
    DestroyWindow(w.handle);
    // Cleared so that the destructor does not destroy the window again.
    w.handle = nullptr;
    EXPECT_EQ(desktop().sendRegisteredMessage(gone, "Morvane.Test.Question", 1000), std::nullopt);
}

}  // namespace
