/*
 * Keeps the list, the selected index and the edit text in step and reports changes to the backend.
 * None of these setters calls onChange itself.
 */
#include "toolkit/combo_box.h"

#include <utility>

#include "toolkit/backend.h"

namespace tk {

ComboBox::ComboBox(Control* parent, const ComboBoxArgs& a)
    : Control(Kind::ComboBox, parent,
              Common{.name = a.name,
                     .bounds = boundsOf(a.at),
                     .color = clWindow,
                     .fontColor = a.fontColor,
                     .tabOrder = a.tabOrder}),
      items_(a.items.begin(), a.items.end()),
      text_(a.text) {}

void ComboBox::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    itemIndex_ = -1;
    text_.clear();
    changed(Prop::Items);
}

void ComboBox::addItem(std::string s) {
    items_.push_back(std::move(s));
    changed(Prop::ItemAdded);
}

void ComboBox::setItemIndex(int i) {
    // With three items, 3 or -2 becomes -1, which also empties the text.
    if (i < -1 || i >= int(items_.size())) i = -1;
    itemIndex_ = i;
    text_ = i >= 0 ? items_[std::size_t(i)] : std::string();
    // Sent even for an unchanged index, because setText can alter the text while itemIndex_ stays
    // as it was.
    changed(Prop::ItemIndex);
}

void ComboBox::dropDown() {
    if (takesInput()) backend::dropDown(*this);
}

void ComboBox::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    changed(Prop::Text);
}

}  // namespace tk
