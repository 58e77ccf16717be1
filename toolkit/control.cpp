/*
 * Holds the state that controls share and mirrors its changes to the backend. A typical setter
 * returns on an equal value, otherwise stores first and then calls changed, so the backend reads
 * the new state. Parents hold plain pointers to their children, added by the constructor and
 * removed by the destructor. Input and visibility are judged along the whole parent chain.
 */
#include "toolkit/control.h"

#include <algorithm>
#include <utility>

#include "toolkit/backend.h"

namespace tk {

namespace {

// The parent's font is copied once, so a later setFont on the parent leaves existing children as
// they are. Underline comes from the argument alone and is never inherited.
Font inheritedFont(Control* parent, const std::optional<Color>& color,
                   const std::optional<int>& height, bool underline) {
    Font f = parent ? parent->font() : Font{};
    if (color) f.color = *color;
    if (height) f.height = *height;
    f.underline = underline;
    return f;
}

}  // namespace

std::string shownCaption(const std::string& caption) {
    std::string out;
    out.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            // A pair yields one "&" and skips its second half: "A&&B&C" becomes "A&BC". A lone "&"
            // at the end is dropped too.
            if (i + 1 < caption.size() && caption[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        out += caption[i];
    }
    return out;
}

Control::Control(Kind kind, Control* parent, Common c)
    : kind_(kind),
      parent_(parent),
      name_(c.name),
      bounds_(c.bounds),
      caption_(c.caption),
      hint_(c.hint),
      showHint_(c.showHint),
      color_(c.color),
      font_(inheritedFont(parent, c.fontColor, c.fontHeight, c.underline)),
      visible_(c.visible),
      enabled_(c.enabled),
      tabOrder_(c.tabOrder),
      cursor_(c.cursor) {
    if (parent_) {
        if (tabOrder_ < 0) {
            // Counted before this control joins the list, so it does not count itself: with two
            // tab-stop siblings present, the order becomes 2.
            tabOrder_ = int(std::count_if(parent_->children_.begin(), parent_->children_.end(),
                                          [](Control* s) { return s->tabStop(); }));
        }
        parent_->children_.push_back(this);
    }
}

Control::~Control() {
    // Derived parts are already gone here, but the Control members, peer_ and the parent link
    // included, still exist for the backend to use.
    backend::destroyed(*this);
    if (parent_) std::erase(parent_->children_, this);
}

Form& Control::form() {
    Control* c = this;
    while (c->parent_) c = c->parent_;
    // The cast needs the topmost control to be a Form, so call this only on a control inside one.
    return static_cast<Form&>(*c);
}

void Control::changed(Prop p) { backend::changed(*this, p); }

void Control::setBounds(Bounds b) {
    if (b == bounds_) return;
    bounds_ = b;
    changed(Prop::Bounds);
}

void Control::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    changed(Prop::Visible);
}

bool Control::showing() const {
    for (const Control* c = this; c; c = c->parent_) {
        if (!c->visible_) return false;
    }
    return true;
}

void Control::setEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    changed(Prop::Enabled);
}

bool Control::takesInput() const {
    for (const Control* c = this; c; c = c->parent_) {
        if (!c->visible_ || !c->enabled_) return false;
    }
    return true;
}

void Control::setFocus() {
    if (takesInput()) backend::focus(*this);
}

void Control::setCaption(std::string v) {
    if (v == caption_) return;
    caption_ = std::move(v);
    changed(Prop::Caption);
}

void Control::setHint(std::string v) {
    if (v == hint_) return;
    hint_ = std::move(v);
    changed(Prop::Hint);
}

void Control::setColor(Color c) {
    if (c == color_) return;
    color_ = c;
    changed(Prop::Background);
}

void Control::setFont(Font f) {
    if (f == font_) return;
    font_ = std::move(f);
    changed(Prop::Font);
}

void Control::setFontColor(Color c) {
    // Editing a copy lets setFont compare it with the current font, so an equal colour reports
    // nothing.
    Font f = font_;
    f.color = c;
    setFont(std::move(f));
}

void Control::click() { onClick(); }

// Most controls only run their handler; those with a state of their own
// change it first, so the handler reads what the user sees.
void Control::userClick() { onClick(); }

void Control::repaint() { backend::repaint(*this); }
void Control::update() { backend::update(*this); }
void Control::invalidate() { backend::repaint(*this); }

}  // namespace tk
