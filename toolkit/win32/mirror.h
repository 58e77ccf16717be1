#pragma once
// Mirroring the objects' state into their windows once those exist.

#include <windows.h>

#include <string>

#include "toolkit/win32/layout.h"

namespace tk::win32 {

// Marks the backend's own writes into a control: what the control reports
// meanwhile is not the user's input.
class Mirroring {
public:
    explicit Mirroring(ControlPeer& p) : p_(p) { ++p_.mirroring; }
    Mirroring(const Mirroring&) = delete;
    ~Mirroring() { --p_.mirroring; }

private:
    ControlPeer& p_;
};

std::wstring windowText(HWND h);
// Sets the text unless the window shows it already.
void setWindowText(HWND h, const std::string& text);
// Places, fonts and tooltips of the children again (after a move or a DPI change).
void layoutChildren(Control& parent);

// Into windows that exist (a graphic control's: its parent's); windows made
// later take the state as they are made.
void mirrorForm(Form& f, Prop p);
void mirrorGraphic(Control& c, Prop p);
void mirrorWindowed(Control& c, Prop p);

}  // namespace tk::win32
