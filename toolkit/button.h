#pragma once
// A push button drawn by the toolkit, with a coloured caption and a glyph.

#include <optional>
#include <string>

#include "toolkit/control.h"

namespace tk {

struct ButtonArgs {
    std::string name;
    Place at;
    std::string caption;
    std::string hint;
    bool showHint = true;
    std::optional<Color> fontColor;
    Picture glyph;
    int numGlyphs = 1;  // 2: normal and disabled side by side
    bool visible = true;
    int tabOrder = -1;
};

class BitBtn : public Control {
public:
    BitBtn(Control* parent, ButtonArgs a);
    const Picture& glyph() const { return glyph_; }
    int numGlyphs() const { return numGlyphs_; }

private:
    Picture glyph_;
    int numGlyphs_;
};

}  // namespace tk
