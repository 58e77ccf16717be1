// Global hotkeys through the real calls, on windows of the test's own,
// against the same steps as the fake.
#include <windows.h>

#include <gtest/gtest.h>

#include "fakes/fake_platform.h"
#include "fakes/hotkey_cases.h"
#include "platform/win32/services.h"

namespace {

// Registers Win+Alt+F12 for real windows and checks that the system and the fake answer the same
// steps with the same results. A Window lends its handle as the owner of a hotkey and destroys it
// at the end of the test.
struct Window {
    Window() {
        WNDCLASSW wc{};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"MorvanePlatformHotkeyTest";
        // The result is not checked: for a second Window the class already exists, registration
        // fails, and CreateWindowW uses the existing class.
        RegisterClassW(&wc);
        handle = CreateWindowW(wc.lpszClassName, L"hotkey test", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                               wc.hInstance, nullptr);
    }
    ~Window() { DestroyWindow(handle); }
    platform::WindowHandle id() const { return reinterpret_cast<platform::WindowHandle>(handle); }
    HWND handle;
};

TEST(PlatformHotkeys, SystemAndFakeHoldWinAltF12OnceUntilUnregistered) {
    Window first, second;
    ASSERT_NE(first.handle, nullptr);
    EXPECT_EQ(fake::runHotkeySteps(platform::win32::services().hotkeys, {first.id(), second.id()}),
              fake::expectedHotkeyResults());
    fake::FakePlatform os;
    EXPECT_EQ(fake::runHotkeySteps(os.hotkeys, {first.id(), second.id()}), fake::expectedHotkeyResults());
}

TEST(PlatformHotkeys, AHeldCombinationFailsWithItsOwnError) {
    platform::Hotkeys& hotkeys = platform::win32::services().hotkeys;
    const unsigned mods = platform::modAlt | platform::modWin;
    Window first, second;
    ASSERT_TRUE(hotkeys.registerHotKey(first.id(), 1, mods, platform::vkF12));
    // Hotkey ids belong to their window, so the id 1 used twice is no clash; the combination held
    // by the first window is what makes this fail.
    EXPECT_FALSE(hotkeys.registerHotKey(second.id(), 1, mods, platform::vkF12));
    // Read before other Windows calls can overwrite the thread's last error.
    EXPECT_EQ(static_cast<long>(GetLastError()), platform::errorHotkeyAlreadyRegistered);
    EXPECT_TRUE(hotkeys.unregisterHotKey(first.id(), 1));
}

}  // namespace
