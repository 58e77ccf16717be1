#pragma once
// The program's icon in the notification area, beside the clock: a picture,
// a tooltip, a balloon, and the clicks on it.

#include <memory>
#include <string>
#include <string_view>

#include "toolkit/control.h"

namespace tk {

struct TrayIconArgs {
    const char* name = "";
    const char* icon = "";      // the icon resource it shows
    const char* busyIcon = "";  // the one it shows while busy
};

class TrayIcon {
public:
    TrayIcon(Control* owner, const TrayIconArgs& a);
    TrayIcon(const TrayIcon&) = delete;
    // Takes the icon out of the notification area.
    ~TrayIcon();
    std::string_view name() const { return name_; }
    const char* icon() const { return busy_ ? busyIcon_ : icon_; }

    // Wanted in the notification area. The system refuses an icon until its
    // task bar exists (a start at logon): a wanted icon is added again
    // whenever the task bar is made.
    bool visible() const { return visible_; }
    void setVisible(bool v);
    // In the notification area now, as the system last answered.
    bool added() const { return added_; }

    bool busy() const { return busy_; }
    void setBusy(bool v);
    // Shown when the pointer rests on the icon; the system shows at most 127
    // UTF-16 units of it.
    const std::string& tip() const { return tip_; }
    void setTip(std::string tip);
    // A notification balloon over the icon, while it is in the area.
    void showBalloon(const std::string& title, const std::string& text);

    Event<void()> onClick;                    // a left click, or a double click
    Event<void(int x, int y)> onContextMenu;  // a right click, at that screen point

    // For the backend.
    void setAdded(bool v) { added_ = v; }
    Peer* peer() const { return peer_.get(); }
    void setPeer(std::unique_ptr<Peer> p) { peer_ = std::move(p); }

private:
    const char* name_;
    const char* icon_;
    const char* busyIcon_;
    bool visible_ = false;
    bool added_ = false;
    bool busy_ = false;
    std::string tip_;
    std::unique_ptr<Peer> peer_;
};

}  // namespace tk
