#include "toolkit/button.h"

#include <utility>

namespace tk {

BitBtn::BitBtn(Control* parent, ButtonArgs a)
    : Control(Kind::Button, parent,
              Common{.name = a.name,
                     .bounds = boundsOf(a.at),
                     .caption = a.caption,
                     .hint = a.hint,
                     .showHint = a.showHint,
                     .fontColor = a.fontColor,
                     .visible = a.visible,
                     .tabOrder = a.tabOrder}),
      glyph_(std::move(a.glyph)),
      numGlyphs_(a.numGlyphs) {}

}  // namespace tk
