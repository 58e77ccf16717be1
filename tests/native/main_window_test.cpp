// Start-up, the window set and the main window's small handlers.
#include <functional>

#include "native/window_set_fixture.h"

namespace {

using tk::input;

// No start() here: the test looks at the windows as the fixture leaves them, before the first
// activation, and so before any fade or language.
TEST_F(WindowSet, NineWindowsWithOnlyTheMainWindowShownAtAlphaZero) {
    const auto& forms = tk::application.forms();
    EXPECT_EQ(forms, (std::vector<tk::Form*>{Form1, Form2, Form3, Form4, Form5, Form6, Form7, Form8, Form9}));
    EXPECT_EQ(tk::application.mainForm(), Form1);
    for (const tk::Form* f : forms) EXPECT_EQ(f->visible(), f == Form1) << f->name();
    // Shown, but not seen until the first activation fades it in.
    EXPECT_TRUE(Form1->alphaBlend());
    EXPECT_EQ(Form1->alphaBlendValue(), 0);
    EXPECT_FALSE(Program.FirstActivationDone);
    EXPECT_TRUE(Program.Lang[Text::Cancel].empty());  // no language applied before it
}

TEST_F(WindowSet, FirstActivationFadesInOnceDispatchingAtEachStep) {
    // Has to be stored before start(), whose activation reads it as the alpha at which the fade
    // ends.
    os.profile.set(IniFileName, "Options", "Opacity", "255");
    int steps = 0;
    std::vector<int> alphas;
    // The hook runs at each dispatch of messages and notes the alpha of that moment, which shows
    // that the window stays responsive during the fade.
    tk::headless::onProcessMessages([&] {
        ++steps;
        alphas.push_back(Form1->alphaBlendValue());
    });
    start();
    // The alphas run from 0 to 255 with both ends included, one dispatch for each: 256 steps and
    // not 255.
    ASSERT_EQ(steps, 256);
    EXPECT_EQ(alphas.front(), 0);
    EXPECT_EQ(alphas.back(), 255);
    EXPECT_TRUE(Program.FirstActivationDone);

    // A later activation, after a secondary window closed, does nothing.
    Form1->BitBtn9.click();
    Form8->close();
    EXPECT_TRUE(Form1->active());
    EXPECT_EQ(steps, 256);
}

// A way of opening a window and the window it should open. The window is a function, so the form
// is fetched only after the opening.
struct Opener {
    const char* name;
    std::function<void()> open;
    std::function<tk::Form*()> window;
};

class Openers : public WindowSet, public ::testing::WithParamInterface<int> {
protected:
    // Built anew in each test, because the lambdas hold this; the test parameter is therefore only
    // an index into the list. BitBtn8 serves two windows: with SelectedMode 8 it opens Form5, with
    // 10 Form7. BitBtn7 and BitBtn8 are shown before they are clicked.
    std::vector<Opener> openers() {
        return {
            {"BitBtn2", [this] { input::click(Form1->BitBtn2); }, [this] { return static_cast<tk::Form*>(Form2); }},
            {"dvsdf1", [this] { input::chooseMenuItem(Form1->dvsdf1); },
             [this] { return static_cast<tk::Form*>(Form2); }},
            {"BitBtn7", [this] { Form1->BitBtn7.show(); input::click(Form1->BitBtn7); },
             [this] { return static_cast<tk::Form*>(Form3); }},
            {"BitBtn8 kill", [this] { Program.SelectedMode = 8; Form1->BitBtn8.show(); input::click(Form1->BitBtn8); },
             [this] { return static_cast<tk::Form*>(Form5); }},
            {"BitBtn8 wol", [this] { Program.SelectedMode = 10; Form1->BitBtn8.show(); input::click(Form1->BitBtn8); },
             [this] { return static_cast<tk::Form*>(Form7); }},
            {"BitBtn9", [this] { input::click(Form1->BitBtn9); }, [this] { return static_cast<tk::Form*>(Form8); }},
        };
    }
};

TEST_P(Openers, MainWindowTakesNoInputUntilTheOpenedWindowClosesByAnyMeans) {
    start();
    const Opener op = openers()[std::size_t(GetParam())];
    // The second round opens the window again after the first has closed it, so it also proves
    // that the main window came back usable.
    for (bool byCloseBox : {false, true}) {
        SCOPED_TRACE(std::string(op.name) + (byCloseBox ? " close box" : " close"));
        op.open();
        tk::Form* window = op.window();
        ASSERT_TRUE(window->visible());
        EXPECT_FALSE(Form1->enabled());
        EXPECT_TRUE(window->active());

        // Clicks on the main window do nothing now.
        input::click(Form1->BitBtn9);
        input::contextClick(Form1->BitBtn4, 10, 10);
        // In the row that opens Form8 itself the window is rightly visible, so the condition
        // leaves that row out; in the others the click on BitBtn9 must not have opened it.
        EXPECT_FALSE(Form8->visible() && window != Form8);
        // BitBtn4 opens a popup menu on a right click when the main window is enabled; none may
        // have come up here.
        EXPECT_EQ(tk::headless::lastPopup(), nullptr);

        if (byCloseBox) {
            input::closeBox(*window);
        } else {
            window->close();
        }
        EXPECT_FALSE(window->visible());
        EXPECT_TRUE(Form1->enabled());
        EXPECT_TRUE(Form1->active());
    }
}

// Must keep the order and number of the list in openers(), and the range below its length, 6. The
// names stand apart because openers() needs a fixture, which does not exist yet when the tests are
// named.
const char* const openerNames[] = {"BitBtn2", "dvsdf1", "BitBtn7", "BitBtn8 kill", "BitBtn8 wol", "BitBtn9"};

INSTANTIATE_TEST_SUITE_P(AllOpeners, Openers, ::testing::Range(0, 6),
                         [](const auto& test) {
                             std::string n = openerNames[test.param];
                             // A test name may hold only letters, digits and underscores, so
                             // "BitBtn8 kill" becomes "BitBtn8_kill".
                             for (char& c : n) if (c == ' ') c = '_';
                             return n;
                         });

TEST_F(WindowSet, OptionsOpensOnGeneralAndHelpOnAboutWhateverPageWasLast) {
    start();
    for (int round = 0; round < 2; ++round) {
        input::click(Form1->BitBtn2);
        EXPECT_EQ(Form2->PageControl1.activePage(), &Form2->TabSheet3);
        // Leaves another page active, so that the opening through the menu has to change it:
        // BitBtn2 leads to TabSheet3, the menu item to TabSheet1, and the page left behind does
        // not count.
        input::selectPage(Form2->PageControl1, Form2->TabSheet2);
        Form2->close();

        input::contextClick(Form1->BitBtn4, 20, 20);
        ASSERT_EQ(tk::headless::lastPopup(), &Form1->PopupMenu1);
        input::chooseMenuItem(Form1->dvsdf1);
        EXPECT_EQ(Form2->PageControl1.activePage(), &Form2->TabSheet1);
        input::selectPage(Form2->PageControl1, Form2->TabSheet3);
        input::closeBox(*Form2);
    }
}

TEST_F(WindowSet, HotKeyOtherThanOneChangesNothing) {
    start();
    input::click(Form1->BitBtn1);
    // Checked first, because the test proves nothing unless the application was minimized before
    // the hotkey came.
    ASSERT_TRUE(tk::application.iconic());
    input::hotKey(*Form1, 2);
    EXPECT_TRUE(tk::application.iconic());
    EXPECT_FALSE(Form1->active());
}

TEST_F(WindowSet, HotKeyOneRestoresAMinimizedApplication) {
    start();
    input::click(Form1->BitBtn1);
    ASSERT_TRUE(tk::application.iconic());
    ASSERT_FALSE(Form1->active());

    input::hotKey(*Form1, 1);
    EXPECT_FALSE(tk::application.iconic());
    EXPECT_TRUE(Form1->visible());
    EXPECT_TRUE(Form1->active());
    // Active is not enough: the window also has to lie in front of the others.
    EXPECT_EQ(tk::headless::frontForm(), Form1);
}

TEST_F(WindowSet, HotKeyOneRestoresAHiddenMainWindowAndItsTaskbarButton) {
    start();
    // The form and the taskbar button are hidden separately, and the hotkey must bring back both.
    // The application is not minimized here, so restoring it alone would not be enough.
    Form1->hide();
    tk::application.hideTaskbarWindow();

    input::hotKey(*Form1, 1);
    EXPECT_TRUE(Form1->visible());
    EXPECT_TRUE(tk::application.taskbarWindowVisible());
    EXPECT_TRUE(Form1->active());
    EXPECT_EQ(tk::headless::frontForm(), Form1);
}

TEST_F(WindowSet, CloseButtonEndsTheProgram) {
    start();
    input::click(Form1->BitBtn3);
    EXPECT_TRUE(tk::application.terminated());
}

// Each change marks what it changes for painting; the second's repaint adds
// no drawing of the whole window, waiting or not.
TEST_F(WindowSet, SecondTimerDrawsTheWindowAgainOnlyWhereItChanged) {
    start();
    // Taken after start(), so that the drawing of the start-up does not count.
    const int before = tk::headless::repaints(*Form1);
    tk::headless::advance(3000);
    EXPECT_EQ(tk::headless::repaints(*Form1), before);
    Form1->ComboBox2.setItemIndex(5);
    input::click(Form1->BitBtn6);
    // Taken again after the click, which may cause drawing of its own; only what the timer adds is
    // compared.
    const int waiting = tk::headless::repaints(*Form1);
    tk::headless::advance(3000);
    // Proves that the timer ran and changed a text, without which an equal repaint count would
    // mean nothing.
    EXPECT_EQ(Form1->Label2.caption(), "4 min.");
    EXPECT_EQ(tk::headless::repaints(*Form1), waiting);
}

}  // namespace

namespace {

TEST_F(WindowSet, ResumeShowsTheRingWindowWhichHoldsEveryOtherWindowUntilStopped) {
    start();
    // Of the five power events sent in this test only 18 shows the ring window.
    for (unsigned event : {7u, 4u, 0u, 10u}) tk::input::powerBroadcast(*Form1, event);
    EXPECT_FALSE(Form9->visible());

    tk::input::click(Form1->BitBtn9);  // a dialog is open when the computer wakes
    tk::input::powerBroadcast(*Form1, 18);
    ASSERT_TRUE(Form9->visible());
    EXPECT_TRUE(Form9->active());
    // The ring window also holds a dialog that was already open, not just the main window.
    for (tk::Form* f : {static_cast<tk::Form*>(Form1), static_cast<tk::Form*>(Form8)}) EXPECT_FALSE(f->enabled());

    tk::input::click(Form9->BitBtn1);
    EXPECT_FALSE(Form9->visible());
    EXPECT_TRUE(Form1->enabled());
    EXPECT_TRUE(Form8->enabled());
    // Stopping ends the sound once, not again when the window closes.
    EXPECT_EQ(os.calls("sound.stop").size(), 1u);
}

}  // namespace
