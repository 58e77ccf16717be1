/*
 * Declares the text box and its arguments: the program writes through setText, while input, a
 * friend, writes text_ itself and raises onChange.
 */
#pragma once
// A one-line text box.

#include <string>

#include "toolkit/control.h"

namespace tk {

struct EditArgs {
    const char* name = "";
    Place at;
    const char* text = "";
    int tabOrder = -1;
};

class Edit : public Control {
public:
    Edit(Control* parent, const EditArgs& a);
    const std::string& text() const { return text_; }
    void setText(std::string t);

    Event<void()> onChange;

private:
    friend struct input;
    std::string text_;
};

}  // namespace tk
