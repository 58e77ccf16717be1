#pragma once
// A date picker holding a whole date-time value (days since 1899-12-30).

#include "toolkit/control.h"

namespace tk {

struct DateTimePickerArgs {
    const char* name = "";
    Place at;
    double value = 0;
};

class DateTimePicker : public Control {
public:
    DateTimePicker(Control* parent, const DateTimePickerArgs& a);
    double value() const { return value_; }
    void setValue(double v);

    Event<void()> onChange;

private:
    friend struct input;
    double value_;
};

}  // namespace tk
