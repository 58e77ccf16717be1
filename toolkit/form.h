#pragma once
// A top-level window holding controls.

#include <cstdint>
#include <string_view>

#include "toolkit/control.h"

namespace tk {

enum class BorderStyle { Sizeable, Single, ToolWindow, None };

// The caption-bar buttons. A tool window shows at most the close box.
struct BorderIcons {
    bool systemMenu = false;  // the system menu and the close box
    bool minimize = false;
    bool maximize = false;
    bool operator==(const BorderIcons&) const = default;
};

enum class CloseAction { None, Hide };

struct FormArgs {
    const char* name = "";
    const char* caption = "";
    int left = 0;
    int top = 0;
    int clientWidth = 0;  // client size; when 0, width and height are the outer size
    int clientHeight = 0;
    int width = 0;
    int height = 0;
    BorderStyle border = BorderStyle::Sizeable;
    BorderIcons icons;
    Color color = clBtnFace;
    Font font;
    bool alphaBlend = false;
    int alphaBlendValue = 255;
    bool visible = false;
    bool topmost = false;  // above every window that is not
    // Owned by no window of the program: stays on screen while the program
    // is minimized or its windows hidden.
    bool independent = false;
};

// The name of the message by which one copy of the program asks another to
// stop waiting; the answer is 1 when it was waiting.
inline constexpr const char* StopRequestMessage = "Morvane.StopWaiting";
// The window class of every form's window, by which a copy finds the others.
inline constexpr std::string_view FormWindowClass = "MorvaneForm";

class Form : public Control {
public:
    explicit Form(const FormArgs& a);
    ~Form() override;

    // Makes the form visible and active (and raises onShow, onActivate).
    void show();
    void hide();
    void setVisible(bool v) override;
    // Disables the owner, then shows the form; the owner takes input again
    // when the form closes.
    void showOver(Form& owner);
    // Enables the owner at once; the form's close leaves it alone then.
    void releaseOwner();
    // Asks the form to close: raises onClose; unless the handler says None,
    // the form is hidden, and closing the main form ends the program.
    void close();
    void bringToFront();
    // ShowWindow with the restore command: shows a hidden or minimized form.
    void restoreWindow();

    bool active() const;
    bool isMainForm() const;
    // Some part of the form, at its size on screen, lies in the work area of
    // a monitor.
    bool onScreen();
    // Places the form at the centre of the work area of the monitor that
    // holds `other`.
    void centerOnMonitorOf(Form& other);
    bool topmost() const { return topmost_; }
    bool independent() const { return independent_; }
    // Puts a visible topmost form back above every other topmost window,
    // without taking the focus from whoever has it.
    void keepOnTop();
    // Draws the user's eye: the program's task-bar entry flashes until the
    // program comes to the front.
    void flash();

    // The button that Enter clicks wherever the focus is, and the one that
    // Escape clicks; none by default.
    Control* enterButton() const { return enterButton_; }
    Control* escapeButton() const { return escapeButton_; }
    void setKeyButtons(Control* enter, Control* escape) {
        enterButton_ = enter;
        escapeButton_ = escape;
    }

    int clientWidth() const { return clientWidth_; }
    // A window whose controls follow what it shows fits its client area to them.
    void setClientSize(int width, int height);
    int clientHeight() const { return clientHeight_; }
    bool clientSized() const { return clientSized_; }
    BorderStyle borderStyle() const { return border_; }
    void setBorderStyle(BorderStyle b);
    const BorderIcons& borderIcons() const { return icons_; }

    bool alphaBlend() const { return alphaBlend_; }
    int alphaBlendValue() const { return alpha_; }
    void setAlphaBlendValue(int v);  // takes the low 8 bits, as a BYTE would

    // The window's system handle, made when first needed (0 when headless).
    std::uintptr_t handle();

    Event<void()> onActivate;
    Event<void()> onDeactivate;
    Event<void()> onShow;
    Event<void(CloseAction&)> onClose;
    Event<void(int)> onHotKey;             // WM_HOTKEY with its identifier
    Event<void(unsigned)> onPowerBroadcast;  // WM_POWERBROADCAST with its event
    Event<void()> onTimeChange;              // WM_TIMECHANGE: the system's time or zone changed
    // Another copy of the program asks this one to stop waiting
    // (StopRequestMessage); sets the flag when something was waiting.
    Event<void(bool&)> onStopRequest;

private:
    friend class Application;
    friend struct input;
    int clientWidth_;
    int clientHeight_;
    bool clientSized_;
    BorderStyle border_;
    BorderIcons icons_;
    bool alphaBlend_;
    int alpha_;
    bool topmost_;
    bool independent_;
    Control* enterButton_ = nullptr;
    Control* escapeButton_ = nullptr;
    Form* owner_ = nullptr;  // shown over it, and keeping it disabled
};

}  // namespace tk
