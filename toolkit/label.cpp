/*
 * Hands nearly all of a label's arguments to the Control base and keeps only the transparency
 * flag; measuring the caption is left to the backend.
 */
#include "toolkit/label.h"

#include "toolkit/backend.h"

namespace tk {

Label::Label(Control* parent, const LabelArgs& a)
    : Control(Kind::Label, parent,
              Common{.name = a.name,
                     .bounds = boundsOf(a.at),
                     .caption = a.caption,
                     .hint = a.hint,
                     .showHint = a.showHint,
                     .color = a.color,
                     .fontColor = a.fontColor,
                     .fontHeight = a.fontHeight,
                     .underline = a.underline,
                     .visible = a.visible,
                     .cursor = a.cursor}),
      transparent_(a.transparent) {}

// Asked afresh on each call: no width is kept here that a new caption could make stale.
int Label::textWidth() { return backend::textWidth(*this); }

}  // namespace tk
