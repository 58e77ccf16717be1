// The icon in the notification area. Asked for (TrayIcon=1, /tray), it shows
// from the first activation to the close; else it shows while the program is
// hidden and no hot key can show it, which would leave it out of reach. It
// follows the wait as the task bar does.
#include "app/main_window.h"
#include "app/main_window_actions.h"

void TForm1::FollowTray() {
    ShowTrayTip();
    TrayIcon1.setVisible(trayAsked_ || (!visible() && !hotKeyHeld_));
}

// The program's name; while waiting, the action and the time left as the
// task bar shows it.
void TForm1::ShowTrayTip() {
    std::string tip = "Morvane";
    const bool waiting = wait_.running();
    if (waiting) tip += "\n" + ActionLabel() + " - " + tk::application.title();
    TrayIcon1.setTip(std::move(tip));
    TrayIcon1.setBusy(waiting);
}

void TForm1::TrayIcon1Click() { ShowMainWindow(); }

void TForm1::TrayIcon1ContextMenu(int x, int y) { (wait_.running() ? PopupMenu4 : PopupMenu3).popup(x, y); }
