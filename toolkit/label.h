/*
 * Describes a label through one argument struct, whose text, place and look go to Control, while
 * transparency is kept by the label and read back through its accessor.
 */
#pragma once
// A text painted by its parent.

#include <optional>
#include <string>

#include "toolkit/control.h"

namespace tk {

struct LabelArgs {
    std::string name;
    Place at;
    std::string caption;
    std::string hint;
    bool showHint = false;
    bool transparent = false;
    Color color = clParent;
    std::optional<Color> fontColor;
    std::optional<int> fontHeight;
    bool underline = false;
    Cursor cursor = Cursor::Default;
    bool visible = true;
};

class Label : public Control {
public:
    Label(Control* parent, LabelArgs a);
    bool transparent() const { return transparent_; }

private:
    bool transparent_;
};

}  // namespace tk
