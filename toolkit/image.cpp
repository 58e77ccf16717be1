#include "toolkit/image.h"

#include <utility>

#include "toolkit/application.h"

namespace tk {

Image::Image(Control* parent, ImageArgs a)
    : Control(Kind::Image, parent,
              Common{.name = a.name, .bounds = boundsOf(a.at), .visible = a.visible}),
      picture_(std::move(a.picture)),
      resource_(a.resource),
      stretch_(a.stretch),
      transparent_(a.transparent),
      fillParent_(a.fillParent) {}

const Picture& Image::picture() const {
    if (!resource_.empty()) picture_ = loadResourcePicture(std::exchange(resource_, {}));
    return picture_;
}

void Image::setPicture(Picture p) {
    picture_ = std::move(p);
    resource_ = {};
    changed(Prop::Picture);
}

void Image::setPictureResource(std::string_view name) {
    picture_ = {};
    resource_ = name;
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
