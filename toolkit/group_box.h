/*
 * Declares a control that adds no state of its own: its arguments only shape the Control beneath
 * it.
 */
#pragma once
// A captioned frame around controls.

#include <optional>
#include <string>

#include "toolkit/control.h"

namespace tk {

struct GroupBoxArgs {
    std::string name;
    Place at;
    std::string caption;
    Color color = clParent;
    std::optional<Color> fontColor;
};

class GroupBox : public Control {
public:
    GroupBox(Control* parent, GroupBoxArgs a);
};

}  // namespace tk
