/*
 * Stores the picker's date-time and reports a new one through changed(); setting the value already
 * held does nothing.
 */
#include "toolkit/date_time_picker.h"

namespace tk {

DateTimePicker::DateTimePicker(Control* parent, const DateTimePickerArgs& a)
    : Control(Kind::DateTimePicker, parent,
              Common{.name = a.name, .bounds = boundsOf(a.at), .color = clWindow}),
      value_(a.value) {}

void DateTimePicker::setValue(double v) {
    if (v == value_) return;
    value_ = v;
    changed(Prop::DateTime);
}

}  // namespace tk
