#pragma once
// A date picker holding a whole date-time value (days since 1899-12-30).

#include <string>

#include "toolkit/control.h"

namespace tk {

struct DateTimePickerArgs {
    std::string name;
    Place at;
    double value = 0;
};

class DateTimePicker : public Control {
public:
    DateTimePicker(Control* parent, DateTimePickerArgs a);
    double value() const { return value_; }
    void setValue(double v);

    Event<void()> onChange;

private:
    friend struct input;
    double value_;
};

}  // namespace tk
