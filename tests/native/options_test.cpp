// The Options dialog and the first-run preferences: every preference stored
// and applied, and cancel putting the controls back to what is stored.
#include "native/window_set_fixture.h"

#include "core/registry_access.h"

namespace {

using tk::input;

class Options : public WindowSet {
protected:
    // The order matters: the base makes the platform and the windows, the policy value has to
    // exist before the program starts, and the dialog opens last. OK and cancel both begin with
    // the policy and go no further when it cannot be read.
    void SetUp() override {
        WindowSet::SetUp();
        os.registry.set(PoliciesKey, "NoClose", 0);  // as the first start leaves it
        start();
        open();
    }
    // A successful OK or cancel closes the dialog, so tests that go on afterwards call this again.
    void open() {
        input::chooseMenuItem(Form1->dvsdf1);
        ASSERT_TRUE(Form2->visible());
    }
    // Gives nullopt for a key that was never written, which is how tests check that nothing was
    // stored.
    std::optional<std::string> ini(const std::string& key) const {
        return os.profile.stored(IniFileName, "Options", key);
    }
    // The standard look shows no background picture; the picture skins do.
    bool pictureSkinShown() const { return Form1->Image2.visible(); }
};

TEST_F(Options, TheBarPreviewsTheAlphaAndCancelPutsBothBack) {
    input::drag(Form2->TrackBar1, 120);
    EXPECT_EQ(Form1->alphaBlendValue(), 120);
    // The bar changes only the window's alpha. The program's own value, 233 here as no opacity is
    // stored, changes with OK, and cancel takes the alpha back from it.
    EXPECT_EQ(Program.Opacity, 233);
    input::click(Form2->BitBtn2);
    EXPECT_EQ(Form2->TrackBar1.position(), 233);
    EXPECT_EQ(Form1->alphaBlendValue(), 233);
    EXPECT_FALSE(Form2->visible());
    EXPECT_TRUE(Form1->enabled());

    open();
    input::drag(Form2->TrackBar1, 150);
    input::click(Form2->BitBtn1);
    EXPECT_EQ(Program.Opacity, 150);
    EXPECT_EQ(ini("Opacity"), "150");
    EXPECT_EQ(Form1->alphaBlendValue(), 150);
}

// A refused write ends OK where it stands, so the order of the writes is
// what the file keeps of a failed OK.
TEST_F(Options, OkWritesThePreferencesInItsOrder) {
    input::drag(Form2->TrackBar1, 150);
    input::select(Form2->ComboBox1, 2);
    input::select(Form2->ComboBox2, 3);
    Form2->CheckBox5.setChecked(true);
    input::type(Form2->Edit1, "Пора спать");
    // Drops the writes made during start-up, so the list below holds those of OK alone.
    os.log.clear();
    input::click(Form2->BitBtn1);
    // Builds the log line of one write, in the form in which the fake records the call.
    const auto write = [](const char* key, const char* value) {
        return std::string(R"(profile.writeString(")") + IniFileName + R"(", "Options", ")" + key + R"(", ")" + value +
               R"("))";
    };
    // All seven are written, including the two hotkey settings that this test did not touch.
    // Languadge is spelled as the file has it; another spelling would lose the stored language.
    EXPECT_EQ(os.calls("profile.writeString"),
              (std::vector<std::string>{write("Opacity", "150"), write("Languadge", "2"), write("Skin", "3"),
                                        write("HotKey", "0"), write("HideMV", "0"), write("AllInMinutes", "1"),
                                        write("Text", "Пора спать")}));
}

TEST_F(Options, HidingAlwaysGoesWithTheHotkey) {
    input::selectPage(Form2->PageControl1, Form2->TabSheet2);
    input::click(Form2->CheckBox3);
    EXPECT_TRUE(Form2->CheckBox4.checked());
    // This second click asks for hiding without the hotkey. Both are still stored as 1, since a
    // hidden window with no hotkey could not be called back by it.
    input::click(Form2->CheckBox4);
    input::click(Form2->BitBtn1);
    EXPECT_EQ(ini("HideMV"), "1");
    EXPECT_EQ(ini("HotKey"), "1");
    EXPECT_TRUE(Form1->visible());  // hiding acts at the next start
}

TEST_F(Options, DefaultLanguageAndSkinStoreOneAndApplyEnglishAndTheStandardLook) {
    // Starts from Russian and a picture skin, so that the defaults chosen afterwards have
    // something to change.
    input::select(Form2->ComboBox1, 2);
    input::select(Form2->ComboBox2, 4);
    input::click(Form2->BitBtn1);
    EXPECT_EQ(Form1->BitBtn6.caption(), "пуск");
    EXPECT_TRUE(pictureSkinShown());

    open();
    input::select(Form2->ComboBox1, 0);
    input::select(Form2->ComboBox2, 0);
    input::click(Form2->BitBtn1);
    // Item 0 of either box, the default, is stored as 1 and not as 0.
    EXPECT_EQ(ini("Languadge"), "1");
    EXPECT_EQ(ini("Skin"), "1");
    EXPECT_EQ(Form1->BitBtn6.caption(), "start");
    EXPECT_FALSE(pictureSkinShown());
}

TEST_F(Options, ASkinBoxWithoutSelectionStoresOneAndChangesNothing) {
    input::select(Form2->ComboBox2, 3);
    input::click(Form2->BitBtn1);
    ASSERT_TRUE(pictureSkinShown());
    open();
    // Text that matches no item leaves the box without a selection. As with item 0, 1 is stored,
    // but the look is not applied, so the picture skin stays on the screen until something else
    // changes it.
    input::type(Form2->ComboBox2, "garbage");
    input::click(Form2->BitBtn1);
    EXPECT_EQ(ini("Skin"), "1");
    EXPECT_TRUE(pictureSkinShown());
}

TEST_F(Options, AutorunAndPolicyAreWrittenAndRemoved) {
    input::selectPage(Form2->PageControl1, Form2->TabSheet2);
    // CheckBox1 is the policy and CheckBox2 the autorun value.
    input::click(Form2->CheckBox1);
    input::click(Form2->CheckBox2);
    input::click(Form2->BitBtn1);
    EXPECT_EQ(os.registry.get(PoliciesKey, "NoClose"), fake::FakeRegistry::Value(1));
    EXPECT_EQ(os.registry.get(RunKey, RunValueName), fake::FakeRegistry::Value(AutorunValue(os.module.path)));

    open();
    input::selectPage(Form2->PageControl1, Form2->TabSheet2);
    input::click(Form2->CheckBox1);
    input::click(Form2->CheckBox2);
    input::click(Form2->BitBtn1);
    // The autorun value is already gone, so OK tries to delete what is not there. That must pass
    // without a message, as the last check shows.
    input::click(Form1->BitBtn2);  // again, with no value left to delete
    input::click(Form2->BitBtn1);
    // The two are undone differently: the policy value stays and becomes 0, while the autorun
    // value is deleted.
    EXPECT_EQ(os.registry.get(PoliciesKey, "NoClose"), fake::FakeRegistry::Value(0));
    EXPECT_FALSE(os.registry.get(RunKey, RunValueName));
    EXPECT_TRUE(tk::headless::messageBoxes().empty());
}

TEST_F(Options, ARefusedPolicyWriteIsReportedAndStopsOkAtItsFirstStep) {
    input::selectPage(Form2->PageControl1, Form2->TabSheet2);
    // Autorun is checked so that a completed OK would write its value; its absence below then
    // shows that OK stopped before that step.
    input::click(Form2->CheckBox2);
    os.registry.failWrites = true;
    os.registry.set(PoliciesKey, "NoClose", 0);
    input::drag(Form2->TrackBar1, 140);
    input::click(Form2->BitBtn1);
    // One report, of the policy: the autorun step after it never runs.
    ASSERT_EQ(tk::headless::messageBoxes().size(), 1u);
    EXPECT_FALSE(os.registry.get(RunKey, RunValueName));
    // The opacity comes after the registry steps, so it is not stored either, although the bar was
    // moved. The dialog stays open and the main window disabled.
    EXPECT_FALSE(ini("Opacity"));
    EXPECT_TRUE(Form2->visible());
    EXPECT_FALSE(Form1->enabled());
}

TEST_F(Options, AnUnreadablePolicyValueStopsCancelAtItsFirstStep) {
    // A value that would check the autorun box if cancel came to read it. The box staying
    // unchecked shows that the policy, read first, ended cancel.
    os.registry.set(RunKey, RunValueName, os.module.path);
    os.registry.set(PoliciesKey, "NoClose", std::string("1"));  // of the wrong type: unreadable
    input::click(Form2->BitBtn2);
    ASSERT_EQ(tk::headless::messageBoxes().size(), 1u);
    EXPECT_FALSE(Form2->CheckBox2.checked());
    EXPECT_TRUE(Form2->visible());
}

TEST_F(Options, AMissingPolicyKeyStopsOkAtItsFirstStep) {
    // Makes opening a key fail, unlike the tests above, where the key opens and the write or the
    // type of the value is at fault. OK ends at the same step.
    os.registry.openFailure = platform::errorAccessDenied;
    input::type(Form2->Edit1, "x");
    input::click(Form2->BitBtn1);
    ASSERT_EQ(tk::headless::messageBoxes().size(), 1u);
    EXPECT_EQ(tk::headless::messageBoxes()[0].kind, tk::MessageKind::Error);
    EXPECT_FALSE(ini("Text"));
    EXPECT_FALSE(os.registry.get(RunKey, RunValueName));
    EXPECT_TRUE(Form2->visible());
}

TEST_F(Options, CancelReadsTheAutorunValueOfThisCopyOnly) {
    const std::string path = os.module.path;
    // The stored path counts with or without quotation marks. A Morvane.exe in another folder does
    // not count, so the whole path is compared and not just the file name.
    const std::pair<std::string, bool> cases[] = {
        {"\"" + path + "\"", true}, {path, true}, {"C:\\Other copy\\Morvane.exe", false}};
    for (const auto& [value, checked] : cases) {
        os.registry.set(RunKey, RunValueName, value);
        input::click(Form2->BitBtn2);
        EXPECT_EQ(Form2->CheckBox2.checked(), checked) << value;
        // Cancel closed the dialog, so it is opened again for the next case.
        open();
    }
}

// A program started through a path cased otherwise than the stored one (a
// shortcut, a typed path) shows the box checked, and OK keeps the value.
TEST_F(Options, OkKeepsTheAutorunValueOfThisProgramStoredCasedOtherwise) {
    // In the second pair the Cyrillic letters differ in case too, so a comparison that folds only
    // the letters A to Z would fail there.
    const std::pair<std::string, std::string> cases[] = {
        {"C:\\Program Files\\Morvane\\Morvane.exe", "\"C:\\PROGRAM FILES\\morvane\\MORVANE.exe\""},
        {"D:\\Программы\\Morvane.exe", "d:\\пРОГРАММЫ\\morvane.EXE"},
    };
    for (const auto& [exe, stored] : cases) {
        os.module.path = exe;
        os.registry.set(RunKey, RunValueName, stored);
        input::click(Form2->BitBtn2);  // cancel reads the stored value again
        EXPECT_TRUE(Form2->CheckBox2.checked()) << stored;
        open();
        input::click(Form2->BitBtn1);
        // OK writes the value anew from the path of the running program, so the casing of the
        // stored one is replaced and the value goes on naming the same file.
        EXPECT_EQ(os.registry.get(RunKey, RunValueName), fake::FakeRegistry::Value(AutorunValue(exe))) << stored;
        open();
    }
}

TEST_F(Options, CancelShowsTheStoredLanguageAndRefillsTheBoxesInTheCurrentOne) {
    // Changes the file behind the program's back: cancel has to read it again rather than use what
    // the program remembers.
    os.profile.set(IniFileName, "Options", "Languadge", "2");
    input::click(Form2->BitBtn2);
    EXPECT_EQ(Form2->ComboBox1.itemIndex(), 2);
    // The box shows the stored language, but its words are still English, because cancel does not
    // apply the language it reads.
    EXPECT_EQ(Form2->ComboBox1.text(), "Russian");

    // OK applies Russian but leaves the boxes' items as they are.
    open();
    input::click(Form2->BitBtn1);
    // The main window is Russian by now while this item still reads in English; only the next
    // cancel fills the boxes again.
    EXPECT_EQ(Form2->ComboBox2.items()[1], "Standart skin");
    open();
    os.profile.set(IniFileName, "Options", "Languadge", "1");
    input::click(Form2->BitBtn2);
    // A stored 1 selects no item: the box shows the word for the default as plain text, now in
    // Russian.
    EXPECT_EQ(Form2->ComboBox1.itemIndex(), -1);
    EXPECT_EQ(Form2->ComboBox1.text(), "Умолчание");
    EXPECT_EQ(Form2->ComboBox2.items()[1], Program.Lang[Text::StandardSkinItem]);
    // Guards the check before it: if the Russian text equalled the English one, that check would
    // pass without any refill.
    EXPECT_NE(Program.Lang[Text::StandardSkinItem], "Standart skin");
}

TEST_F(Options, TheCloseBoxKeepsTheControlsAsLeftAndStoresNothing) {
    input::type(Form2->Edit1, "Пора спать");
    input::drag(Form2->TrackBar1, 180);
    // Unlike cancel, the close box puts nothing back: the typed text and the bar are still there
    // at the next opening, though neither was stored.
    input::closeBox(*Form2);
    EXPECT_TRUE(Form1->enabled());
    EXPECT_FALSE(ini("Text"));
    open();
    EXPECT_EQ(Form2->Edit1.text(), "Пора спать");
    EXPECT_EQ(Form2->TrackBar1.position(), 180);
}

TEST_F(Options, LongAndCyrillicTextsSurviveARestart) {
    for (const std::string& text : {std::string("Пора спать, утро вечера мудренее"), std::string(5000, 'z')}) {
        input::type(Form2->Edit1, text);
        input::click(Form2->BitBtn1);
        restart();
        // The text is cut at 2047 bytes when it is read back: of the 5000 letters 2047 remain,
        // while the shorter Cyrillic one comes back whole.
        EXPECT_EQ(Form2->Edit1.text(), text.size() > 2047 ? text.substr(0, 2047) : text);
        open();
    }
}

TEST_F(Options, AnUnreadableRunValueLeavesTheAutorunBoxAsItWas) {
    os.registry.set(RunKey, RunValueName, 1);  // of the wrong type: unreadable
    // Both states are tried, since a cancel that simply cleared or checked the box would pass with
    // one of them.
    for (bool checked : {true, false}) {
        Form2->CheckBox2.setChecked(checked);
        input::click(Form2->BitBtn2);
        EXPECT_EQ(Form2->CheckBox2.checked(), checked);
        // Unlike an unreadable policy value, an unreadable autorun value is not reported and does
        // not stop cancel.
        EXPECT_TRUE(tk::headless::messageBoxes().empty());
        EXPECT_FALSE(Form2->visible());  // cancel went on to its end
        open();
    }
}

// The About page's fixed texts stand at their places, whatever the
// language; the icon keeps its own size in its frame.
TEST_F(Options, TheAboutPageKeepsItsTextsAndPlaces) {
    const struct {
        tk::Control* control;
        tk::Bounds at;
        const char* text;
    } rows[] = {
        {&Form2->Label9, {81, 73}, "Please visit"},
        {&Form2->Label6, {136, 72}, about::WebLinkText},
        {&Form2->Label10, {211, 73}, "for update."},
        {&Form2->Label11, {81, 88}, "Contact:"},
        {&Form2->Label7, {128, 88}, about::MailLinkText},
        {&Form2->Label4, {80, 16}, "Morvane 1.28 "},
    };
    // showing() asks whether a control can really be seen, so the page that holds these controls
    // has to be the active one.
    input::selectPage(Form2->PageControl1, Form2->TabSheet3);
    for (int language : {1, 2}) {  // English, Russian
        Form2->ComboBox1.setItemIndex(language);
        // Applies the language directly, without OK, so that the same open dialog can be checked
        // in both.
        Form1->LOADINGLANGUADGE();
        for (const auto& r : rows) {
            SCOPED_TRACE(r.control->name());
            EXPECT_EQ(r.control->caption(), r.text);
            // Only left and top are compared; the rows give no width or height.
            EXPECT_EQ(r.control->left(), r.at.left);
            EXPECT_EQ(r.control->top(), r.at.top);
            EXPECT_TRUE(r.control->showing());
        }
    }
    EXPECT_EQ(Form2->Image1.bounds(), (tk::Bounds{16, 24, 41, 41}));
    EXPECT_FALSE(Form2->Image1.stretch());
}

TEST_F(Options, TheLinksOpenHidden) {
    input::selectPage(Form2->PageControl1, Form2->TabSheet3);
    os.log.clear();
    input::click(Form2->Label6);
    input::click(Form2->Label7);
    const auto calls = os.calls("shell.");
    ASSERT_EQ(calls.size(), 2u);
    // The 0 at the end is the show command, which asks for a hidden window; the first 0 is the
    // owner window.
    EXPECT_EQ(calls[0], "shell.shellExecute(0, null, \"" + std::string(about::WebAddress) + "\", \"\", null, 0)");
    EXPECT_EQ(calls[1], "shell.shellExecute(0, null, \"" + std::string(about::MailAddress) + "\", \"\", null, 0)");
}

// Cancel from step 5 on: each control is put back to what the file holds,
// over a control left in another state.
struct CancelRow {
    // Also becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    std::vector<std::pair<const char*, const char*>> stored;  // section Options
    bool russian;  // the current language when cancel runs
    // The expected item of the language box, where -1 means no selection.
    int language;
    std::string languageText;
    int skin;
    // Empty where no skin is selected; the text of the box is not checked then.
    std::optional<std::string> skinText;
    bool hotKey, hide, minutes;
    std::string text;
};

// Lets the test library print a row by its name instead of by its raw bytes.
void PrintTo(const CancelRow& r, std::ostream* os) { *os << r.name; }

// Each row stores only the keys it is about; the rest show what a missing key gives: no language
// item, skin item 1, unchecked boxes and the default text. Hiding stored without the hotkey checks
// both boxes, and a skin of 6 selects nothing.
const CancelRow cancelRows[] = {
    {"LanguageZeroSelectsItemZero", {{"Languadge", "0"}}, false, 0, "Default", 1, "Default", false, false, false,
     "Doing nothing! :-)"},
    {"LanguageTwoSelectsRussian", {{"Languadge", "2"}, {"Skin", "1"}}, false, 2, "Russian", 1, "Default", false,
     false, false, "Doing nothing! :-)"},
    {"SkinOneSelectsItemOneReadingDefault", {{"Skin", "1"}, {"Text", "Пора спать"}}, false, -1, "Default", 1,
     "Default", false, false, false, "Пора спать"},
    {"SkinThreeSelectsCube", {{"Skin", "3"}}, false, -1, "Default", 3, "Cube", false, false, false,
     "Doing nothing! :-)"},
    {"ASkinOutsideTheListLeavesNoSelection", {{"Skin", "6"}}, false, -1, "Default", -1, std::nullopt, false, false,
     false, "Doing nothing! :-)"},
    {"HidingWithoutTheHotkeyChecksBoth", {{"HideMV", "1"}, {"HotKey", "0"}, {"AllInMinutes", "1"}}, false, -1,
     "Default", 1, "Default", true, true, true, "Doing nothing! :-)"},
    {"TheHotkeyAlone", {{"HotKey", "1"}, {"HideMV", "0"}}, false, -1, "Default", 1, "Default", true, false, false,
     "Doing nothing! :-)"},
    {"AMissingTextReadsSlot66OfTheCurrentLanguage", {{"Languadge", "2"}}, true, 2, "Русский", 1, "Умолчание", false,
     false, false, "Ничего не сделано! :-)"},
};

class OptionsCancel : public Options, public ::testing::WithParamInterface<CancelRow> {};

TEST_P(OptionsCancel, PutsEveryControlBackToTheStoredValue) {
    const CancelRow& r = GetParam();
    for (const auto& [key, value] : r.stored) os.profile.set(IniFileName, "Options", key, value);
    if (r.russian) {
        // Makes Russian the current language before cancel runs, so the refilled boxes and the
        // default text are expected in Russian.
        Form2->ComboBox1.setItemIndex(2);
        Form1->LOADINGLANGUADGE();
    }
    // Every control in another state than the one expected.
    input::select(Form2->ComboBox1, r.language == 1 ? 2 : 1);
    input::select(Form2->ComboBox2, r.skin == 4 ? 5 : 4);
    Form2->CheckBox3.setChecked(!r.hide);
    // Set after CheckBox3, because checking that one by a click checks this one too.
    Form2->CheckBox4.setChecked(!r.hotKey);
    Form2->CheckBox5.setChecked(!r.minutes);
    input::type(Form2->Edit1, "typed, not stored");

    input::click(Form2->BitBtn2);
    // A message would mean that cancel stopped early and that the later controls were never
    // reached.
    EXPECT_TRUE(tk::headless::messageBoxes().empty());
    EXPECT_FALSE(Form2->visible());
    EXPECT_EQ(Form2->ComboBox1.itemIndex(), r.language);
    EXPECT_EQ(Form2->ComboBox1.text(), r.languageText);
    EXPECT_EQ(Form2->ComboBox2.itemIndex(), r.skin);
    if (r.skinText) {
        EXPECT_EQ(Form2->ComboBox2.text(), *r.skinText);
    }
    EXPECT_EQ(Form2->CheckBox4.checked(), r.hotKey);
    EXPECT_EQ(Form2->CheckBox3.checked(), r.hide);
    EXPECT_EQ(Form2->CheckBox5.checked(), r.minutes);
    EXPECT_EQ(Form2->Edit1.text(), r.text);
}

INSTANTIATE_TEST_SUITE_P(Table, OptionsCancel, ::testing::ValuesIn(cancelRows),
                         [](const auto& test) { return std::string(test.param.name); });

class FirstRun : public WindowSet {
protected:
    // Starts the program as a first run, which opens Form6 over the main window; the tests of this
    // class begin with it open.
    void SetUp() override {
        WindowSet::SetUp();
        start(/*firstRun=*/true);
        ASSERT_TRUE(Form6->visible());
    }
};

TEST_F(FirstRun, ThePreviewsShowTheStoresPicturesAtEachActivation) {
    // Set only after the start, so the preview still shows what it took at the first activation.
    // It must follow when the window is activated again.
    const tk::Picture butterfly{2, 1, {0x112233, 0x445566}};
    Form4->Image6.setPicture(butterfly);
    Form2->show();  // another window takes the activation, then this one again
    input::activated(*Form6);
    EXPECT_EQ(Form6->Image3.picture(), butterfly);
}

TEST_F(FirstRun, OkAtOnceChoosesRussianAndTheStandardSkin) {
    // Nothing is chosen first, so this stores what the window offers by itself: language 2 and
    // skin 1.
    input::click(Form6->BitBtn1);
    EXPECT_EQ(os.profile.stored(IniFileName, "Options", "Languadge"), "2");
    EXPECT_EQ(os.profile.stored(IniFileName, "Options", "Skin"), "1");
    // Written by OK along with the choices; closing the window another way leaves it out, and the
    // window then comes again.
    EXPECT_EQ(os.profile.stored(IniFileName, "Options", "OnlyOnePref"), "1");
    EXPECT_EQ(Form1->BitBtn6.caption(), "пуск");
    EXPECT_FALSE(Form1->Image2.visible());
    EXPECT_TRUE(Form1->enabled());
    restart();
    EXPECT_FALSE(Form6->visible());
}

TEST_F(FirstRun, EnglishAndTheButterflyApplySkinFourAndShowInOptions) {
    input::click(Form6->RadioButton2);
    input::click(Form6->RadioButton5);
    input::click(Form6->BitBtn1);
    EXPECT_EQ(os.profile.stored(IniFileName, "Options", "Languadge"), "1");
    EXPECT_EQ(os.profile.stored(IniFileName, "Options", "Skin"), "4");
    EXPECT_TRUE(Form1->Image2.visible());
    EXPECT_EQ(Form1->Image2.picture(), Form4->Image6.picture());
    EXPECT_EQ(Form1->BitBtn6.caption(), "start");
    // The Options dialog was never opened here, yet its boxes already show the new choice.
    EXPECT_EQ(Form2->ComboBox1.itemIndex(), 1);
    EXPECT_EQ(Form2->ComboBox2.itemIndex(), 4);
}

// Each of the five skins offered stores its number and is applied.
TEST_F(FirstRun, EachSkinStoresAndAppliesItsNumber) {
    // Four one-pixel pictures of different colors, so a comparison tells exactly which of them the
    // skin used.
    const tk::Picture sun{1, 1, {0x000001}}, dice{1, 1, {0x000002}}, butterfly{1, 1, {0x000003}},
        swirl{1, 1, {0x000004}};
    Form4->Image1.setPicture(sun);
    Form4->Image2.setPicture(dice);
    Form4->Image6.setPicture(butterfly);
    Form4->Image7.setPicture(swirl);
    const struct {
        // A pointer to the member, so a row can name the button without the form; it is joined
        // with Form6 at the click.
        tk::RadioButton TForm6::*button;
        int skin;
        const tk::Picture* background;  // none for the standard look
    } rows[] = {{&TForm6::RadioButton7, 1, nullptr},
                {&TForm6::RadioButton3, 2, &sun},
                {&TForm6::RadioButton4, 3, &dice},
                {&TForm6::RadioButton5, 4, &butterfly},
                {&TForm6::RadioButton6, 5, &swirl}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.skin);
        // OK closes the window, so from the second row on it has to be shown again.
        if (!Form6->visible()) Form6->showOver(*Form1);
        input::click(Form6->*row.button);
        input::click(Form6->BitBtn1);
        EXPECT_EQ(os.profile.stored(IniFileName, "Options", "Skin"), std::to_string(row.skin));
        EXPECT_EQ(Form2->ComboBox2.itemIndex(), row.skin);
        // Skin 1 is the standard look and hides the picture; the other four show it.
        EXPECT_EQ(Form1->Image2.visible(), row.background != nullptr);
        if (row.background) {
            EXPECT_EQ(Form1->Image2.picture(), *row.background);
        }
    }
}

TEST_F(FirstRun, ClosingOtherwiseStoresNothingAndItComesAgain) {
    input::closeBox(*Form6);
    EXPECT_TRUE(Form1->enabled());
    // Without this mark the program cannot tell that the preferences were ever chosen.
    EXPECT_FALSE(os.profile.stored(IniFileName, "Options", "OnlyOnePref"));
    restart(/*firstRun=*/true);
    EXPECT_TRUE(Form6->visible());
}

}  // namespace
