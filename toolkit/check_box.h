#pragma once
// A check box; its creation arguments serve radio buttons too.

#include "toolkit/control.h"

namespace tk {

struct CheckArgs {
    const char* name = "";
    Place at;
    const char* caption = "";
    bool checked = false;
    int tabOrder = -1;
};

class CheckBox : public Control {
public:
    CheckBox(Control* parent, const CheckArgs& a);
    bool checked() const { return checked_; }
    // A change runs the click handler, from code as from the user.
    void setChecked(bool v);

private:
    void userClick() override;
    bool checked_;
};

}  // namespace tk
