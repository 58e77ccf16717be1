/*
 * Stores the picker's value and announces Prop::DateTime only when it differs; setting it from
 * code raises no onChange here.
 */
#include "toolkit/date_time_picker.h"

#include <utility>

namespace tk {

DateTimePicker::DateTimePicker(Control* parent, DateTimePickerArgs a)
    : Control(Kind::DateTimePicker, parent,
              Common{.name = std::move(a.name), .bounds = boundsOf(a.at), .color = clWindow}),
      value_(a.value) {}

void DateTimePicker::setValue(double v) {
    if (v == value_) return;
    value_ = v;
    changed(Prop::DateTime);
}

}  // namespace tk
