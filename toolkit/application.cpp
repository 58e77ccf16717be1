#include "toolkit/application.h"

#include <algorithm>
#include <stdexcept>

#include "toolkit/backend.h"
#include "toolkit/picture.h"

namespace tk {

Application application;

Application::Application() = default;

Application::~Application() { destroyForms(); }

void Application::initialize() {
    terminated_ = false;
    sessionEnding_ = false;
}

void Application::adopt(std::unique_ptr<Form> f) {
    if (!mainForm_) mainForm_ = f.get();
    owned_.push_back(std::move(f));
}

void Application::destroyForms() {
    // Later forms may refer to earlier ones; free them in reverse order.
    while (!owned_.empty()) owned_.pop_back();
    mainForm_ = nullptr;
    activeForm_ = nullptr;
}

void Application::registerForm(Form* f) { formList_.push_back(f); }

void Application::unregisterForm(Form* f) {
    std::erase(formList_, f);
    if (activeForm_ == f) activeForm_ = nullptr;
    if (mainForm_ == f) mainForm_ = nullptr;
}

void Application::setTitle(std::string t) {
    if (t == title_) return;
    title_ = std::move(t);
    backend::titleChanged(title_);
}

void Application::minimize() { backend::minimize(); }
void Application::restore() { backend::restore(); }
bool Application::iconic() const { return backend::iconic(); }
void Application::restoreTaskbarWindow() { backend::restoreTaskbarWindow(); }
void Application::hideTaskbarWindow() { backend::hideTaskbarWindow(); }
bool Application::taskbarWindowVisible() const { return backend::taskbarWindowVisible(); }

void Application::processMessages() { backend::processMessages(); }

void Application::run() {
    terminated_ = false;
    if (mainForm_ && mainForm_->visible()) {
        // Shown by the loop itself: the design visibility is already set, so
        // raise onShow and activation as a first show would. Nothing brings
        // it to the front afterwards: its activation may have opened a window
        // that must stay in front of it. A main form that cannot be shown
        // leaves the program nothing to run: the error report says why, and
        // the loop never starts.
        try {
            mainForm_->onShow();
            markPhase("main form: show handler");
            backend::changed(*mainForm_, Prop::Visible);
        } catch (...) {
            handleException(std::current_exception());
            return;
        }
    }
    backend::run();
}

void Application::terminate() {
    terminated_ = true;
    backend::terminate();
}

void Application::formActivated(Form* f) {
    if (f == activeForm_) return;
    Form* old = activeForm_;
    activeForm_ = f;
    if (old) old->onDeactivate();
    if (f) f->onActivate();
}

void Application::handleException(std::exception_ptr e) {
    std::string text;
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        text = ex.what();
    } catch (...) {
        text = "Unknown error";
    }
    // While the session ends a box would hold it up, and nobody is there to read it.
    if (sessionEnding_) return;
    // A failure of the report itself must not escape a window procedure.
    try {
        showMessageBox(text, MessageKind::Error);
    } catch (...) {
    }
}

void showMessageBox(const std::string& text, MessageKind kind) {
    std::string caption = kind == MessageKind::Information ? "Information" : application.title();
    backend::messageBox(shownCaption(text), caption, kind);
}

Picture loadResourcePicture(std::string_view name) { return decodePicture(backend::resourceData(name)); }

const Picture& LazyPicture::get() const {
    if (!resource_.empty()) picture_ = loadResourcePicture(std::exchange(resource_, {}));
    return picture_;
}

bool OpenDialog::execute() { return backend::openDialog(*this); }

}  // namespace tk
