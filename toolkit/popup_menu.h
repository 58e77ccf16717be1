#pragma once
// A context menu and its items.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/control.h"

namespace tk {

class MenuItem;

struct PopupMenuArgs {
    const char* name = "";
};

class PopupMenu {
public:
    // Without an owner, the menu is the application's (the notification
    // area icon's): it takes a choice while every form is hidden or disabled.
    PopupMenu(Control* owner, const PopupMenuArgs& a);
    PopupMenu(const PopupMenu&) = delete;
    ~PopupMenu();
    std::string_view name() const { return name_; }
    Control* owner() const { return owner_; }
    const std::vector<MenuItem*>& items() const { return items_; }
    // Shows the menu at a screen point and runs the chosen item's handler.
    void popup(int x, int y);

    Peer* peer() const { return peer_.get(); }
    void setPeer(std::unique_ptr<Peer> p) { peer_ = std::move(p); }

private:
    friend class MenuItem;
    const char* name_;
    Control* owner_;
    std::vector<MenuItem*> items_;
    // Null until setPeer is called; setting another destroys the earlier one.
    std::unique_ptr<Peer> peer_;
};

struct MenuItemArgs {
    const char* name = "";
    const char* caption = "";  // "-" makes a separator
    const char* picture = "";  // a picture resource, decoded when the menu is first built
};

class MenuItem {
public:
    MenuItem(PopupMenu* menu, const MenuItemArgs& a);
    MenuItem(const MenuItem&) = delete;
    std::string_view name() const { return name_; }
    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);
    bool separator() const { return caption_ == "-"; }
    // A check mark before the caption.
    bool checked() const { return checked_; }
    void setChecked(bool v);
    // A disabled item shows greyed and cannot be chosen.
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    const Picture& picture() const { return picture_.get(); }
    PopupMenu& menu() const { return *menu_; }
    void click() { onClick(); }

    Event<void()> onClick;

private:
    const char* name_;
    std::string caption_;
    bool checked_ = false;
    bool enabled_ = true;
    LazyPicture picture_;
    PopupMenu* menu_;
};

}  // namespace tk
