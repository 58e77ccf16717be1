// Popup menus: built from the items' state when shown, the chosen item's
// handler run through tk::input.

#include <string>

#include "base/win32/text.h"
#include "toolkit/backend.h"
#include "toolkit/input.h"
#include "toolkit/win32/app_window.h"
#include "toolkit/win32/paint.h"
#include "toolkit/win32/peers.h"

namespace tk::win32 {

namespace {

using base::win32::widen;

MenuPeer& menuPeer(PopupMenu& m) {
    if (!m.peer()) m.setPeer(std::make_unique<MenuPeer>());
    return static_cast<MenuPeer&>(*m.peer());
}

// Item ids are positions + 1: TrackPopupMenu returns 0 for "nothing chosen".
HMENU buildMenu(PopupMenu& m) {
    auto& p = menuPeer(m);
    if (p.menu && GetMenuItemCount(p.menu.get()) == int(m.items().size())) return p.menu.get();
    p.menu.reset(CreatePopupMenu());
    p.pictures.clear();
    UINT id = 1;
    for (MenuItem* item : m.items()) {
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.wID = id++;
        std::wstring text = widen(item->caption());
        if (item->separator()) {
            info.fMask = MIIM_FTYPE | MIIM_ID;
            info.fType = MFT_SEPARATOR;
        } else {
            info.fMask = MIIM_STRING | MIIM_ID | MIIM_STATE;
            info.dwTypeData = text.data();
            info.fState = (item->checked() ? MFS_CHECKED : 0u) | (item->enabled() ? 0u : MFS_DISABLED);
            if (HBITMAP picture = menuBitmap(item->picture())) {
                p.pictures.emplace_back(picture);
                info.fMask |= MIIM_BITMAP;
                info.hbmpItem = picture;
            }
        }
        InsertMenuItemW(p.menu.get(), UINT(-1), TRUE, &info);
    }
    return p.menu.get();
}

}  // namespace

}  // namespace tk::win32

namespace tk::backend {

using namespace tk::win32;

void popup(PopupMenu& m, int x, int y) {
    HWND owner = m.owner() ? reinterpret_cast<HWND>(handle(m.owner()->form())) : appWindow();
    if (!owner) return;
    HMENU menu = buildMenu(m);
    // A popup menu closes on a click elsewhere only when its owner is in front.
    SetForegroundWindow(owner);
    const UINT chosen = UINT(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, x, y, 0, owner, nullptr));
    PostMessageW(owner, WM_NULL, 0, 0);
    if (chosen >= 1 && chosen <= m.items().size()) input::chooseMenuItem(*m.items()[chosen - 1]);
}

void menuChanged(PopupMenu& m) {
    if (m.peer()) static_cast<MenuPeer&>(*m.peer()).menu.reset();
}

void menuDestroyed(PopupMenu& m) {
    if (m.peer()) static_cast<MenuPeer&>(*m.peer()).menu.reset();
}

}  // namespace tk::backend
