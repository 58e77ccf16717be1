#pragma once
// Drives the widget layer as a person would, on whichever backend the test
// program links: directly on the headless backend, with real input events
// on the Win32 backend.

#include <functional>
#include <string>
#include <vector>

#include "toolkit/application.h"

namespace drv {

struct Box {
    std::string text;
    std::string caption;
};

// Prepares a test: message boxes shown from now on are recorded and
// answered with OK.
void begin();
// Shows a form on screen, in front and active, and waits until it is.
void showForm(tk::Form& f);
// Hides a form and lets the backend settle.
void hideForm(tk::Form& f);

// ---- what the user does
// Clicks the centre of a control with the mouse.
void click(tk::Control& c);
// Types text into an edit, replacing its text.
void typeText(tk::Edit& e, const std::string& text);
// Types text into a combo box's edit field, its list closed.
void typeText(tk::ComboBox& c, const std::string& text);
// Picks an item from a combo box's dropped-down list.
void select(tk::ComboBox& c, int index);
// Clicks an item of a list box.
void select(tk::ListBox& l, int index);
// Clicks a page's tab.
void selectPage(tk::PageControl& p, tk::TabSheet& page);
// Moves a track bar's slider to a position, step by step from the keyboard.
void drag(tk::TrackBar& t, int position);
// Moves the focus on from a combo box (Tab).
void leave(tk::ComboBox& c);
// The close box of a shown form (Alt+F4).
void closeBox(tk::Form& f);
// Another program asks a form to close (WM_CLOSE), shown or not.
void closeRequest(tk::Form& f);

// ---- time
// Lets pending messages run.
void pump();
// Lets time pass, messages running, until done() holds or limitMs pass;
// done()'s last value.
bool waitUntil(const std::function<bool()>& done, int limitMs);
// Lets time pass, messages running, for ms; false at the first moment
// holds() fails.
bool holdsFor(const std::function<bool()>& holds, int ms);
// The next message box stays open, its loop running, until done() holds or
// limitMs pass; then it is answered with OK.
void holdNextMessageBox(std::function<bool()> done, int limitMs);

// ---- what the user sees
// The text the user sees on a control (a caption after access-key
// processing, an edit's or a combo box's text).
std::string shownText(tk::Control& c);
// The value the user sees on a control: the selected item of a combo or
// list box (-1 for none), the index of a page control's shown page, a check
// or radio button's state (0 or 1), a track bar's position.
int shownValue(tk::Control& c);
// The control is on the screen: it and its parents are shown, and the
// application is not minimized (or the form stands on its own).
bool seen(tk::Control& c);
// The control has the keyboard focus.
bool focused(tk::Control& c);
// The combo box's list is open.
bool listOpen(tk::ComboBox& c);
// The work area of the (first) monitor, in screen pixels.
tk::Bounds workArea();
// The message boxes shown since begin(), in order.
std::vector<Box> messageBoxes();

}  // namespace drv
