/*
 * Holds a list's lines and the index of the selected one, which setItems resets and setItemIndex
 * keeps within the lines.
 */
#pragma once
// A list of lines, one of them selected.

#include <string>
#include <vector>

#include "toolkit/control.h"

namespace tk {

struct ListBoxArgs {
    const char* name = "";
    Place at;
    int itemHeight = 13;
};

class ListBox : public Control {
public:
    ListBox(Control* parent, const ListBoxArgs& a);
    const std::vector<std::string>& items() const { return items_; }
    void setItems(std::vector<std::string> items);
    // Drops the selection too, and reports a change even if the list was already empty.
    void clear() { setItems({}); }
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int i);
    int itemHeight() const { return itemHeight_; }

private:
    friend struct input;
    std::vector<std::string> items_;
    // -1 means that no line is selected.
    int itemIndex_ = -1;
    int itemHeight_;
};

}  // namespace tk
