#pragma once
// A text painted by its parent.

#include <optional>

#include "toolkit/control.h"

namespace tk {

struct LabelArgs {
    const char* name = "";
    Place at;
    const char* caption = "";
    const char* hint = "";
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
    Label(Control* parent, const LabelArgs& a);
    bool transparent() const { return transparent_; }
    // The caption's width as it is drawn, in the layout's units.
    int textWidth();

private:
    bool transparent_;
};

}  // namespace tk
