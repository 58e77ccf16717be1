#include "toolkit/radio_button.h"

namespace tk {

RadioButton::RadioButton(Control* parent, const CheckArgs& a)
    : Control(Kind::RadioButton, parent,
              Common{.name = a.name, .bounds = boundsOf(a.at),
                     .caption = a.caption, .tabOrder = a.tabOrder}),
      checked_(false) {
    setChecked(a.checked);
}

void RadioButton::setChecked(bool v) {
    if (v == checked_) return;
    checked_ = v;
    changed(Prop::Checked);
    if (!v) return;
    // The program is built without run-time type information: the kind
    // tells a radio button among the siblings.
    for (Control* sibling : parent()->children()) {
        if (sibling != this && sibling->kind() == Kind::RadioButton) {
            static_cast<RadioButton*>(sibling)->setChecked(false);
        }
    }
}

// Setting it from code runs no handler; the user's click runs it, even on a
// button already checked.
void RadioButton::userClick() {
    setChecked(true);
    onClick();
}

}  // namespace tk
