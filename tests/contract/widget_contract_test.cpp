// The widget layer's rules, checked against whichever backend is linked.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "contract/driver.h"

namespace {

// The form that the tests in this file act on, with its controls public so that a test can reach
// them by name. Members are built in declaration order after the Form base, and a child takes its
// parent's address, so a parent has to stand above its children: GroupA before A1, Pages before
// Page1, and Page2 before OnPage2.
class Sample : public tk::Form {
public:
    Sample()
        : Form({.name = "Sample", .caption = "Contract sample", .left = 40, .top = 40, .clientWidth = 420,
                .clientHeight = 320, .border = tk::BorderStyle::ToolWindow, .icons = {.systemMenu = true}}) {
        // Three items make indexes 1 and 2 valid, which the list box rows further down select.
        List.setItems({"cmd.exe", "notepad.exe", "winlogon.exe"});
    }

    // The doubled ampersand is the escape for a literal one; DoubledAmpersandShowsAsOne compares
    // this caption with its shown form.
    tk::BitBtn Button{this, {.name = "Button", .at = {8, 8, 120, 24}, .caption = "Activate && Hibernate now"}};
    tk::CheckBox Check{this, {.name = "Check", .at = {8, 40, 120, 17}, .caption = "Check"}};
    // Starting at the top of the range makes a move to 180 a real change, and a request for 900
    // ends up back at 255.
    tk::TrackBar Track{this, {.name = "Track", .at = {8, 64, 133, 28}, .min = 100, .max = 255, .position = 255}};
    tk::Edit Text{this, {.name = "Text", .at = {8, 100, 120, 21}, .text = "start"}};
    // The items are distinct two-character texts, so a test can type one of them ("01") and tell
    // typed text from a selected item by the index.
    tk::ComboBox Combo{this, {.name = "Combo", .at = {8, 132, 80, 21}, .text = "00", .items = {"00", "01", "02"}}};
    tk::Label Link{this, {.name = "Link", .at = {100, 136}, .caption = "www", .underline = true}};
    tk::GroupBox GroupA{this, {.name = "GroupA", .at = {150, 8, 140, 80}, .caption = "A"}};
    // The parent is the group box, not the form, and that sets the scope of exclusion. A1 and B1
    // can both start checked because they have different parents.
    tk::RadioButton A1{&GroupA, {.name = "A1", .at = {8, 16, 100, 17}, .caption = "A1", .checked = true}};
    tk::RadioButton A2{&GroupA, {.name = "A2", .at = {8, 40, 100, 17}, .caption = "A2"}};
    tk::GroupBox GroupB{this, {.name = "GroupB", .at = {150, 96, 140, 80}, .caption = "B"}};
    tk::RadioButton B1{&GroupB, {.name = "B1", .at = {8, 16, 100, 17}, .caption = "B1", .checked = true}};
    tk::RadioButton B2{&GroupB, {.name = "B2", .at = {8, 40, 100, 17}, .caption = "B2"}};
    tk::ListBox List{this, {.name = "List", .at = {300, 8, 110, 60}}};
    tk::PageControl Pages{this, {.name = "Pages", .at = {8, 184, 300, 120}}};
    tk::TabSheet Page1{&Pages, {.name = "Page1", .caption = "General"}};
    tk::TabSheet Page2{&Pages, {.name = "Page2", .caption = "Tools"}};
    // Sits on the second page, so whether it can be seen or clicked depends on the active page as
    // well as on its own state.
    tk::CheckBox OnPage2{&Page2, {.name = "OnPage2", .at = {8, 8, 120, 17}, .caption = "Hide*"}};
    // Off at the start, so tests that don't use the timer get no ticks. A test that turns it on
    // must turn it off again before the locals its handler captured go away.
    tk::Timer Tick{this, {.name = "Tick", .interval = 20, .enabled = false}};
};

// Shown over the sample; notes how its owner stood when it was hidden.
class Dialog : public tk::Form {
public:
    explicit Dialog(tk::Form& owner)
        : Form({.name = "Dialog", .caption = "Contract dialog", .left = 400, .top = 40, .clientWidth = 200,
                .clientHeight = 100, .border = tk::BorderStyle::ToolWindow, .icons = {.systemMenu = true}}),
          owner_(owner) {}

    // Reads the owner before the base class hides the form, since afterwards the order of "enable
    // owner" and "hide dialog" could no longer be told. The test on visible() limits the record to
    // a real change from shown to hidden, so a repeated hide doesn't overwrite it.
    void setVisible(bool v) override {
        if (!v && visible()) ownerEnabledAtHide = owner_.enabled();
        Form::setVisible(v);
    }

    // Empty until the first hide, which keeps "never hidden" apart from "hidden while the owner
    // was disabled".
    std::optional<bool> ownerEnabledAtHide;

private:
    // Held by reference, so the owner must outlive the dialog. The tests meet this by making the
    // dialog a local and passing the fixture's form.
    tk::Form& owner_;
};

// GoogleTest builds a new fixture for each test, so handlers, texts and selections set on the form
// don't reach the next one. tk::application is shared by the whole program, so a test that changes
// it has to put it back.
class WidgetContract : public ::testing::Test {
protected:
    void SetUp() override {
        // Starts the recording of message boxes before the form appears, so that a box raised
        // while it is being shown is recorded and answered too.
        drv::begin();
        drv::showForm(form);
    }
    // Runs even when an ASSERT has left the test body early, so a failed test doesn't leave its
    // form on the screen for the next.
    void TearDown() override { drv::hideForm(form); }
    // Outlives the test body. Handlers that capture a test's locals by reference stay in its
    // slots, so they must have no reason to run once the body has returned.
    Sample form;
};

constexpr int kLimitMs = 5000;  // for a state that follows an input

// ---------------------------------------------------------------- values from code

TEST_F(WidgetContract, CheckBoxAndTrackBarSetFromCodeRunTheirHandlers) {
    int clicks = 0, changes = 0;
    form.Check.onClick = [&] { ++clicks; };
    form.Track.onChange = [&] { ++changes; };

    form.Check.setChecked(true);
    form.Check.setChecked(true);  // no change, no handler
    form.Track.setPosition(180);
    form.Track.setPosition(900);  // kept within the range
    form.Track.setPosition(255);  // where it is already
    // Gives notifications still in the queue their chance to run, so a late extra call would show
    // in the counts below.
    drv::pump();

    // One click for the first setChecked. Two changes: 255 to 180, then 180 to 255 when 900 is cut
    // to the maximum; the last call finds 255 already there and adds none.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(form.Track.position(), 255);
    EXPECT_EQ(drv::shownValue(form.Check), 1);
    EXPECT_EQ(drv::shownValue(form.Track), 255);
}

// One value set from code and what must be read back. The control is returned as the base type, so
// a single loop can check edits, combo boxes and lists alike.
struct CodeCase {
    const char* what;
    std::function<void(Sample&)> set;
    std::function<tk::Control&(Sample&)> control;
    // The rows use -1 for the edit, which has no index, and for a combo box with no item selected.
    int value;                        // what shownValue reads afterwards
    std::optional<std::string> text;  // what shownText reads afterwards (a list box shows no text of its own)
};

// The combo rows trace one state: text "42" matches no item (-1), index 2 gives "02", a new list
// clears both text and index, index 4 is valid in the new list of five and gives "50", and index 7
// lies past its end and clears the selection again.
TEST_F(WidgetContract, OtherValuesSetFromCodeFireNothingAndShowAtOnce) {
    // Not reset between rows, so once a row fires a handler the rows after it fail too; the first
    // row reported is the one to look at.
    int fired = 0;
    // The slots get copies of this lambda, but the copies share the one counter through the
    // reference.
    auto count = [&] { ++fired; };
    form.Text.onChange = count;
    form.Combo.onChange = count;
    form.Combo.onExit = count;
    form.List.onClick = count;
    form.Pages.onClick = count;
    // Rows run in order on the one form: the combo box's rows build on each other.
    const CodeCase cases[] = {
        {"edit text", [](Sample& f) { f.Text.setText("from code"); }, [](Sample& f) -> tk::Control& { return f.Text; },
         -1, "from code"},
        {"combo text", [](Sample& f) { f.Combo.setText("42"); }, [](Sample& f) -> tk::Control& { return f.Combo; },
         -1, "42"},
        {"combo item", [](Sample& f) { f.Combo.setItemIndex(2); }, [](Sample& f) -> tk::Control& { return f.Combo; },
         2, "02"},
        {"combo list", [](Sample& f) { f.Combo.setItems({"10", "20", "30", "40", "50"}); },
         [](Sample& f) -> tk::Control& { return f.Combo; }, -1, ""},
        {"combo item of the new list", [](Sample& f) { f.Combo.setItemIndex(4); },
         [](Sample& f) -> tk::Control& { return f.Combo; }, 4, "50"},
        {"combo item out of range", [](Sample& f) { f.Combo.setItemIndex(7); },
         [](Sample& f) -> tk::Control& { return f.Combo; }, -1, ""},
        {"list item", [](Sample& f) { f.List.setItemIndex(1); }, [](Sample& f) -> tk::Control& { return f.List; },
         1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.set(form);
        drv::pump();
        EXPECT_EQ(fired, 0);
        EXPECT_EQ(drv::shownValue(c.control(form)), c.value);
        // The list box row carries no text, and reading an empty optional would be undefined.
        if (c.text) {
            EXPECT_EQ(drv::shownText(c.control(form)), *c.text);
        }
    }
}

TEST_F(WidgetContract, RadioButtonsExcludeEachOtherWithinTheirParentOnly) {
    int clicks = 0;
    // All four buttons share the counter, so a click that also ran the handler of the button being
    // unchecked would give 2 instead of 1.
    for (auto* r : {&form.A1, &form.A2, &form.B1, &form.B2}) r->onClick = [&] { ++clicks; };
    drv::click(form.A2);
    EXPECT_TRUE(form.A2.checked());
    EXPECT_FALSE(form.A1.checked());
    EXPECT_TRUE(form.B1.checked());
    EXPECT_EQ(clicks, 1);

    form.B2.setChecked(true);  // from code: no handler
    drv::pump();
    EXPECT_FALSE(form.B1.checked());
    EXPECT_TRUE(form.A2.checked());
    EXPECT_EQ(clicks, 1);
    // The checks above read the objects; these two make sure that the displayed buttons followed
    // the change made from code.
    EXPECT_EQ(drv::shownValue(form.B1), 0);
    EXPECT_EQ(drv::shownValue(form.B2), 1);
}

// Covers both ways a caption arrives: the button's is given at construction, the check box's is
// replaced while the form is on screen.
TEST_F(WidgetContract, DoubledAmpersandShowsAsOne) {
    EXPECT_EQ(drv::shownText(form.Button), "Activate & Hibernate now");
    form.Check.setCaption("Salt && pepper");
    drv::pump();
    EXPECT_EQ(drv::shownText(form.Check), "Salt & pepper");
}

// ---------------------------------------------------------------- what the user does

// One kind of input: the handler it runs, the input, and the control's state
// read from the object and as shown.
struct InputCase {
    const char* what;
    std::function<tk::Event<void()>&(Sample&)> slot;
    std::function<void(Sample&)> act;
    std::function<std::string(Sample&)> state;
    std::function<std::string(Sample&)> shown;
    std::string wanted;
};

// Joins text and index so that one comparison covers both: "02|2" is a selected item, "01|-1" the
// same kind of text with nothing selected.
std::string numbered(const std::string& text, int value) { return text + "|" + std::to_string(value); }

TEST_F(WidgetContract, UserInputReachesTheStateBeforeAnyHandlerRuns) {
    const InputCase cases[] = {
        {"check box", [](Sample& f) -> auto& { return f.Check.onClick; }, [](Sample& f) { drv::click(f.Check); },
         [](Sample& f) { return std::to_string(f.Check.checked()); },
         [](Sample& f) { return std::to_string(drv::shownValue(f.Check)); }, "1"},
        {"radio button", [](Sample& f) -> auto& { return f.A2.onClick; }, [](Sample& f) { drv::click(f.A2); },
         [](Sample& f) { return std::to_string(f.A1.checked()) + std::to_string(f.A2.checked()); },
         [](Sample& f) { return std::to_string(drv::shownValue(f.A1)) + std::to_string(drv::shownValue(f.A2)); },
         "01"},
        {"track bar", [](Sample& f) -> auto& { return f.Track.onChange; }, [](Sample& f) { drv::drag(f.Track, 180); },
         [](Sample& f) { return std::to_string(f.Track.position()); },
         [](Sample& f) { return std::to_string(drv::shownValue(f.Track)); }, "180"},
        {"edit", [](Sample& f) -> auto& { return f.Text.onChange; },
         [](Sample& f) { drv::typeText(f.Text, "C:\\song.mp3"); },
         [](Sample& f) { return f.Text.text(); }, [](Sample& f) { return drv::shownText(f.Text); }, "C:\\song.mp3"},
        // Typing an item's text selects nothing while the list is closed.
        {"combo box typed", [](Sample& f) -> auto& { return f.Combo.onChange; },
         [](Sample& f) { drv::typeText(f.Combo, "01"); },
         [](Sample& f) { return numbered(f.Combo.text(), f.Combo.itemIndex()); },
         [](Sample& f) { return numbered(drv::shownText(f.Combo), drv::shownValue(f.Combo)); }, "01|-1"},
        {"combo box item", [](Sample& f) -> auto& { return f.Combo.onChange; },
         [](Sample& f) { drv::select(f.Combo, 2); },
         [](Sample& f) { return numbered(f.Combo.text(), f.Combo.itemIndex()); },
         [](Sample& f) { return numbered(drv::shownText(f.Combo), drv::shownValue(f.Combo)); }, "02|2"},
        {"list box item", [](Sample& f) -> auto& { return f.List.onClick; }, [](Sample& f) { drv::select(f.List, 1); },
         [](Sample& f) { return std::to_string(f.List.itemIndex()); },
         [](Sample& f) { return std::to_string(drv::shownValue(f.List)); }, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> seenByHandler;
        // A handler holds two pointers at most: it reaches this one through one.
        const auto record = [&] { seenByHandler.push_back(c.state(form)); };
        c.slot(form) = [&record] { record(); };
        c.act(form);
        EXPECT_TRUE(drv::waitUntil([&] { return c.state(form) == c.wanted; }, kLimitMs)) << c.state(form);
        c.slot(form) = [] {};  // seenByHandler ends with this row
        ASSERT_FALSE(seenByHandler.empty());
        EXPECT_EQ(seenByHandler.back(), c.wanted);
        EXPECT_EQ(c.shown(form), c.wanted);
    }
}

TEST_F(WidgetContract, AComboBoxExitComesWhenTheFocusLeavesIt) {
    std::vector<std::string> exits;
    // Stores the text as the handler sees it, so the final comparison checks two things: that
    // there was exactly one exit, and that "2" was already in the combo box by then.
    form.Combo.onExit = [&] { exits.push_back(form.Combo.text()); };
    drv::typeText(form.Combo, "2");
    EXPECT_TRUE(exits.empty());
    drv::leave(form.Combo);
    EXPECT_EQ(exits, std::vector<std::string>{"2"});
}

TEST_F(WidgetContract, AClickOnATabShowsItsPageOnly) {
    drv::selectPage(form.Pages, form.Page2);
    EXPECT_TRUE(drv::waitUntil([&] { return form.Pages.activePage() == &form.Page2; }, kLimitMs));
    // The shown value of a page control is the index of its tab from 0, so Page2 is 1 and Page1 is
    // 0.
    EXPECT_EQ(drv::shownValue(form.Pages), 1);
    // The check box was never shown or hidden itself; it appears and disappears with the page that
    // holds it.
    EXPECT_TRUE(drv::seen(form.OnPage2));
    EXPECT_FALSE(drv::seen(form.Page1));

    form.Pages.setActivePage(form.Page1);  // from code
    drv::pump();
    EXPECT_EQ(drv::shownValue(form.Pages), 0);
    EXPECT_TRUE(drv::seen(form.Page1));
    EXPECT_FALSE(drv::seen(form.OnPage2));
}

// A way to keep one control from the user, the way back, and an input to it.
struct BlockedCase {
    const char* what;
    std::function<void(Sample&)> block;
    std::function<void(Sample&)> unblock;
    // Runs twice per row, blocked and then unblocked. The second run proves that the input works
    // at all, without which the silence of the first would mean nothing.
    std::function<void(Sample&)> act;
};

TEST_F(WidgetContract, AHiddenOrDisabledControlOrFormTakesNoInput) {
    int fired = 0;
    auto count = [&] { ++fired; };
    form.Button.onClick = count;
    form.Check.onClick = count;
    form.Link.onClick = count;
    form.A2.onClick = count;
    form.Text.onChange = count;
    form.Combo.onChange = count;
    form.List.onClick = count;
    form.Track.onChange = count;
    form.OnPage2.onClick = count;
    // The inner lambda copies the flag, since it is called long after the parameter of the outer
    // one is gone.
    auto enableForm = [](bool on) { return [on](Sample& f) { f.setEnabled(on); }; };
    // Rows share the form, so an input must still change something when its turn comes. The edit
    // goes from "start" to "x" in one row and to "typed" in a later one; repeating a text might
    // leave nothing to report.
    const BlockedCase cases[] = {
        {"disabled form, button", enableForm(false), enableForm(true), [](Sample& f) { drv::click(f.Button); }},
        {"disabled form, check box", enableForm(false), enableForm(true), [](Sample& f) { drv::click(f.Check); }},
        {"disabled form, edit", enableForm(false), enableForm(true), [](Sample& f) { drv::typeText(f.Text, "x"); }},
        {"disabled form, list box", enableForm(false), enableForm(true), [](Sample& f) { drv::select(f.List, 2); }},
        {"hidden button", [](Sample& f) { f.Button.hide(); }, [](Sample& f) { f.Button.show(); },
         [](Sample& f) { drv::click(f.Button); }},
        {"disabled button", [](Sample& f) { f.Button.setEnabled(false); }, [](Sample& f) { f.Button.setEnabled(true); },
         [](Sample& f) { drv::click(f.Button); }},
        {"disabled check box", [](Sample& f) { f.Check.setEnabled(false); }, [](Sample& f) { f.Check.setEnabled(true); },
         [](Sample& f) { drv::click(f.Check); }},
        {"hidden label", [](Sample& f) { f.Link.hide(); }, [](Sample& f) { f.Link.show(); },
         [](Sample& f) { drv::click(f.Link); }},
        {"disabled label", [](Sample& f) { f.Link.setEnabled(false); }, [](Sample& f) { f.Link.setEnabled(true); },
         [](Sample& f) { drv::click(f.Link); }},
        {"radio button in a disabled group", [](Sample& f) { f.GroupA.setEnabled(false); },
         [](Sample& f) { f.GroupA.setEnabled(true); }, [](Sample& f) { drv::click(f.A2); }},
        {"disabled edit", [](Sample& f) { f.Text.setEnabled(false); }, [](Sample& f) { f.Text.setEnabled(true); },
         [](Sample& f) { drv::typeText(f.Text, "typed"); }},
        {"disabled combo box", [](Sample& f) { f.Combo.setEnabled(false); }, [](Sample& f) { f.Combo.setEnabled(true); },
         [](Sample& f) { drv::select(f.Combo, 1); }},
        {"disabled track bar", [](Sample& f) { f.Track.setEnabled(false); }, [](Sample& f) { f.Track.setEnabled(true); },
         [](Sample& f) { drv::drag(f.Track, 120); }},
        {"check box on a hidden page", [](Sample& f) { f.Pages.setActivePage(f.Page1); },
         [](Sample& f) { drv::selectPage(f.Pages, f.Page2); }, [](Sample& f) { drv::click(f.OnPage2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The unblocked half of the row before leaves the counter above zero.
        fired = 0;
        c.block(form);
        drv::pump();
        c.act(form);
        // A handler that must not run can't be waited for, so the count is watched for a short
        // time instead; every row pays this delay, which is why it is brief.
        EXPECT_TRUE(drv::holdsFor([&] { return fired == 0; }, 50));
        c.unblock(form);
        drv::pump();
        c.act(form);
        EXPECT_TRUE(drv::waitUntil([&] { return fired > 0; }, kLimitMs));  // the same input reaches it now
    }
}

// Sets a button's handler as the windows do: a lambda capturing `this`, or
// `this` and a number, as the status menu's items are set.
struct ClickCounter {
    void countOn(tk::BitBtn& button) {
        button.onClick = [this] { ++clicks; };
    }
    void noteOn(tk::BitBtn& button, int code) {
        button.onClick = [this, code] { codes.push_back(code); };
    }
    int clicks = 0;
    std::vector<int> codes;
};

TEST_F(WidgetContract, AHandlerSlotRunsNothingUntilSetThenOnlyItsLastHandler) {
    tk::Event<int(int)> unset;
    EXPECT_EQ(unset(7), 0);
    tk::CloseAction action = tk::CloseAction::Hide;
    tk::Event<void(tk::CloseAction&)>{}(action);
    EXPECT_EQ(action, tk::CloseAction::Hide);

    const std::size_t boxes = drv::messageBoxes().size();
    drv::click(form.Button);  // no handler yet: nothing happens, nothing fails
    EXPECT_TRUE(drv::holdsFor([&] { return drv::messageBoxes().size() == boxes; }, 50));

    ClickCounter first, second;
    first.countOn(form.Button);
    drv::click(form.Button);
    EXPECT_TRUE(drv::waitUntil([&] { return first.clicks == 1; }, kLimitMs));
    second.countOn(form.Button);  // replaces the first
    drv::click(form.Button);
    EXPECT_TRUE(drv::waitUntil([&] { return second.clicks == 1; }, kLimitMs));
    for (int code : {3, 11}) first.noteOn(form.Button, code);
    drv::click(form.Button);
    EXPECT_TRUE(drv::waitUntil([&] { return !first.codes.empty(); }, kLimitMs));
    EXPECT_EQ(first.codes, std::vector<int>{11});
    EXPECT_EQ(first.clicks, 1);
    EXPECT_EQ(second.clicks, 1);
    EXPECT_EQ(drv::messageBoxes().size(), boxes);
}

// ---------------------------------------------------------------- forms

TEST_F(WidgetContract, ShowActivateCloseAndDeactivateComeInOrder) {
    std::vector<std::string> events;
    // Captured by reference in onClose, so assigning to it later changes the form's reply without
    // installing a new handler.
    tk::CloseAction answer = tk::CloseAction::Hide;
    form.onShow = [&] { events.push_back("show"); };
    form.onActivate = [&] { events.push_back("activate"); };
    form.onDeactivate = [&] { events.push_back("deactivate"); };
    form.onClose = [&](tk::CloseAction& a) {
        events.push_back("close");
        a = answer;
    };
    using Events = std::vector<std::string>;
    // Hands over the events so far and leaves the list empty, so that each check sees just the
    // events of its own step.
    auto take = [&] { return std::exchange(events, {}); };

    // SetUp showed the form before these handlers were in place, so the sequence starts with a
    // hide. Hiding from code is no close request, hence no "close" in the list.
    drv::hideForm(form);
    EXPECT_EQ(take(), Events{"deactivate"});
    drv::showForm(form);
    EXPECT_EQ(take(), (Events{"show", "activate"}));

    drv::closeBox(form);
    // The close handler is asked first, while the form is still active; deactivation follows only
    // because the answer was Hide.
    EXPECT_EQ(take(), (Events{"close", "deactivate"}));
    EXPECT_FALSE(form.visible());
    EXPECT_FALSE(drv::seen(form));

    drv::showForm(form);
    // Drops the "show" and "activate" of this second showing, which were checked above.
    take();
    answer = tk::CloseAction::None;  // the handler keeps the form
    drv::closeBox(form);
    EXPECT_EQ(take(), Events{"close"});
    EXPECT_TRUE(drv::seen(form));

    // A close request reaches a hidden form too, which stays hidden.
    answer = tk::CloseAction::Hide;
    drv::hideForm(form);
    take();
    drv::closeRequest(form);
    // The answer is Hide again, but the form is hidden already, so no "deactivate" follows.
    EXPECT_EQ(take(), Events{"close"});
    EXPECT_FALSE(drv::seen(form));
}

// The form active before, not the first one made.
TEST_F(WidgetContract, HidingTheActiveFormActivatesTheFormActiveBefore) {
    // Builds arguments for two small forms that differ in name and top. With a height of 60, tops
    // of 40 and 200 keep them apart, and left 500 puts them to the right of the sample.
    auto small = [](const char* name, int top) {
        return tk::FormArgs{.name = name, .caption = name, .left = 500, .top = top, .clientWidth = 120,
                            .clientHeight = 60, .border = tk::BorderStyle::ToolWindow, .icons = {.systemMenu = true}};
    };
    tk::Form second(small("Second", 40)), third(small("Third", 200));
    drv::showForm(second);
    drv::showForm(third);
    EXPECT_TRUE(third.active());
    EXPECT_FALSE(second.active());
    // Here the first form made is the fixture's and the one active before is the second, so the
    // two possible rules give different results.
    drv::hideForm(third);
    EXPECT_TRUE(drv::waitUntil([&] { return second.active(); }, kLimitMs));
    EXPECT_EQ(tk::application.activeForm(), &second);
    drv::hideForm(second);
    EXPECT_TRUE(drv::waitUntil([&] { return form.active(); }, kLimitMs));
}

// Separates two notions of visible: seen() asks what is on the screen, visible() what the program
// wants shown. Minimizing changes the first and leaves the second, which tells restore what to
// bring back.
TEST_F(WidgetContract, MinimizeHidesTheFormsAndRestoreShowsThemAgain) {
    tk::application.minimize();
    drv::pump();
    EXPECT_TRUE(tk::application.iconic());
    EXPECT_FALSE(drv::seen(form));
    EXPECT_TRUE(form.visible());  // the state keeps what it shows after the restore
    EXPECT_EQ(tk::application.activeForm(), nullptr);

    tk::application.restore();
    EXPECT_TRUE(drv::waitUntil([&] { return form.active(); }, kLimitMs));
    EXPECT_FALSE(tk::application.iconic());
    EXPECT_TRUE(drv::seen(form));

    tk::application.hideTaskbarWindow();
    EXPECT_FALSE(tk::application.taskbarWindowVisible());
    // Also puts the shared application back as it was for the tests that follow.
    tk::application.restoreTaskbarWindow();
    EXPECT_TRUE(tk::application.taskbarWindowVisible());
}

// A form owned by no window of the program stays on screen while the
// others go with the minimized program.
TEST_F(WidgetContract, AnIndependentFormIsSeenWhileTheProgramIsMinimized) {
    tk::Form alone({.name = "Alone", .caption = "Contract alone", .left = 500, .top = 300, .clientWidth = 120,
                    .clientHeight = 40, .border = tk::BorderStyle::ToolWindow, .topmost = true, .independent = true});
    drv::showForm(alone);
    tk::application.minimize();
    drv::pump();
    EXPECT_FALSE(drv::seen(form));
    EXPECT_TRUE(drv::seen(alone));
    alone.keepOnTop();
    drv::pump();
    EXPECT_TRUE(drv::seen(alone));
    tk::application.restore();
    EXPECT_TRUE(drv::waitUntil([&] { return drv::seen(form); }, kLimitMs));
    drv::hideForm(alone);
}

// From code, as a refused input asks for the right one.
TEST_F(WidgetContract, FocusAndAnOpenListFromCode) {
    form.Combo.setFocus();
    form.Combo.dropDown();
    EXPECT_TRUE(drv::waitUntil([&] { return drv::listOpen(form.Combo); }, kLimitMs));
    EXPECT_TRUE(drv::focused(form.Combo));
    form.Text.setFocus();
    EXPECT_TRUE(drv::waitUntil([&] { return drv::focused(form.Text); }, kLimitMs));
    EXPECT_FALSE(drv::focused(form.Combo));
}

TEST_F(WidgetContract, OnScreenMeansSomePartInAMonitorsWorkArea) {
    // The positions are derived from the real work area, so the cases don't depend on the size of
    // the screen.
    const tk::Bounds w = drv::workArea();
    // The second row starts 100 to the left of the area, but the form is 171 wide, so at least 71
    // of it reaches inside. The rows that add 10 beyond the width or height start wholly past that
    // edge.
    const struct {
        int left, top;
        bool seen;
    } cases[] = {{w.left + 60, w.top + 60, true},       {w.left - 100, w.top + 10, true},
                 {-32000, -32000, false},                {w.left + w.width + 10, w.top + 10, false},
                 {w.left + 10, w.top + w.height + 10, false}, {100000, 5000, false}};
    // Goes through the positions twice, without and with a window behind the form, since the
    // answer must be the same from stored coordinates as from a real window.
    for (bool made : {false, true}) {
        tk::Form f({.name = "Placed", .caption = "Placed", .clientWidth = 171, .clientHeight = 94,
                    .border = tk::BorderStyle::ToolWindow});
        // Called for its effect of creating the window; the returned handle isn't needed.
        if (made) f.handle();
        for (const auto& c : cases) {
            f.setLeft(c.left);
            f.setTop(c.top);
            EXPECT_EQ(f.onScreen(), c.seen) << c.left << "," << c.top << (made ? " made" : " not made");
        }
    }
}

// ---------------------------------------------------------------- message boxes, errors, timers

TEST_F(WidgetContract, MessageBoxCaptionsFollowTheKind) {
    // The title belongs to the shared application, so it is saved here and restored before the
    // ASSERT below, which could leave the test early.
    const std::string oldTitle = tk::application.title();
    // The space at the end matters: the caption of the plain message is expected to keep it.
    tk::application.setTitle("Morvane 1.28 ");
    tk::showInformation("Salt && pepper");
    tk::showPlainMessage("Unable to assign Win-Alt-F12 as hotkey.");
    tk::application.setTitle(oldTitle);
    const auto boxes = drv::messageBoxes();
    // Stops the test before boxes[0] and boxes[1] would be read from a shorter list.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Salt & pepper");
    EXPECT_EQ(boxes[0].caption, "Information");
    EXPECT_EQ(boxes[1].text, "Unable to assign Win-Alt-F12 as hotkey.");
    EXPECT_EQ(boxes[1].caption, "Morvane 1.28 ");
}

// A handler that fails: its slot, and the input or tick that runs it.
struct ErrorCase {
    const char* what;
    std::function<tk::Event<void()>&(Sample&)> slot;
    std::function<void(Sample&)> act;
};

TEST_F(WidgetContract, AHandlerErrorIsReportedAndTheProgramGoesOn) {
    const ErrorCase cases[] = {
        {"button", [](Sample& f) -> auto& { return f.Button.onClick; }, [](Sample& f) { drv::click(f.Button); }},
        {"check box", [](Sample& f) -> auto& { return f.Check.onClick; }, [](Sample& f) { drv::click(f.Check); }},
        {"edit", [](Sample& f) -> auto& { return f.Text.onChange; },
         [](Sample& f) { drv::typeText(f.Text, f.Text.text() == "x" ? "y" : "x"); }},
        {"timer", [](Sample& f) -> auto& { return f.Tick.onTimer; }, [](Sample& f) { f.Tick.setEnabled(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int calls = 0;
        c.slot(form) = [&calls] {
            if (++calls == 1) throw std::runtime_error("Unable to write to Morvane7.ini");
        };
        const std::size_t before = drv::messageBoxes().size();
        c.act(form);
        EXPECT_TRUE(drv::waitUntil([&] { return drv::messageBoxes().size() > before; }, kLimitMs));
        c.act(form);
        EXPECT_TRUE(drv::waitUntil([&] { return calls >= 2; }, kLimitMs));  // the program went on
        form.Tick.setEnabled(false);
        c.slot(form) = [] {};  // calls ends with this row
        const auto boxes = drv::messageBoxes();
        ASSERT_EQ(boxes.size(), before + 1);
        EXPECT_EQ(boxes.back().text, "Unable to write to Morvane7.ini");
    }
}

TEST_F(WidgetContract, TimersTickWhileAMessageBoxIsOpen) {
    int ticks = 0;
    form.Tick.onTimer = [&] { ++ticks; };
    form.Tick.setEnabled(true);
    int ticksInBox = 0;
    // Must be set up before the box is shown, because showInformation doesn't return until the box
    // is closed. The condition copies the tick count each time it is evaluated, so ticksInBox
    // holds ticks counted while the box was open, not ones that came later.
    drv::holdNextMessageBox([&] { return (ticksInBox = ticks) >= 3; }, kLimitMs);
    tk::showInformation("wait");
    EXPECT_EQ(drv::messageBoxes().size(), 1u);
    EXPECT_GE(ticksInBox, 3);

    form.Tick.setEnabled(false);
    const int before = ticks;
    // 100 ms is five intervals of this 20 ms timer, long enough for a tick to show up if the timer
    // were still running.
    EXPECT_TRUE(drv::holdsFor([&] { return ticks == before; }, 100));
}

TEST_F(WidgetContract, FormShownOverAnotherKeepsItDisabledUntilItCloses) {
    Dialog dialog(form);
    int clicks = 0;
    form.Button.onClick = [&] { ++clicks; };
    bool refuse = true;
    std::vector<bool> ownerEnabledInOnClose;
    const auto closing = [&](tk::CloseAction& action) {
        ownerEnabledInOnClose.push_back(form.enabled());
        if (refuse) action = tk::CloseAction::None;
    };
    dialog.onClose = [&closing](tk::CloseAction& action) { closing(action); };

    dialog.showOver(form);
    drv::pump();
    drv::click(form.Button);
    EXPECT_FALSE(form.enabled());
    EXPECT_EQ(clicks, 0);

    dialog.close();
    drv::pump();
    EXPECT_TRUE(dialog.visible());
    EXPECT_FALSE(form.enabled());

    refuse = false;
    dialog.close();
    EXPECT_EQ(ownerEnabledInOnClose, (std::vector<bool>{false, false}));
    EXPECT_EQ(dialog.ownerEnabledAtHide, std::optional<bool>(true));
    // Enabled before the hide, the owner is the window the system activates.
    EXPECT_TRUE(drv::waitUntil([&] { return form.active(); }, kLimitMs));
    drv::click(form.Button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetContract, ReleasedOwnerIsEnabledAtOnceAndForgotten) {
    Dialog dialog(form);
    dialog.showOver(form);
    // Gives the owner back while the dialog is still open, without waiting for a close.
    dialog.releaseOwner();
    EXPECT_TRUE(form.enabled());

    // Disabled by hand so that the close has something to undo: a dialog that still remembered its
    // owner would enable it here, as in the test above.
    form.setEnabled(false);
    dialog.close();
    EXPECT_FALSE(form.enabled());
}

}  // namespace
