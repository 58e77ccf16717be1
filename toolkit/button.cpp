/*
 * Turns the creation arguments into shared control state and hands over the glyph as a resource
 * name, so no picture is decoded until glyph() is first called.
 */
#include "toolkit/button.h"

namespace tk {

BitBtn::BitBtn(Control* parent, const ButtonArgs& a)
    : Control(Kind::Button, parent,
              Common{.name = a.name,
                     .bounds = boundsOf(a.at),
                     .caption = a.caption,
                     .hint = a.hint,
                     .showHint = a.showHint,
                     .fontColor = a.fontColor,
                     .visible = a.visible,
                     .tabOrder = a.tabOrder}),
      glyph_(a.glyph),
      numGlyphs_(a.numGlyphs) {}

}  // namespace tk
