#pragma once
// A push button drawn by the toolkit, with a coloured caption and a glyph.

#include <optional>

#include "toolkit/control.h"

namespace tk {

struct ButtonArgs {
    const char* name = "";
    Place at;
    const char* caption = "";
    const char* hint = "";
    bool showHint = true;
    std::optional<Color> fontColor;
    const char* glyph = "";  // a picture resource, decoded when first drawn
    int numGlyphs = 1;       // 2: normal and disabled side by side
    bool visible = true;
    int tabOrder = -1;
};

class BitBtn : public Control {
public:
    BitBtn(Control* parent, const ButtonArgs& a);
    const Picture& glyph() const { return glyph_.get(); }
    int numGlyphs() const { return numGlyphs_; }

private:
    LazyPicture glyph_;
    int numGlyphs_;
};

}  // namespace tk
