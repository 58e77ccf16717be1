// The widget layer's rules, checked against whichever backend is linked.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "contract/driver.h"

namespace {

class Sample : public tk::Form {
public:
    Sample()
        : Form({.name = "Sample", .caption = "Contract sample", .left = 40, .top = 40, .clientWidth = 300,
                .clientHeight = 200, .border = tk::BorderStyle::ToolWindow, .icons = {.systemMenu = true}}) {}

    tk::BitBtn Button{this, {.name = "Button", .at = {8, 8, 120, 24}, .caption = "Activate && Hibernate now"}};
    tk::CheckBox Check{this, {.name = "Check", .at = {8, 40, 120, 17}, .caption = "Check"}};
    tk::TrackBar Track{this, {.name = "Track", .at = {8, 64, 133, 28}, .min = 100, .max = 255, .position = 255}};
    tk::Edit Text{this, {.name = "Text", .at = {8, 100, 120, 21}, .text = "start"}};
    tk::GroupBox GroupA{this, {.name = "GroupA", .at = {150, 8, 140, 80}, .caption = "A"}};
    tk::RadioButton A1{&GroupA, {.name = "A1", .at = {8, 16, 100, 17}, .caption = "A1", .checked = true}};
    tk::RadioButton A2{&GroupA, {.name = "A2", .at = {8, 40, 100, 17}, .caption = "A2"}};
    tk::GroupBox GroupB{this, {.name = "GroupB", .at = {150, 100, 140, 80}, .caption = "B"}};
    tk::RadioButton B1{&GroupB, {.name = "B1", .at = {8, 16, 100, 17}, .caption = "B1", .checked = true}};
    tk::RadioButton B2{&GroupB, {.name = "B2", .at = {8, 40, 100, 17}, .caption = "B2"}};
};

// Shown over the sample; notes how its owner stood when it was hidden.
class Dialog : public tk::Form {
public:
    explicit Dialog(tk::Form& owner)
        : Form({.name = "Dialog", .caption = "Contract dialog", .left = 400, .top = 40, .clientWidth = 200,
                .clientHeight = 100, .border = tk::BorderStyle::ToolWindow, .icons = {.systemMenu = true}}),
          owner_(owner) {}

    void setVisible(bool v) override {
        if (!v && visible()) ownerEnabledAtHide = owner_.enabled();
        Form::setVisible(v);
    }

    std::optional<bool> ownerEnabledAtHide;

private:
    tk::Form& owner_;
};

class WidgetContract : public ::testing::Test {
protected:
    void SetUp() override {
        drv::begin();
        drv::showForm(form);
    }
    void TearDown() override { drv::hideForm(form); }
    Sample form;
};

TEST_F(WidgetContract, CodeSetsCheckAndTrackBarWithTheirHandlersButNotEditText) {
    int clicks = 0, changes = 0, edits = 0;
    form.Check.onClick = [&] { ++clicks; };
    form.Track.onChange = [&] { ++changes; };
    form.Text.onChange = [&] { ++edits; };

    form.Check.setChecked(true);
    form.Check.setChecked(true);  // no change, no handler
    form.Track.setPosition(180);
    form.Track.setPosition(900);  // kept within the range
    form.Text.setText("from code");
    drv::pump();

    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(form.Track.position(), 255);
    EXPECT_EQ(edits, 0);
    EXPECT_EQ(drv::shownText(form.Text), "from code");
}

TEST_F(WidgetContract, UserClickTogglesCheckBoxBeforeItsHandlerRuns) {
    bool seen = false;
    form.Check.onClick = [&] { seen = form.Check.checked(); };
    drv::click(form.Check);
    EXPECT_TRUE(form.Check.checked());
    EXPECT_TRUE(seen);
}

TEST_F(WidgetContract, DisabledFormTakesNoClick) {
    int clicks = 0;
    form.Button.onClick = [&] { ++clicks; };
    form.setEnabled(false);
    drv::click(form.Button);
    drv::click(form.Check);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(form.Check.checked());

    form.setEnabled(true);
    drv::click(form.Button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetContract, HiddenControlTakesNoClick) {
    int clicks = 0;
    form.Button.onClick = [&] { ++clicks; };
    form.Button.hide();
    drv::click(form.Button);
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetContract, HandlerErrorIsReportedAndTheProgramGoesOn) {
    int clicks = 0;
    form.Button.onClick = [&] {
        ++clicks;
        throw std::runtime_error("Unable to write to Morvane7.ini");
    };
    drv::click(form.Button);
    drv::click(form.Button);

    EXPECT_EQ(clicks, 2);
    auto boxes = drv::messageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Unable to write to Morvane7.ini");
}

TEST_F(WidgetContract, RadioButtonsExcludeEachOtherWithinTheirParentOnly) {
    drv::click(form.A2);
    EXPECT_TRUE(form.A2.checked());
    EXPECT_FALSE(form.A1.checked());
    EXPECT_TRUE(form.B1.checked());

    form.B2.setChecked(true);
    EXPECT_FALSE(form.B1.checked());
    EXPECT_TRUE(form.A2.checked());
}

TEST_F(WidgetContract, DoubledAmpersandShowsAsOne) {
    EXPECT_EQ(drv::shownText(form.Button), "Activate & Hibernate now");
    form.Check.setCaption("Salt && pepper");
    drv::pump();
    EXPECT_EQ(drv::shownText(form.Check), "Salt & pepper");
}

TEST_F(WidgetContract, FormShownOverAnotherKeepsItDisabledUntilItCloses) {
    Dialog dialog(form);
    int clicks = 0;
    form.Button.onClick = [&] { ++clicks; };
    bool refuse = true;
    std::vector<bool> ownerEnabledInOnClose;
    dialog.onClose = [&](tk::CloseAction& action) {
        ownerEnabledInOnClose.push_back(form.enabled());
        if (refuse) action = tk::CloseAction::None;
    };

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
    EXPECT_TRUE(drv::waitFor([&] { return form.active(); }));
    drv::click(form.Button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetContract, ReleasedOwnerIsEnabledAtOnceAndForgotten) {
    Dialog dialog(form);
    dialog.showOver(form);
    dialog.releaseOwner();
    EXPECT_TRUE(form.enabled());

    form.setEnabled(false);
    dialog.close();
    EXPECT_FALSE(form.enabled());
}

}  // namespace
