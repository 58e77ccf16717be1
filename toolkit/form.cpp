/*
 * Takes a form from registration with the application to its removal, and passes window work on to
 * the backend. close() raises onClose, then frees the owner that showOver disabled, and last hides
 * the form or, for the main form, ends the program. The size, border and alpha setters store the
 * new state before they call changed(), and return early when nothing differs.
 */
#include "toolkit/form.h"

#include <utility>

#include "toolkit/application.h"
#include "toolkit/backend.h"

namespace tk {

// The client width alone decides clientSized_. The alpha keeps its low byte, so 300 becomes 44.
Form::Form(const FormArgs& a)
    : Control(Kind::Form, nullptr,
              Common{.name = a.name,
                     .bounds = {a.left, a.top, a.width, a.height},
                     .caption = a.caption,
                     .color = a.color,
                     .visible = a.visible}),
      clientWidth_(a.clientWidth),
      clientHeight_(a.clientHeight),
      clientSized_(a.clientWidth > 0),
      border_(a.border),
      icons_(a.icons),
      alphaBlend_(a.alphaBlend),
      alpha_(a.alphaBlendValue & 0xFF),
      topmost_(a.topmost),
      independent_(a.independent) {
    setFont(a.font);
    application.registerForm(this);
}

Form::~Form() { application.unregisterForm(this); }

void Form::setClientSize(int width, int height) {
    // The clientSized_ test lets the first call through even when the numbers match, since that
    // call switches the form from outer to client size.
    if (clientSized_ && width == clientWidth_ && height == clientHeight_) return;
    clientWidth_ = width;
    clientHeight_ = height;
    clientSized_ = true;
    changed(Prop::Bounds);
}

void Form::setVisible(bool v) {
    if (v == visible()) return;
    if (v) {
        // onShow runs before the window appears, and so before activation.
        visible_ = true;
        onShow();
        changed(Prop::Visible);
        return;
    }
    Control::setVisible(false);
    // Hiding may already have made another form active; only a form that is still the active one
    // is cleared.
    if (application.activeForm() == this) application.formActivated(nullptr);
}

void Form::show() {
    setVisible(true);
    bringToFront();
}

void Form::hide() { setVisible(false); }

void Form::showOver(Form& owner) {
    owner_ = &owner;
    owner.setEnabled(false);
    show();
}

void Form::releaseOwner() {
    // The exchange empties owner_ first, so a second call, such as the one in close() after an
    // early release, does nothing.
    if (Form* owner = std::exchange(owner_, nullptr)) owner->setEnabled(true);
}

void Form::close() {
    CloseAction action = CloseAction::Hide;
    onClose(action);
    if (action == CloseAction::None) return;
    // After the handler, which may still read the owner as it was; before
    // the hide, so that the system makes the enabled owner active.
    releaseOwner();
    if (isMainForm()) {
        application.terminate();
    } else {
        hide();
    }
}

void Form::bringToFront() {
    if (visible()) backend::bringToFront(*this);
}

void Form::keepOnTop() {
    if (visible()) backend::keepOnTop(*this);
}

void Form::flash() { backend::flash(*this); }

void Form::restoreWindow() {
    // ShowWindow shows a hidden window too; the state follows what the user sees.
    Control::setVisible(true);
    backend::restoreWindow(*this);
}

void Form::centerOnMonitorOf(Form& other) { backend::centerOnMonitorOf(*this, other); }

bool Form::onScreen() { return backend::onScreen(*this); }

bool Form::active() const { return application.activeForm() == this; }
bool Form::isMainForm() const { return application.mainForm() == this; }

void Form::setBorderStyle(BorderStyle b) {
    if (b == border_) return;
    border_ = b;
    changed(Prop::Frame);
}

void Form::setAlphaBlendValue(int v) {
    v &= 0xFF;
    if (v == alpha_) return;
    alpha_ = v;
    changed(Prop::Alpha);
}

std::uintptr_t Form::handle() { return backend::handle(*this); }

}  // namespace tk
