#pragma once
// An editable drop-down list.

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/control.h"

namespace tk {

struct ComboBoxArgs {
    const char* name = "";
    Place at;
    const char* text = "";
    std::initializer_list<const char*> items;
    std::optional<Color> fontColor;
    int tabOrder = -1;
};

class ComboBox : public Control {
public:
    ComboBox(Control* parent, const ComboBoxArgs& a);

    const std::vector<std::string>& items() const { return items_; }
    void clear() { setItems({}); }
    void addItem(std::string s);
    // The whole list at once, with no item selected and no text.
    void setItems(std::vector<std::string> items);
    int itemIndex() const { return itemIndex_; }
    // Selects an item and shows its text; out of range leaves none selected.
    void setItemIndex(int i);
    const std::string& text() const { return text_; }
    void setText(std::string t);
    // Opens the list under the box.
    void dropDown();

    Event<void()> onChange;
    Event<void()> onExit;  // the focus left the box

private:
    friend struct input;
    std::vector<std::string> items_;
    int itemIndex_ = -1;
    std::string text_;
};

}  // namespace tk
