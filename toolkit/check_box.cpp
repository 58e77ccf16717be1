/*
 * Keeps the state of a check box and couples each real change to the backend and the click
 * handler.
 */
#include "toolkit/check_box.h"

#include <utility>

namespace tk {

CheckBox::CheckBox(Control* parent, CheckArgs a)
    : Control(Kind::CheckBox, parent,
              Common{.name = std::move(a.name), .bounds = boundsOf(a.at),
                     .caption = std::move(a.caption), .tabOrder = a.tabOrder}),
      checked_(a.checked) {}

void CheckBox::setChecked(bool v) {
    // Stops a handler that sets the value already stored from running itself again.
    if (v == checked_) return;
    checked_ = v;
    changed(Prop::Checked);
    onClick();
}

void CheckBox::userClick() { setChecked(!checked_); }  // which runs the click handler

}  // namespace tk
