// Global hotkeys through the real calls, on a window of the test's own.
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/win32/services.h"

namespace {

struct Window {
    Window() {
        WNDCLASSW wc{};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"MorvanePlatformHotkeyTest";
        RegisterClassW(&wc);
        handle = CreateWindowW(wc.lpszClassName, L"hotkey test", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                               wc.hInstance, nullptr);
    }
    ~Window() { DestroyWindow(handle); }
    platform::WindowHandle id() const { return reinterpret_cast<platform::WindowHandle>(handle); }
    HWND handle;
};

TEST(PlatformHotkeys, WinAltF12IsHeldOnceUntilUnregistered) {
    platform::Hotkeys& hotkeys = platform::win32::services().hotkeys;
    const unsigned mods = platform::modAlt | platform::modWin;
    Window first, second;
    ASSERT_NE(first.handle, nullptr);

    ASSERT_TRUE(hotkeys.registerHotKey(first.id(), 1, mods, platform::vkF12));
    EXPECT_FALSE(hotkeys.registerHotKey(second.id(), 1, mods, platform::vkF12));
    EXPECT_EQ(static_cast<long>(GetLastError()), platform::errorHotkeyAlreadyRegistered);

    EXPECT_TRUE(hotkeys.unregisterHotKey(first.id(), 1));
    EXPECT_FALSE(hotkeys.unregisterHotKey(first.id(), 1));
    EXPECT_TRUE(hotkeys.registerHotKey(second.id(), 1, mods, platform::vkF12));
    EXPECT_TRUE(hotkeys.unregisterHotKey(second.id(), 1));
}

}  // namespace
