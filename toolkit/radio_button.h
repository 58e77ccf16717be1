#pragma once
// Checking one radio button clears the others of the same parent.

#include "toolkit/check_box.h"

namespace tk {

class RadioButton : public Control {
public:
    RadioButton(Control* parent, const CheckArgs& a);
    bool checked() const { return checked_; }
    void setChecked(bool v);

private:
    void userClick() override;
    bool checked_;
};

}  // namespace tk
