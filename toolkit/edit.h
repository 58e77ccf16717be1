/*
 * Declares a text box whose text changes in two ways: setText from the program, and input::type,
 * which writes text_ directly and raises onChange.
 */
#pragma once
// A one-line text box.

#include <string>

#include "toolkit/control.h"

namespace tk {

struct EditArgs {
    std::string name;
    Place at;
    std::string text;
    int tabOrder = -1;
};

class Edit : public Control {
public:
    Edit(Control* parent, EditArgs a);
    const std::string& text() const { return text_; }
    void setText(std::string t);

    Event<void()> onChange;

private:
    friend struct input;
    std::string text_;
};

}  // namespace tk
