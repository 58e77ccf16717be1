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
// Clicks the centre of a control with the mouse.
void click(tk::Control& c);
// Types text into an edit, replacing its text.
void typeText(tk::Edit& e, const std::string& text);
// Lets pending messages run.
void pump();
// Lets messages run until the condition holds or a time limit passes;
// whether it held.
bool waitFor(const std::function<bool()>& condition);
// The text the user sees on a control (a caption after access-key
// processing, an edit's text).
std::string shownText(tk::Control& c);
// The message boxes shown since begin(), in order.
std::vector<Box> messageBoxes();

}  // namespace drv
