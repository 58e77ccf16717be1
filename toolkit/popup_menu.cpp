/*
 * Collects a menu's items in the order they are built and passes showing, changes and teardown to
 * the backend; setting a value an item already has stops before the backend.
 */
#include "toolkit/popup_menu.h"

#include <utility>

#include "toolkit/backend.h"

namespace tk {

PopupMenu::PopupMenu(Control* owner, const PopupMenuArgs& a) : name_(a.name), owner_(owner) {}

// The body runs before the members go, so the peer still exists during this call.
PopupMenu::~PopupMenu() { backend::menuDestroyed(*this); }

void PopupMenu::popup(int x, int y) { backend::popup(*this, x, y); }

MenuItem::MenuItem(PopupMenu* menu, const MenuItemArgs& a)
    : name_(a.name), caption_(a.caption), picture_(a.picture), menu_(menu) {
    // A bare pointer that nothing here takes out again: the item must live as long as its menu is
    // used.
    menu_->items_.push_back(this);
}

void MenuItem::setCaption(std::string c) {
    if (c == caption_) return;
    caption_ = std::move(c);
    backend::menuChanged(*menu_);
}

void MenuItem::setChecked(bool v) {
    if (v == checked_) return;
    checked_ = v;
    backend::menuChanged(*menu_);
}

void MenuItem::setEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    backend::menuChanged(*menu_);
}

}  // namespace tk
