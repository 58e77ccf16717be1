#pragma once
// A check box; its creation arguments serve radio buttons too.

#include <string>

#include "toolkit/control.h"

namespace tk {

struct CheckArgs {
    std::string name;
    Place at;
    std::string caption;
    bool checked = false;
    int tabOrder = -1;
};

class CheckBox : public Control {
public:
    CheckBox(Control* parent, CheckArgs a);
    bool checked() const { return checked_; }
    // A change runs the click handler, from code as from the user.
    void setChecked(bool v);

private:
    void userClick() override;
    bool checked_;
};

}  // namespace tk
