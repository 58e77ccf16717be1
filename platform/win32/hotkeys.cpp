/*
 * Passes hot-key registration and removal straight on to Windows and turns its BOOL answers into
 * bool. Windows knows a hot key by its window and id together, so removal needs the same pair that
 * registration was given.
 */
#include "platform/win32/impl.h"

namespace platform::win32 {
namespace {

class Win32Hotkeys final : public Hotkeys {
public:
    bool registerHotKey(WindowHandle window, int id, unsigned modifiers, unsigned vk) override {
        return RegisterHotKey(reinterpret_cast<HWND>(window), id, modifiers, vk) != 0;
    }

    bool unregisterHotKey(WindowHandle window, int id) override {
        return UnregisterHotKey(reinterpret_cast<HWND>(window), id) != 0;
    }
};

}  // namespace

Hotkeys& hotkeys() {
    static Win32Hotkeys instance;
    return instance;
}

}  // namespace platform::win32
