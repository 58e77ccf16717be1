#pragma once
// The seam between the widget layer and a backend. Each backend
// (toolkit/headless, toolkit/win32) defines these functions; the program and
// the tests pick one at link time.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "toolkit/application.h"

namespace tk::backend {

// State of a control changed; mirror it.
void changed(Control& c, Prop p);
void destroyed(Control& c);
void repaint(Control& c);
void update(Control& c);
std::uintptr_t handle(Form& f);
void bringToFront(Form& f);
void restoreWindow(Form& f);
bool onScreen(Form& f);
void centerOnMonitorOf(Form& f, Form& other);
void keepOnTop(Form& f);
void flash(Form& f);
void focus(Control& c);
// The width of a label's caption in its font, in the layout's 96-dpi units.
int textWidth(Control& c);
void dropDown(ComboBox& c);

void popup(PopupMenu& m, int x, int y);
void menuChanged(PopupMenu& m);
void menuDestroyed(PopupMenu& m);

void timerChanged(Timer& t);
void timerDestroyed(Timer& t);

// Adds, changes or removes the icon in the notification area as it now
// wants, and tells it whether the system took it.
void trayChanged(TrayIcon& t);
void trayDestroyed(TrayIcon& t);
void trayBalloon(TrayIcon& t, const std::string& title, const std::string& text);

void titleChanged(const std::string& title);
void minimize();
void restore();
bool iconic();
void restoreTaskbarWindow();
void hideTaskbarWindow();
bool taskbarWindowVisible();
void processMessages();
void run();
void terminate();

void messageBox(const std::string& text, const std::string& caption, MessageKind kind);
bool openDialog(OpenDialog& d);

// The bytes of one of the program's RT_RCDATA resources; empty where there
// is none. They stay valid while the program runs.
std::span<const std::uint8_t> resourceData(std::string_view name);

}  // namespace tk::backend
