#pragma once
// The message loop.

#include <windows.h>

namespace tk::win32 {

// Enter on a button clicks it; keys of our forms go through the dialog
// manager (Tab, arrows, mnemonics); everything else is dispatched.
void dispatch(MSG& msg);

}  // namespace tk::win32
