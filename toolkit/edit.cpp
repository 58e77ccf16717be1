/*
 * Keeps the text of the box; setText takes its own copy, moves it into place and reports only a
 * real difference.
 */
#include "toolkit/edit.h"

#include <utility>

namespace tk {

Edit::Edit(Control* parent, const EditArgs& a)
    : Control(Kind::Edit, parent,
              Common{.name = a.name, .bounds = boundsOf(a.at), .color = clWindow,
                     .tabOrder = a.tabOrder}),
      text_(a.text) {}

void Edit::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    changed(Prop::Text);
}

}  // namespace tk
