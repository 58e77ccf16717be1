#pragma once
// The widget layer: controls that own their state and raise typed events.
// Each backend mirrors that state into what the user sees (toolkit/backend.h).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/types.h"

namespace tk {

class Form;
class PopupMenu;

enum class Kind {
    Form, Label, Button, GroupBox, ComboBox, Edit, CheckBox, RadioButton,
    TrackBar, PageControl, TabSheet, ListBox, DateTimePicker, Image,
};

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
    const std::string& name() const { return name_; }
    Control* parent() const { return parent_; }
    Form& form();
    const std::vector<Control*>& children() const { return children_; }
    bool windowed() const;  // a real child window, not painted by its parent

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
    bool tabStop() const;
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
    struct Common {
        std::string name;
        Bounds bounds;
        std::string caption;
        std::string hint;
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
    void changed(Prop p);

private:
    friend class Form;
    friend struct input;
    Kind kind_;
    Control* parent_;
    std::vector<Control*> children_;
    std::string name_;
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

// ---------------------------------------------------------------- forms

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
    std::string name;
    std::string caption;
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
};

class Form : public Control {
public:
    explicit Form(FormArgs a);
    ~Form() override;

    // Makes the form visible and active (and raises onShow, onActivate).
    void show();
    void hide();
    void setVisible(bool v) override;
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

    int clientWidth() const { return clientWidth_; }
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
};

// ---------------------------------------------------------------- controls

struct LabelArgs {
    std::string name;
    Place at;
    std::string caption;
    std::string hint;
    bool showHint = false;
    bool transparent = false;
    Color color = clParent;
    std::optional<Color> fontColor;
    std::optional<int> fontHeight;
    bool underline = false;
    Cursor cursor = Cursor::Default;
    bool visible = true;
};

class Label : public Control {
public:
    Label(Control* parent, LabelArgs a);
    bool transparent() const { return transparent_; }

private:
    bool transparent_;
};

struct ButtonArgs {
    std::string name;
    Place at;
    std::string caption;
    std::string hint;
    bool showHint = true;
    std::optional<Color> fontColor;
    Picture glyph;
    int numGlyphs = 1;  // 2: normal and disabled side by side
    bool visible = true;
    int tabOrder = -1;
};

// A push button drawn by the toolkit, with a coloured caption and a glyph.
class BitBtn : public Control {
public:
    BitBtn(Control* parent, ButtonArgs a);
    const Picture& glyph() const { return glyph_; }
    int numGlyphs() const { return numGlyphs_; }

private:
    Picture glyph_;
    int numGlyphs_;
};

struct GroupBoxArgs {
    std::string name;
    Place at;
    std::string caption;
    Color color = clParent;
    std::optional<Color> fontColor;
};

class GroupBox : public Control {
public:
    GroupBox(Control* parent, GroupBoxArgs a);
};

struct ComboBoxArgs {
    std::string name;
    Place at;
    std::string text;
    std::vector<std::string> items;
    std::optional<Color> fontColor;
    int tabOrder = -1;
};

// An editable drop-down list.
class ComboBox : public Control {
public:
    ComboBox(Control* parent, ComboBoxArgs a);

    const std::vector<std::string>& items() const { return items_; }
    void clear() { setItems({}); }
    void addItem(std::string s);
    // The whole list at once, with no item selected and no text.
    void setItems(std::vector<std::string> items);
    int itemIndex() const { return itemIndex_; }
    // Selects an item and shows its text; out of range leaves none selected.
    void setItemIndex(int i);
    const std::string& text() const { return text_; }
    void setText(std::string t);

    Event<void()> onChange;
    Event<void()> onExit;  // the focus left the box

private:
    friend struct input;
    std::vector<std::string> items_;
    int itemIndex_ = -1;
    std::string text_;
};

struct EditArgs {
    std::string name;
    Place at;
    std::string text;
    int tabOrder = -1;
};

class Edit : public Control {
public:
    Edit(Control* parent, EditArgs a);
    const std::string& text() const { return text_; }
    void setText(std::string t);

    Event<void()> onChange;

private:
    friend struct input;
    std::string text_;
};

struct CheckArgs {
    std::string name;
    Place at;
    std::string caption;
    bool checked = false;
    int tabOrder = -1;
};

class CheckBox : public Control {
public:
    CheckBox(Control* parent, CheckArgs a);
    bool checked() const { return checked_; }
    // A change runs the click handler, from code as from the user.
    void setChecked(bool v);

private:
    bool checked_;
};

// Checking one radio button clears the others of the same parent.
class RadioButton : public Control {
public:
    RadioButton(Control* parent, CheckArgs a);
    bool checked() const { return checked_; }
    void setChecked(bool v);

private:
    bool checked_;
};

struct TrackBarArgs {
    std::string name;
    Place at;
    int min = 0;
    int max = 10;
    int position = 0;
    bool ticksTop = false;
};

class TrackBar : public Control {
public:
    TrackBar(Control* parent, TrackBarArgs a);
    int min() const { return min_; }
    int max() const { return max_; }
    int position() const { return position_; }
    bool ticksTop() const { return ticksTop_; }
    // Kept within min..max; a change runs the change handler, from code as
    // from the user.
    void setPosition(int p);

    Event<void()> onChange;

private:
    int min_, max_, position_;
    bool ticksTop_;
};

class TabSheet;

struct PageControlArgs {
    std::string name;
    Place at;
};

class PageControl : public Control {
public:
    PageControl(Control* parent, PageControlArgs a);
    const std::vector<TabSheet*>& pages() const { return pages_; }
    TabSheet* activePage() const { return active_; }
    void setActivePage(TabSheet& page);

private:
    friend class TabSheet;
    std::vector<TabSheet*> pages_;
    TabSheet* active_ = nullptr;
};

struct TabSheetArgs {
    std::string name;
    std::string caption;
};

// A page of a page control; it fills the control's display area.
class TabSheet : public Control {
public:
    TabSheet(PageControl* parent, TabSheetArgs a);
    PageControl& pageControl() const;
};

struct ListBoxArgs {
    std::string name;
    Place at;
    int itemHeight = 13;
};

class ListBox : public Control {
public:
    ListBox(Control* parent, ListBoxArgs a);
    const std::vector<std::string>& items() const { return items_; }
    void setItems(std::vector<std::string> items);
    void clear() { setItems({}); }
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int i);
    int itemHeight() const { return itemHeight_; }

private:
    friend struct input;
    std::vector<std::string> items_;
    int itemIndex_ = -1;
    int itemHeight_;
};

struct DateTimePickerArgs {
    std::string name;
    Place at;
    double value = 0;
};

// A date picker holding a whole date-time value (days since 1899-12-30).
class DateTimePicker : public Control {
public:
    DateTimePicker(Control* parent, DateTimePickerArgs a);
    double value() const { return value_; }
    void setValue(double v);

    Event<void()> onChange;

private:
    friend struct input;
    double value_;
};

struct ImageArgs {
    std::string name;
    Place at;
    bool stretch = false;
    bool transparent = false;
    bool fillParent = false;  // aligned to the parent's whole client area
    Picture picture;
    std::string resource;  // or a picture resource of the program, decoded when first needed
    bool visible = true;
};

class Image : public Control {
public:
    Image(Control* parent, ImageArgs a);
    const Picture& picture() const;
    void setPicture(Picture p);
    // The picture is a resource of the program, decoded when first needed:
    // a start decodes only the pictures it shows.
    void setPictureResource(std::string name);
    bool stretch() const { return stretch_; }
    void setStretch(bool v);
    bool transparent() const { return transparent_; }
    // A transparent picture leaves out the colour of its bottom-left pixel.
    void setTransparent(bool v);
    bool fillParent() const { return fillParent_; }

private:
    mutable Picture picture_;
    mutable std::string resource_;  // not decoded yet
    bool stretch_;
    bool transparent_;
    bool fillParent_;
};

// ---------------------------------------------------------------- menus

class MenuItem;

struct PopupMenuArgs {
    std::string name;
};

class PopupMenu {
public:
    PopupMenu(Control* owner, PopupMenuArgs a);
    PopupMenu(const PopupMenu&) = delete;
    ~PopupMenu();
    const std::string& name() const { return name_; }
    Control& owner() const { return *owner_; }
    const std::vector<MenuItem*>& items() const { return items_; }
    // Shows the menu at a screen point and runs the chosen item's handler.
    void popup(int x, int y);

    Peer* peer() const { return peer_.get(); }
    void setPeer(std::unique_ptr<Peer> p) { peer_ = std::move(p); }

private:
    friend class MenuItem;
    std::string name_;
    Control* owner_;
    std::vector<MenuItem*> items_;
    std::unique_ptr<Peer> peer_;
};

struct MenuItemArgs {
    std::string name;
    std::string caption;  // "-" makes a separator
    Picture picture;
};

class MenuItem {
public:
    MenuItem(PopupMenu* menu, MenuItemArgs a);
    MenuItem(const MenuItem&) = delete;
    const std::string& name() const { return name_; }
    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);
    bool separator() const { return caption_ == "-"; }
    const Picture& picture() const { return picture_; }
    PopupMenu& menu() const { return *menu_; }
    void click() { onClick(); }

    Event<void()> onClick;

private:
    std::string name_;
    std::string caption_;
    Picture picture_;
    PopupMenu* menu_;
};

// ---------------------------------------------------------------- timers

struct TimerArgs {
    std::string name;
    unsigned interval = 1000;
    bool enabled = true;
};

// A window timer: ticks arrive as messages of the one message loop.
class Timer {
public:
    Timer(Control* owner, TimerArgs a);
    Timer(const Timer&) = delete;
    ~Timer();
    const std::string& name() const { return name_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    unsigned interval() const { return interval_; }
    void setInterval(unsigned ms);
    // Sets the interval and runs the timer, counting it from now, even when
    // nothing changed.
    void restart(unsigned ms);

    Event<void()> onTimer;

    Peer* peer() const { return peer_.get(); }
    void setPeer(std::unique_ptr<Peer> p) { peer_ = std::move(p); }

private:
    std::string name_;
    unsigned interval_;
    bool enabled_;
    std::unique_ptr<Peer> peer_;
};

// The caption as shown: "&&" becomes "&", and a single "&" (which marks the
// access key) disappears.
std::string shownCaption(const std::string& caption);

}  // namespace tk
