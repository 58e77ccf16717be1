#pragma once
// The application object: the window set, the message loop, the task-bar
// window and the error report.

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/controls.h"

namespace tk {

enum class MessageKind {
    Information,  // information icon, caption "Information", one OK button
    Plain,        // no icon, the application title as caption, one OK button
    Error,        // error icon, the application title as caption, one OK button
};

class Application {
public:
    Application();
    Application(const Application&) = delete;
    ~Application();

    void initialize();

    // Makes a form owned by the application into ref; the first form made
    // is the main form.
    template <class F>
    void createForm(F*& ref) {
        ref = &createForm<F>();
    }
    // Makes a form owned by the application from what its constructor
    // takes: a window's connections to the others are its arguments.
    template <class F, class... Args>
    F& createForm(Args&&... args) {
        auto form = std::make_unique<F>(std::forward<Args>(args)...);
        F& made = *form;
        adopt(std::move(form));
        return made;
    }
    void destroyForms();

    Form* mainForm() const { return mainForm_; }
    Form* activeForm() const { return activeForm_; }
    const std::vector<Form*>& forms() const { return formList_; }

    // The text of the task-bar button.
    const std::string& title() const { return title_; }
    void setTitle(std::string t);

    // Minimize and restore the whole application: every form and the
    // task-bar button.
    void minimize();
    void restore();
    bool iconic() const;
    // ShowWindow with the restore command on the task-bar window.
    void restoreTaskbarWindow();
    // ShowWindow with the hide command on the task-bar window.
    void hideTaskbarWindow();
    bool taskbarWindowVisible() const;

    // Dispatches the messages waiting in the queue, then returns.
    void processMessages();
    // Shows the main form and runs the message loop until it closes.
    void run();
    void terminate();
    bool terminated() const { return terminated_; }
    // Windows is ending the session: the process may be ended as soon as
    // the main form's close returns, so nothing may wait on the user.
    bool sessionEnding() const { return sessionEnding_; }

    // The error report: shows an exception's text in an error message box.
    void handleException(std::exception_ptr e);

    // Runs a handler on behalf of the message loop: an error leaving it is
    // reported, never passed on.
    template <class F>
    void guarded(F&& f) {
        try {
            f();
        } catch (...) {
            handleException(std::current_exception());
        }
    }

    // Called by the backend when the system changes which form is active.
    void formActivated(Form* f);

private:
    friend class Form;
    friend struct input;
    void adopt(std::unique_ptr<Form> f);
    void registerForm(Form* f);
    void unregisterForm(Form* f);

    std::vector<std::unique_ptr<Form>> owned_;
    std::vector<Form*> formList_;
    Form* mainForm_ = nullptr;
    Form* activeForm_ = nullptr;
    std::string title_;
    bool terminated_ = false;
    bool sessionEnding_ = false;
};

extern Application application;

// The steps of a start, for timing tools: the start calls markPhase at the
// end of each step, naming it. Nothing listens unless a tool sets phaseMark.
using PhaseMark = void (*)(const char* step);
inline PhaseMark phaseMark = nullptr;
inline void markPhase(const char* step) {
    if (phaseMark) phaseMark(step);
}

// Modal message boxes; timers keep firing while they are open. "&&" in the
// text shows as "&".
void showMessageBox(const std::string& text, MessageKind kind);
inline void showInformation(const std::string& text) { showMessageBox(text, MessageKind::Information); }
inline void showPlainMessage(const std::string& text) { showMessageBox(text, MessageKind::Plain); }

// A picture resource of the program (resources/resource_ids.h names them),
// decoded; empty when the program carries none, as in headless tests.
Picture loadResourcePicture(std::string_view name);

struct OpenDialogArgs {
    const char* filter = "";  // "label|pattern|label|pattern"
    const char* defaultExt = "";
};

// The system's open-file dialog.
class OpenDialog {
public:
    explicit OpenDialog(OpenDialogArgs a = {}) : filter_(a.filter), defaultExt_(a.defaultExt) {}
    const char* filter() const { return filter_; }
    const char* defaultExt() const { return defaultExt_; }
    const std::string& fileName() const { return fileName_; }
    void setFileName(std::string f) { fileName_ = std::move(f); }
    // True when the user confirmed a file; fileName() then holds its full path.
    bool execute();

private:
    const char* filter_;
    const char* defaultExt_;
    std::string fileName_;
};

}  // namespace tk
