/*
 * Declares a control that adds only a constructor; an empty fontColor is passed on to Control as
 * it is.
 */
#pragma once
// A captioned frame around controls.

#include <optional>

#include "toolkit/control.h"

namespace tk {

struct GroupBoxArgs {
    const char* name = "";
    Place at;
    const char* caption = "";
    Color color = clParent;
    std::optional<Color> fontColor;
};

class GroupBox : public Control {
public:
    GroupBox(Control* parent, const GroupBoxArgs& a);
};

}  // namespace tk
