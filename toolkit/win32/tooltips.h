#pragma once
// Hints as tooltips: one tooltip window per form, one tool per control.

#include "toolkit/win32/layout.h"

namespace tk::win32 {

// Registers, updates or drops the control's tool as its hint, visibility
// and place call for.
void syncTool(Control& c);
void dropTool(Control& c);

}  // namespace tk::win32
