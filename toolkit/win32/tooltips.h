#pragma once
// Hints as tooltips: one tooltip window per form, one tool per control.

#include "toolkit/win32/layout.h"

namespace tk::win32 {

// Registers, updates or drops the control's tool as its hint, visibility
// and place call for. Nothing is registered before the form's hints are
// shown: a hint only matters under the mouse, and making the tooltip window
// takes a start longer than most of its other steps.
void syncTool(Control& c);
void dropTool(Control& c);
// The mouse is over the form: from now on its controls' tools are kept.
void showHints(Form& f);

}  // namespace tk::win32
