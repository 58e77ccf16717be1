#pragma once
// A picture painted by its parent.

#include <string_view>

#include "toolkit/control.h"

namespace tk {

struct ImageArgs {
    const char* name = "";
    Place at;
    bool stretch = false;
    bool transparent = false;
    bool fillParent = false;  // aligned to the parent's whole client area
    Picture picture;
    const char* resource = "";  // or a picture resource of the program, decoded when first needed
    bool visible = true;
};

class Image : public Control {
public:
    Image(Control* parent, ImageArgs a);
    const Picture& picture() const { return picture_.get(); }
    void setPicture(Picture p);
    // The picture is a resource of the program, decoded when first needed
    // (tk::LazyPicture).
    void setPictureResource(std::string_view name);
    bool stretch() const { return stretch_; }
    void setStretch(bool v);
    bool transparent() const { return transparent_; }
    // A transparent picture leaves out the colour of its bottom-left pixel.
    void setTransparent(bool v);
    bool fillParent() const { return fillParent_; }

private:
    LazyPicture picture_;
    bool stretch_;
    bool transparent_;
    bool fillParent_;
};

}  // namespace tk
