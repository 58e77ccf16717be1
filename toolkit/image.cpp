/*
 * Holds an image's picture and paint options and reports their changes. The two flags return early
 * when unchanged; pictures are not compared, so each set call reports.
 */
#include "toolkit/image.h"

#include <utility>

namespace tk {

// The arguments come by value so that the picture can be moved into picture_.
Image::Image(Control* parent, ImageArgs a)
    : Control(Kind::Image, parent,
              Common{.name = a.name, .bounds = boundsOf(a.at), .visible = a.visible}),
      picture_(a.resource, std::move(a.picture)),
      stretch_(a.stretch),
      transparent_(a.transparent),
      fillParent_(a.fillParent) {}

void Image::setPicture(Picture p) {
    picture_.set(std::move(p));
    changed(Prop::Picture);
}

void Image::setPictureResource(std::string_view name) {
    picture_.setResource(name);
    changed(Prop::Picture);
}

void Image::setStretch(bool v) {
    if (v == stretch_) return;
    stretch_ = v;
    changed(Prop::Picture);
}

void Image::setTransparent(bool v) {
    if (v == transparent_) return;
    transparent_ = v;
    changed(Prop::Transparent);
}

}  // namespace tk
