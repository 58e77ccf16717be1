#pragma once
// What the backend keeps for each object, and the ways between objects and
// their windows.

#include <windows.h>

#include <string>
#include <vector>

#include "toolkit/application.h"
#include "toolkit/win32/handles.h"

namespace tk::win32 {

struct ControlPeer : Peer {
    WindowHandle window;      // windowed controls only
    std::string shownText;    // the text last painted or set, after prefix processing
    std::string shownHint;    // the tooltip text, as the tooltip shows it ("" when none)
    RECT paintedRect{};       // graphic controls: last place painted, in parent pixels
    SIZE textSize{};          // auto-sized labels: measured at the form's dpi
    bool measured = false;
    BitmapHandle bitmap;      // picture or glyph as a DIB section
    bool tool = false;        // a tooltip tool is registered
    int mirroring = 0;        // >0 while the backend writes into the control
    Control* pressed = nullptr;  // containers: graphic control under the left button
};

struct FormPeer : ControlPeer {
    UINT dpi = 96;
    WindowHandle tooltip;
    bool hintsShown = false;  // the mouse has come over the form: its tools are kept
    HWND lastFocus = nullptr;
};

struct MenuPeer : Peer {
    MenuHandle menu;
    std::vector<BitmapHandle> pictures;
};

struct TimerPeer : Peer {
    bool running = false;
};

struct TrayPeer : Peer {
    UINT id = 0;            // the icon's number among the task-bar window's icons
    HWND owner = nullptr;   // the window the system took it for
    IconHandle picture;     // what it shows: the resource `pictureName` at `pictureSize`
    const char* pictureName = nullptr;  // the icon's own name, TrayIcon::icon()
    int pictureSize = 0;
};

ControlPeer* peerOf(const Control& c);
ControlPeer& ensurePeer(Control& c);
FormPeer& formPeer(Form& f);
HWND hwndOf(const Control& c);
// The window that paints a graphic control (its parent's window).
HWND containerOf(const Control& c);
Control* controlOf(HWND h);
Form* formOf(HWND h);  // one of our forms' windows, or null

// A window becomes its control's, and the control is found from it.
void bind(HWND h, Control& c);
// The window no longer leads to its control.
void unbind(HWND h);

}  // namespace tk::win32
