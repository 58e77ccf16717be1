#pragma once
// Real user input for the Win32 tests: SendInput mouse clicks and keys, and
// a message pump that runs until what they set off has run.

#include <windows.h>

#include <string>
#include <vector>

#include "toolkit/controls.h"

namespace wininput {

// Runs messages until the queue stays empty for a moment.
void settle();
// Left click at a screen point, then the mouse moves off it.
void clickAt(POINT pt);
// Left click at the centre of a control (windowed or painted).
void click(tk::Control& c);
// Moves the mouse to the centre of a control.
void moveOver(tk::Control& c);
// Presses and releases each key in turn.
void press(const std::vector<WORD>& keys);
// Presses a key while Shift is held.
void pressShifted(WORD key);
// Types text as Unicode characters.
void type(const std::string& text);
// The screen centre of a control.
POINT centreOf(tk::Control& c);

}  // namespace wininput
