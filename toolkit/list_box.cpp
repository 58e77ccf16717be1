/*
 * Replaces a list's lines and moves its selection, calling changed() once the fields hold the new
 * state.
 */
#include "toolkit/list_box.h"

#include <utility>

namespace tk {

ListBox::ListBox(Control* parent, const ListBoxArgs& a)
    : Control(Kind::ListBox, parent,
              Common{.name = a.name, .bounds = boundsOf(a.at), .color = clWindow}),
      itemHeight_(a.itemHeight) {}

void ListBox::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    // The old index could lie past the new lines or on another text.
    itemIndex_ = -1;
    changed(Prop::Items);
}

void ListBox::setItemIndex(int i) {
    // With 3 lines, both 3 and -2 become -1.
    if (i < -1 || i >= int(items_.size())) i = -1;
    if (i == itemIndex_) return;
    itemIndex_ = i;
    changed(Prop::ItemIndex);
}

}  // namespace tk
