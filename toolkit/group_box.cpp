/*
 * Hands its arguments to Control and keeps no state of its own; caption, bounds and colours go
 * there.
 */
#include "toolkit/group_box.h"

namespace tk {

GroupBox::GroupBox(Control* parent, const GroupBoxArgs& a)
    : Control(Kind::GroupBox, parent,
              Common{.name = a.name,
                     .bounds = boundsOf(a.at),
                     .caption = a.caption,
                     .color = a.color,
                     .fontColor = a.fontColor}) {}

}  // namespace tk
