/*
 * Implements the widget layer: the Control base, forms, the concrete controls, menus and timers.
 * State lives in these objects; a setter usually drops a value that is already stored, saves a new
 * one and then notifies the backend, which reads it back from the object. Some setters run an
 * event handler after that, so the handler finds both sides up to date. Controls link themselves
 * into their parent's child list on construction and leave it on destruction, so a parent must
 * exist before its children and outlive them. Forms register with the global application object,
 * which knows the main and the active form.
 */
#include "toolkit/controls.h"

#include <algorithm>
#include <utility>

#include "toolkit/application.h"
#include "toolkit/backend.h"

namespace tk {

namespace {

// Starts from a copy of the parent's font, then applies the given colour and height. Underline is
// never inherited: the argument replaces the parent's setting even when it is false.
Font inheritedFont(Control* parent, const std::optional<Color>& color,
                   const std::optional<int>& height, bool underline) {
    Font f = parent ? parent->font() : Font{};
    if (color) f.color = *color;
    if (height) f.height = *height;
    f.underline = underline;
    return f;
}

Bounds boundsOf(const Place& p) { return {p.left, p.top, p.width, p.height}; }

}  // namespace

std::string shownCaption(const std::string& caption) {
    std::string out;
    out.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // A pair is consumed in one step, so "&&&File" gives "&File": the first two make one "&"
        // and the third is dropped.
        if (caption[i] == '&') {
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

// ---------------------------------------------------------------- Control

Control::Control(Kind kind, Control* parent, Common c)
    : kind_(kind),
      parent_(parent),
      name_(std::move(c.name)),
      bounds_(c.bounds),
      caption_(std::move(c.caption)),
      hint_(std::move(c.hint)),
      showHint_(c.showHint),
      color_(c.color),
      font_(inheritedFont(parent, c.fontColor, c.fontHeight, c.underline)),
      visible_(c.visible),
      enabled_(c.enabled),
      tabOrder_(c.tabOrder),
      cursor_(c.cursor) {
    if (parent_) {
        // A negative order means "next free": the number of tab stops already under this parent.
        // Labels and images do not count, so an edit created after a button and a label gets 1. An
        // order given explicitly is kept, even if a sibling has the same one.
        if (tabOrder_ < 0) {
            tabOrder_ = int(std::count_if(parent_->children_.begin(), parent_->children_.end(),
                                          [](Control* s) { return s->tabStop(); }));
        }
        // Has to follow the count above, or the control would count itself. The list holds plain
        // pointers and does not own the children.
        parent_->children_.push_back(this);
    }
}

// Runs after the derived destructors, so the backend may use the control only as a Control here.
// The parent's list is edited last, which needs a parent that is still alive.
Control::~Control() {
    backend::destroyed(*this);
    if (parent_) std::erase(parent_->children_, this);
}

// Walks up to the control without a parent and takes it for a Form; calling this on a parentless
// control of another kind would make the cast invalid.
Form& Control::form() {
    Control* c = this;
    while (c->parent_) c = c->parent_;
    return static_cast<Form&>(*c);
}

bool Control::windowed() const { return kind_ != Kind::Label && kind_ != Kind::Image; }

// Decides which controls count towards the automatic tab order in the constructor. A kind not
// listed here is no tab stop, so a new focusable kind has to be added.
bool Control::tabStop() const {
    switch (kind_) {
        case Kind::Button: case Kind::ComboBox: case Kind::Edit: case Kind::CheckBox:
        case Kind::RadioButton: case Kind::TrackBar: case Kind::PageControl:
        case Kind::ListBox: case Kind::DateTimePicker:
            return true;
        default:
            return false;
    }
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

// Checks the control itself first, then each parent: a visible button on a hidden tab sheet is not
// showing.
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

// Hidden counts as much as disabled, at any level: disabling a group box blocks the controls
// inside while their own enabled_ stays true.
bool Control::takesInput() const {
    for (const Control* c = this; c; c = c->parent_) {
        if (!c->visible_ || !c->enabled_) return false;
    }
    return true;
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

// Works on a copy so that setFont sees the old font and can skip the notification when the colour
// is the same.
void Control::setFontColor(Color c) {
    Font f = font_;
    f.color = c;
    setFont(std::move(f));
}

void Control::click() { onClick(); }

void Control::repaint() { backend::repaint(*this); }
void Control::update() { backend::update(*this); }
void Control::invalidate() { backend::repaint(*this); }

// ---------------------------------------------------------------- Form

Form::Form(FormArgs a)
    : Control(Kind::Form, nullptr,
              Common{.name = std::move(a.name),
                     .bounds = {a.left, a.top, a.width, a.height},
                     .caption = std::move(a.caption),
                     .color = a.color,
                     .visible = a.visible}),
      clientWidth_(a.clientWidth),
      clientHeight_(a.clientHeight),
      clientSized_(a.clientWidth > 0),
      border_(a.border),
      icons_(a.icons),
      alphaBlend_(a.alphaBlend),
      alpha_(a.alphaBlendValue & 0xFF) {
    // Common carries only a font's colour, height and underline, so the whole font is set here,
    // before the form's controls are created and copy it.
    setFont(a.font);
    application.registerForm(this);
}

// Unregisters while the object is still a Form; the Control destructor, which tells the backend,
// runs after this.
Form::~Form() { application.unregisterForm(this); }

void Form::setVisible(bool v) {
    if (v == visible()) return;
    if (v) {
        // onShow runs before the window appears, and so before activation.
        visible_ = true;
        // visible_ is already true, so a handler that calls show() or setVisible(true) does not
        // start onShow a second time.
        onShow();
        changed(Prop::Visible);
        return;
    }
    Control::setVisible(false);
    // Checked after the backend has handled the hiding: if another form has become active
    // meanwhile, it is left as the active one.
    if (application.activeForm() == this) application.formActivated(nullptr);
}

void Form::show() {
    setVisible(true);
    bringToFront();
}

void Form::hide() { setVisible(false); }

// The handler gets action by reference and can set it to None to keep the form open. Otherwise
// closing the main form ends the application, while any other form is only hidden and can be shown
// again.
void Form::close() {
    CloseAction action = CloseAction::Hide;
    onClose(action);
    if (action == CloseAction::None) return;
    if (isMainForm()) {
        application.terminate();
    } else {
        hide();
    }
}

void Form::bringToFront() {
    if (visible()) backend::bringToFront(*this);
}

// Calls the base setVisible by name, so onShow does not run here, unlike in show().
void Form::restoreWindow() {
    // ShowWindow shows a hidden window too; the state follows what the user sees.
    Control::setVisible(true);
    backend::restoreWindow(*this);
}

bool Form::onScreen() { return backend::onScreen(*this); }

bool Form::active() const { return application.activeForm() == this; }
bool Form::isMainForm() const { return application.mainForm() == this; }

void Form::setBorderStyle(BorderStyle b) {
    if (b == border_) return;
    border_ = b;
    changed(Prop::Frame);
}

void Form::setAlphaBlendValue(int v) {
    // Keeps the low eight bits rather than clamping: 256 becomes 0 and -1 becomes 255. Masking
    // comes before the comparison, so both are judged by the value that would be stored.
    v &= 0xFF;
    if (v == alpha_) return;
    alpha_ = v;
    changed(Prop::Alpha);
}

std::uintptr_t Form::handle() { return backend::handle(*this); }

// ---------------------------------------------------------------- controls

Label::Label(Control* parent, LabelArgs a)
    : Control(Kind::Label, parent,
              Common{.name = std::move(a.name),
                     .bounds = boundsOf(a.at),
                     .caption = std::move(a.caption),
                     .hint = std::move(a.hint),
                     .showHint = a.showHint,
                     .color = a.color,
                     .fontColor = a.fontColor,
                     .fontHeight = a.fontHeight,
                     .underline = a.underline,
                     .visible = a.visible,
                     .cursor = a.cursor}),
      transparent_(a.transparent) {}

BitBtn::BitBtn(Control* parent, ButtonArgs a)
    : Control(Kind::Button, parent,
              Common{.name = std::move(a.name),
                     .bounds = boundsOf(a.at),
                     .caption = std::move(a.caption),
                     .hint = std::move(a.hint),
                     .showHint = a.showHint,
                     .fontColor = a.fontColor,
                     .visible = a.visible,
                     .tabOrder = a.tabOrder}),
      glyph_(std::move(a.glyph)),
      numGlyphs_(a.numGlyphs) {}

// The font colour also reaches the controls created inside the box, since each copies its parent's
// font.
GroupBox::GroupBox(Control* parent, GroupBoxArgs a)
    : Control(Kind::GroupBox, parent,
              Common{.name = std::move(a.name),
                     .bounds = boundsOf(a.at),
                     .caption = std::move(a.caption),
                     .color = a.color,
                     .fontColor = a.fontColor}) {}

// The starting text is taken as given; no item is selected, even if one has the same text.
ComboBox::ComboBox(Control* parent, ComboBoxArgs a)
    : Control(Kind::ComboBox, parent,
              Common{.name = std::move(a.name),
                     .bounds = boundsOf(a.at),
                     .color = clWindow,
                     .fontColor = a.fontColor,
                     .tabOrder = a.tabOrder}),
      items_(std::move(a.items)),
      text_(std::move(a.text)) {}

void ComboBox::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    itemIndex_ = -1;
    text_.clear();
    changed(Prop::Items);
}

// Appends without touching the selection or the text, unlike setItems, which resets both.
void ComboBox::addItem(std::string s) {
    items_.push_back(std::move(s));
    changed(Prop::ItemAdded);
}

// Has no early return for an unchanged index: setText may have replaced the text since, and
// selecting the same item again has to bring its text back.
void ComboBox::setItemIndex(int i) {
    if (i < -1 || i >= int(items_.size())) i = -1;
    itemIndex_ = i;
    text_ = i >= 0 ? items_[std::size_t(i)] : std::string();
    changed(Prop::ItemIndex);
}

void ComboBox::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    changed(Prop::Text);
}

Edit::Edit(Control* parent, EditArgs a)
    : Control(Kind::Edit, parent,
              Common{.name = std::move(a.name), .bounds = boundsOf(a.at), .color = clWindow,
                     .tabOrder = a.tabOrder}),
      text_(std::move(a.text)) {}

void Edit::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    changed(Prop::Text);
}

CheckBox::CheckBox(Control* parent, CheckArgs a)
    : Control(Kind::CheckBox, parent,
              Common{.name = std::move(a.name), .bounds = boundsOf(a.at),
                     .caption = std::move(a.caption), .tabOrder = a.tabOrder}),
      checked_(a.checked) {}

void CheckBox::setChecked(bool v) {
    if (v == checked_) return;
    checked_ = v;
    changed(Prop::Checked);
    // Comes last, so the handler reads the new value; setting that same value from the handler
    // ends at the early return.
    onClick();
}

RadioButton::RadioButton(Control* parent, CheckArgs a)
    : Control(Kind::RadioButton, parent,
              Common{.name = std::move(a.name), .bounds = boundsOf(a.at),
                     .caption = std::move(a.caption), .tabOrder = a.tabOrder}),
      checked_(false) {
    // Starting from false and going through the setter lets a button created checked clear the
    // siblings created before it. Such a button needs a parent.
    setChecked(a.checked);
}

void RadioButton::setChecked(bool v) {
    if (v == checked_) return;
    checked_ = v;
    changed(Prop::Checked);
    // Clearing a button stops here, which ends the recursion: checking B calls setChecked(false)
    // on A, and A does not go on to its own siblings. Clearing the checked button by code
    // therefore leaves none checked.
    if (!v) return;
    // The group is the set of radio buttons directly under the same parent; separate groups need
    // separate parents.
    for (Control* sibling : parent()->children()) {
        if (sibling != this && sibling->kind() == Kind::RadioButton) {
            static_cast<RadioButton*>(sibling)->setChecked(false);
        }
    }
}

TrackBar::TrackBar(Control* parent, TrackBarArgs a)
    : Control(Kind::TrackBar, parent, Common{.name = std::move(a.name), .bounds = boundsOf(a.at)}),
      min_(a.min),
      max_(a.max),
      position_(std::clamp(a.position, a.min, a.max)),
      ticksTop_(a.ticksTop) {}

void TrackBar::setPosition(int p) {
    // Clamps before comparing: with a range of 0 to 10 and the position at 10, setting 15 changes
    // nothing and raises no event. The range needs min_ no greater than max_.
    p = std::clamp(p, min_, max_);
    if (p == position_) return;
    position_ = p;
    changed(Prop::Position);
    onChange();
}

PageControl::PageControl(Control* parent, PageControlArgs a)
    : Control(Kind::PageControl, parent, Common{.name = std::move(a.name), .bounds = boundsOf(a.at)}) {}

void PageControl::setActivePage(TabSheet& page) {
    if (active_ == &page) return;
    TabSheet* old = active_;
    // Set before the visibility changes, so whatever they trigger already finds the new page
    // active. The old page is hidden first, so the two are not visible together.
    active_ = &page;
    if (old) old->setVisible(false);
    page.setVisible(true);
    changed(Prop::ActivePage);
}

// Only the first sheet starts visible: pages_ is still empty while its base is built. That sheet
// also becomes the active page, without a notification. The parent must not be null.
TabSheet::TabSheet(PageControl* parent, TabSheetArgs a)
    : Control(Kind::TabSheet, parent,
              Common{.name = std::move(a.name), .caption = std::move(a.caption),
                     .visible = parent->pages_.empty()}) {
    parent->pages_.push_back(this);
    if (!parent->active_) parent->active_ = this;
}

// The cast holds because the constructor accepts only a PageControl as parent.
PageControl& TabSheet::pageControl() const { return static_cast<PageControl&>(*parent()); }

ListBox::ListBox(Control* parent, ListBoxArgs a)
    : Control(Kind::ListBox, parent,
              Common{.name = std::move(a.name), .bounds = boundsOf(a.at), .color = clWindow}),
      itemHeight_(a.itemHeight) {}

// Drops the selection with the old list and reports only Items, so the backend has to take the
// index as reset too.
void ListBox::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    itemIndex_ = -1;
    changed(Prop::Items);
}

void ListBox::setItemIndex(int i) {
    // Normalised before the comparison, so an index out of range is no change when nothing is
    // selected.
    if (i < -1 || i >= int(items_.size())) i = -1;
    if (i == itemIndex_) return;
    itemIndex_ = i;
    changed(Prop::ItemIndex);
}

DateTimePicker::DateTimePicker(Control* parent, DateTimePickerArgs a)
    : Control(Kind::DateTimePicker, parent,
              Common{.name = std::move(a.name), .bounds = boundsOf(a.at), .color = clWindow}),
      value_(a.value) {}

void DateTimePicker::setValue(double v) {
    // An exact comparison: the smallest difference counts as a change.
    if (v == value_) return;
    value_ = v;
    changed(Prop::DateTime);
}

Image::Image(Control* parent, ImageArgs a)
    : Control(Kind::Image, parent,
              Common{.name = std::move(a.name), .bounds = boundsOf(a.at), .visible = a.visible}),
      picture_(std::move(a.picture)),
      resource_(std::move(a.resource)),
      stretch_(a.stretch),
      transparent_(a.transparent),
      fillParent_(a.fillParent) {}

const Picture& Image::picture() const {
    // Loads on first use. The name is taken out of resource_ before the call, so each name is
    // tried once, even when the result is an empty picture; later calls return the stored one.
    if (!resource_.empty()) picture_ = loadResourcePicture(std::exchange(resource_, {}));
    return picture_;
}

void Image::setPicture(Picture p) {
    picture_ = std::move(p);
    // Without this, a name still waiting to be loaded would replace the new picture at the next
    // picture() call.
    resource_.clear();
    changed(Prop::Picture);
}

// Stores only the name; decoding waits until picture() is called. The old picture is released at
// once.
void Image::setPictureResource(std::string name) {
    picture_ = {};
    resource_ = std::move(name);
    changed(Prop::Picture);
}

void Image::setStretch(bool v) {
    if (v == stretch_) return;
    stretch_ = v;
    // Reported as Picture, since stretching has no kind of change of its own.
    changed(Prop::Picture);
}

void Image::setTransparent(bool v) {
    if (v == transparent_) return;
    transparent_ = v;
    changed(Prop::Transparent);
}

// ---------------------------------------------------------------- menus

PopupMenu::PopupMenu(Control* owner, PopupMenuArgs a) : name_(std::move(a.name)), owner_(owner) {}

PopupMenu::~PopupMenu() { backend::menuDestroyed(*this); }

void PopupMenu::popup(int x, int y) { backend::popup(*this, x, y); }

// Items join the menu in the order they are constructed. The menu must not be null and has to
// outlive the item's use of it.
MenuItem::MenuItem(PopupMenu* menu, MenuItemArgs a)
    : name_(std::move(a.name)), caption_(std::move(a.caption)), picture_(std::move(a.picture)), menu_(menu) {
    menu_->items_.push_back(this);
}

void MenuItem::setCaption(std::string c) {
    if (c == caption_) return;
    caption_ = std::move(c);
    // The backend is given the whole menu, not the item that changed.
    backend::menuChanged(*menu_);
}

// ---------------------------------------------------------------- timers

Timer::Timer(Control*, TimerArgs a) : name_(std::move(a.name)), interval_(a.interval), enabled_(a.enabled) {
    // Sent for a disabled timer too; the backend reads the interval and the enabled flag from the
    // object.
    backend::timerChanged(*this);
}

Timer::~Timer() { backend::timerDestroyed(*this); }

void Timer::setEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    backend::timerChanged(*this);
}

void Timer::setInterval(unsigned ms) {
    if (ms == interval_) return;
    interval_ = ms;
    backend::timerChanged(*this);
}

// Skips the comparisons of the other setters on purpose: a timer already running with the same
// interval is still reported, where setInterval and setEnabled would stay silent.
void Timer::restart(unsigned ms) {
    interval_ = ms;
    enabled_ = true;
    backend::timerChanged(*this);
}

}  // namespace tk
