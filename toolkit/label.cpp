/*
 * Builds a label by moving its arguments into the common control state under Kind::Label. The
 * transparent flag alone stays in the label itself and has no setter, so it is fixed at
 * construction.
 */
#include "toolkit/label.h"

#include <utility>

namespace tk {

Label::Label(Control* parent, LabelArgs a)
    : Control(Kind::Label, parent,
              Common{.name = std::move(a.name),
                     .bounds = boundsOf(a.at),
                     .caption = std::move(a.caption),
                     .hint = std::move(a.hint),
                     .showHint = a.showHint,
                     .color = a.color,
                     .fontColor = a.fontColor,
                     .fontHeight = a.fontHeight,
                     .underline = a.underline,
                     .visible = a.visible,
                     .cursor = a.cursor}),
      transparent_(a.transparent) {}

}  // namespace tk
