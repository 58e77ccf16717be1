/*
 * Hands the box's name, place, caption and colours to Control, an unset font colour included;
 * nothing is kept here.
 */
#include "toolkit/group_box.h"

#include <utility>

namespace tk {

GroupBox::GroupBox(Control* parent, GroupBoxArgs a)
    : Control(Kind::GroupBox, parent,
              Common{.name = std::move(a.name),
                     .bounds = boundsOf(a.at),
                     .caption = std::move(a.caption),
                     .color = a.color,
                     .fontColor = a.fontColor}) {}

}  // namespace tk
