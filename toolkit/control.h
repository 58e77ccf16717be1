#pragma once
// The base of every control: it owns its state and raises typed events; each
// backend mirrors that state into what the user sees (toolkit/backend.h).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/kind.h"
#include "toolkit/types.h"

namespace tk {

class Form;
class PopupMenu;

// What changed in a control's state; the backend mirrors it.
enum class Prop {
    Bounds, Visible, Enabled, Caption, Hint, Background, Font, Items, ItemAdded, ItemIndex, Text,
    Checked, Position, Picture, Alpha, ActivePage, DateTime, Frame, Transparent,
};

// Backend data of one control; each backend derives its own.
struct Peer {
    virtual ~Peer() = default;
};

// Placement and look shared by every control's creation arguments.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;   // 0 for a label: as wide as its text
    int height = 0;
};

class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    Kind kind() const { return kind_; }
    std::string_view name() const { return name_; }
    Control* parent() const { return parent_; }
    Form& form();
    const std::vector<Control*>& children() const { return children_; }
    bool windowed() const { return traitsOf(kind_).windowed; }  // a real child window, not painted by its parent

    const Bounds& bounds() const { return bounds_; }
    void setBounds(Bounds b);
    int left() const { return bounds_.left; }
    int top() const { return bounds_.top; }
    int width() const { return bounds_.width; }
    int height() const { return bounds_.height; }
    void setLeft(int v) { setBounds({v, bounds_.top, bounds_.width, bounds_.height}); }
    void setTop(int v) { setBounds({bounds_.left, v, bounds_.width, bounds_.height}); }

    bool visible() const { return visible_; }
    virtual void setVisible(bool v);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool showing() const;  // visible, and so is every parent

    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    // Enabled along the whole parent chain, the form included.
    bool takesInput() const;
    // Moves the keyboard focus here, when the control takes input.
    void setFocus();

    const std::string& caption() const { return caption_; }
    void setCaption(std::string v);
    const std::string& hint() const { return hint_; }
    void setHint(std::string v);
    bool showHint() const { return showHint_; }

    Color color() const { return color_; }
    void setColor(Color c);
    const Font& font() const { return font_; }
    void setFont(Font f);
    void setFontColor(Color c);

    int tabOrder() const { return tabOrder_; }
    bool tabStop() const { return traitsOf(kind_).tabStop; }
    Cursor cursor() const { return cursor_; }
    PopupMenu* popupMenu() const { return popupMenu_; }
    void setPopupMenu(PopupMenu* m) { popupMenu_ = m; }

    Event<void()> onClick;
    // Clicks the control from code: runs its click handler; errors go to the
    // caller, as with any call.
    virtual void click();

    void repaint();  // invalidate and paint at once
    void update();   // paint what is pending at once
    void refresh() { repaint(); }
    void invalidate();

    Peer* peer() const { return peer_.get(); }
    void setPeer(std::unique_ptr<Peer> p) { peer_ = std::move(p); }

protected:
    // Texts arrive as literals of the window's layout: a control copies the
    // caption and hint, which change, and keeps a pointer to its name.
    struct Common {
        const char* name = "";
        Bounds bounds;
        const char* caption = "";
        const char* hint = "";
        bool showHint = false;
        Color color = clParent;
        std::optional<Color> fontColor;
        std::optional<int> fontHeight;
        bool underline = false;
        bool visible = true;
        bool enabled = true;
        int tabOrder = -1;  // -1: in creation order
        Cursor cursor = Cursor::Default;
    };
    Control(Kind kind, Control* parent, Common c);
    static Bounds boundsOf(const Place& p) { return {p.left, p.top, p.width, p.height}; }
    void changed(Prop p);

private:
    friend class Form;
    friend struct input;
    // What a click of the user does (tk::input).
    virtual void userClick();

    Kind kind_;
    Control* parent_;
    std::vector<Control*> children_;
    const char* name_;
    Bounds bounds_;
    std::string caption_;
    std::string hint_;
    bool showHint_;
    Color color_;
    Font font_;
    bool visible_;
    bool enabled_;
    int tabOrder_;
    Cursor cursor_;
    PopupMenu* popupMenu_ = nullptr;
    std::unique_ptr<Peer> peer_;
};

// The caption as shown: "&&" becomes "&", and a single "&" (which marks the
// access key) disappears.
std::string shownCaption(const std::string& caption);

}  // namespace tk
