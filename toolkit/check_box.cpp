/*
 * Keeps a check mark that code and user clicks both change through setChecked.
 */
#include "toolkit/check_box.h"

namespace tk {

CheckBox::CheckBox(Control* parent, const CheckArgs& a)
    : Control(Kind::CheckBox, parent,
              Common{.name = a.name, .bounds = boundsOf(a.at),
                     .caption = a.caption, .tabOrder = a.tabOrder}),
      checked_(a.checked) {}

void CheckBox::setChecked(bool v) {
    if (v == checked_) return;
    checked_ = v;
    changed(Prop::Checked);
    // Runs last, so the handler reads the new state; setting that same value again inside it
    // returns early.
    onClick();
}

void CheckBox::userClick() { setChecked(!checked_); }  // which runs the click handler

}  // namespace tk
