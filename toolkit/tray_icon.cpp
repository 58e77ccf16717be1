/*
 * Holds the wanted state of the notification icon and tells the backend of changes; while the icon
 * is not wanted, a new busy state or tip is only stored.
 */
#include "toolkit/tray_icon.h"

#include "toolkit/backend.h"

namespace tk {

TrayIcon::TrayIcon(Control*, const TrayIconArgs& a) : name_(a.name), icon_(a.icon), busyIcon_(a.busyIcon) {}

TrayIcon::~TrayIcon() { backend::trayDestroyed(*this); }

void TrayIcon::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    backend::trayChanged(*this);
}

void TrayIcon::setBusy(bool v) {
    if (v == busy_) return;
    busy_ = v;
    if (visible_) backend::trayChanged(*this);
}

void TrayIcon::setTip(std::string tip) {
    if (tip == tip_) return;
    tip_ = std::move(tip);
    if (visible_) backend::trayChanged(*this);
}

void TrayIcon::showBalloon(const std::string& title, const std::string& text) {
    // Tests added_, not visible_: a wanted icon may not be in the area yet, and the balloon is
    // then dropped, not kept for later.
    if (added_) backend::trayBalloon(*this, title, text);
}

}  // namespace tk
