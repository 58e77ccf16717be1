// The language tables, the language application and the skins.
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "native/window_set_fixture.h"
#include "toolkit/picture.h"

namespace {

using tk::input;

// Binary mode keeps line-end and end-of-file bytes as they are in the picture. A file that cannot
// be opened gives an empty vector and no error here, so a wrong name shows up only in what a test
// then expects of the decoded picture.
std::vector<std::uint8_t> readFile(const std::string& name) {
    std::ifstream in(std::string(MORVANE_SOURCE_DIR) + "/resources/pictures/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Whether a slot has a name. The compiler says when a name is missing here.
bool named(int slot) {
    // There is no default case on purpose: with one, the compiler would no longer warn of an
    // enumerator missing from the list. A new text therefore needs its case here as well as its
    // words in both tables.
    switch (Text(slot)) {
        case Text::Cancel: case Text::ModeButton: case Text::Waiting: case Text::MinutesUnit: case Text::SecondsUnit:
        case Text::TimeLeft: case Text::HoursUnit: case Text::DaysUnit: case Text::StartButton: case Text::StartHint:
        case Text::ModeHint: case Text::StatusButton: case Text::StatusHint: case Text::MinimizeHint:
        case Text::HelpHint: case Text::CloseHint: case Text::HoursHeading: case Text::MinutesHeading:
        case Text::SecondsHeading: case Text::TimeFrame: case Text::TurnOffForcedItem: case Text::TurnOffItem:
        case Text::RestartItem: case Text::LogOffItem: case Text::HibernateItem: case Text::SuspendItem:
        case Text::TaskItem: case Text::TextItem: case Text::OptionsItem: case Text::DaysShort:
        case Text::TurnOffForcedLabel: case Text::TurnOffLabel: case Text::RestartLabel: case Text::LogOffLabel:
        case Text::HibernateLabel: case Text::SuspendLabel: case Text::TaskLabel: case Text::TextLabel:
        case Text::TaskButton: case Text::TaskHint: case Text::KillProcessItem: case Text::DefaultItem:
        case Text::EnglishItem: case Text::RussianItem: case Text::LanguageFrame: case Text::OptionsTitle:
        case Text::GeneralPage: case Text::OpacityFrame: case Text::SkinFrame: case Text::RestartNeededNote:
        case Text::KillProcessLabel: case Text::OpacityMinLabel: case Text::OpacityMaxLabel: case Text::ToolsPage:
        case Text::StartMenuPolicyBox: case Text::AutorunBox: case Text::HideBox: case Text::HotKeyBox:
        case Text::AboutPage: case Text::SunSkinItem: case Text::StandardSkinItem: case Text::DiceSkinItem:
        case Text::ButterflySkinItem: case Text::SwirlSkinItem: case Text::HotKeyRefused: case Text::MinutesBox:
        case Text::DefaultShownText: case Text::TaskEditorTitle: case Text::ProgramNameLabel:
        case Text::ProgramParamsLabel: case Text::KillProcessHint: case Text::KillProcessButton:
        case Text::ProcessChooserTitle: case Text::ChosenLabel: case Text::RefreshButton: case Text::WakeOnLanItem:
        case Text::WakeOnLanFullName: case Text::WakeOnLanButton: case Text::WakeOnLanHint: case Text::WakeOnLanHelp:
        case Text::LocalMac: case Text::WakeOnLanInfoButton: case Text::LocalMacButton: case Text::AlarmClock:
        case Text::AlarmClockButton: case Text::AlarmClockHint: case Text::PlaySongButton: case Text::StopSongButton:
        case Text::AlarmStartsByItsButton: case Text::StopRingButton: case Text::AlarmOptionsFrame:
        case Text::AlarmTimeLabel: case Text::AlarmDateLabel: case Text::SongLabel: case Text::DisarmButton:
        case Text::ArmButton: case Text::ArmAndHibernateButton: case Text::AlarmInfoButton: case Text::Disarmed:
        case Text::AlarmHelp: case Text::NotArmed: case Text::AlarmMomentPast: case Text::ArmingFailed:
        case Text::AlarmTimeFromMainWindow: case Text::WarningCancel: case Text::WarningPostpone:
        case Text::WarningNow: case Text::WarningIn: case Text::WarningSeconds: case Text::UnlistedTime:
        case Text::ProcessesNotEnded: case Text::AwakeRefusedHint:
        case Text::WaitCountdownItem: case Text::WaitTimeOfDayItem: case Text::WaitProgramEndsItem:
        case Text::WaitNoInputItem: case Text::WaitQuietNetworkItem: case Text::WaitQuietProcessorItem:
        case Text::NoSuchProgram: case Text::NoInputSubject: case Text::QuietNetworkSubject:
        case Text::QuietProcessorSubject: case Text::RateUnit: case Text::WaitChoiceTitle:
        case Text::ProgramLabel: case Text::AdapterLabel: case Text::EveryAdapter: case Text::QuietBelowKBps:
        case Text::QuietBelowPercent: case Text::MissedDueAt: case Text::MissedWhileAsleep: case Text::NoWakeHint:
        case Text::ShowMorvaneItem: case Text::CloseItem:
            return true;
    }
    // Reached by a number that no enumerator has. The cast to Text accepts such a number, and it
    // matches no case; slot 109 comes out here.
    return false;
}

// Every named text is there in both languages; the slot without a name is
// the empty one of the first tables, kept so that the later slots keep
// their numbers.
TEST(LanguageTables, HaveEveryNamedTextInBothLanguagesAndNoOtherText) {
    // Collected over the whole loop so that the end of the test can compare the complete list: a
    // second gap, or a name given to slot 109, fails even if the tables agree with it.
    std::vector<int> unnamed;
    for (int slot = 0; slot < LanguageSlots; ++slot) {
        if (!named(slot)) unnamed.push_back(slot);
        // The check works both ways: a named slot must have words, and an unnamed one must be
        // empty. The slot number in the message tells which entry is wrong.
        for (const LanguageTexts* table : {&LangEnglish, &LangRussian})
            EXPECT_EQ((*table)[std::size_t(slot)].empty(), !named(slot)) << slot;
    }
    EXPECT_EQ(unnamed, std::vector<int>{109});
    // The size is a plain number, so adding or removing a text needs a change here too: 135
    // entries are slots 0 to 134, with 109 counted among them.
    EXPECT_EQ(LangEnglish.size(), 135u);
}

// A line feed is looked for in the whole of both tables. The two help texts must in turn hold a
// carriage return, which shows that texts of several lines are really among those checked.
TEST(LanguageTables, LinesBreakWithACarriageReturnAlone) {
    for (const LanguageTexts* table : {&LangEnglish, &LangRussian}) {
        for (std::size_t i = 0; i < table->size(); ++i) EXPECT_EQ((*table)[i].find('\n'), std::string_view::npos) << i;
        // The help texts of the wake-on-LAN and alarm windows are the ones of several lines.
        for (Text text : {Text::WakeOnLanHelp, Text::AlarmHelp})
            EXPECT_NE(TableOf(*table)[text].find('\r'), std::string::npos) << int(text);
    }
}

// Starts the program anew for each test, so a language, skin or wait left by one test does not
// reach the next through the windows.
class Presentation : public WindowSet {
protected:
    // The base set-up comes first and start() second; the tests then find Form1, Form2 and the
    // others ready to use. A derived fixture has to call this one before it touches a window.
    void SetUp() override {
        WindowSet::SetUp();
        start();
    }
    // The routine takes no argument: the choice reaches it through the box, so the position has to
    // be set before the call. Position 2 gives Russian; -1, 0 and 1 give English.
    void chooseLanguage(int position) {
        Form2->ComboBox1.setItemIndex(position);
        Form1->LOADINGLANGUADGE();
    }
};

// Checks which table each box position selects by comparing the whole of Program.Lang, not a
// single text.
TEST_F(Presentation, LanguageChoiceRule) {
    // Russian stands before each English case, so a call that did nothing would leave Russian and
    // fail. The list also ends with Russian, which the second half of the test builds on.
    const std::pair<int, const LanguageTexts*> cases[] = {
        {2, &LangRussian}, {-1, &LangEnglish}, {2, &LangRussian}, {0, &LangEnglish},
        {2, &LangRussian}, {1, &LangEnglish}, {2, &LangRussian},
    };
    for (auto [position, table] : cases) {
        chooseLanguage(position);
        EXPECT_EQ(Program.Lang, TableOf(*table)) << position;
    }
    // A position outside the tables leaves the language as it is.
    Form2->ComboBox1.addItem("more");
    // The added rows give the box positions beyond 2, up to the 5 tried below.
    Form2->ComboBox1.addItem("more");
    Form2->ComboBox1.addItem("more");
    // Russian is still loaded from the last case above. If 3 or 5 were treated like -1, the table
    // would turn English and the comparison would fail.
    for (int position : {3, 5}) {
        chooseLanguage(position);
        EXPECT_EQ(Program.Lang, TableOf(LangRussian)) << position;
    }
}

// One text the language routine writes: where it goes and which it is.
struct Written {
    // The control's name as the failure message shows it; nothing is looked up by it.
    std::string where;
    // Both functions reach the control by reference and read or write it at the moment of the
    // call, so a row must not outlive its windows.
    std::function<std::string()> get;
    // Lets a test overwrite the text first, so that it can tell a fresh write from an old value.
    std::function<void(std::string)> set;
    Text text;
};

// A template, because forms, labels, buttons and menu items are different classes that share just
// the caption calls. Capturing the reference parameter by reference binds to the control itself,
// so the functions still work after this one has returned.
template <class C>
Written captionOf(std::string where, C& c, Text text) {
    return {std::move(where), [&c] { return c.caption(); }, [&c](std::string t) { c.setCaption(std::move(t)); },
            text};
}

// The same for the hint. A control with both texts gets two rows: Form1.BitBtn7 has TaskButton as
// its caption and TaskHint as its hint.
template <class C>
Written hintOf(std::string where, C& c, Text text) {
    return {std::move(where), [&c] { return c.hint(); }, [&c](std::string t) { c.setHint(std::move(t)); }, text};
}

// Every caption, title and hint the language routine writes, window by
// window (the extra button's texts follow the action: the next test).
std::vector<Written> writtenTexts(const ProgramWindows& w) {
    // Several rows may share a slot: OptionsTitle goes to Form2 and to its GroupBox1, and Waiting
    // is both caption and hint of Form1.Label2. A text newly written by the language routine needs
    // a row here to be covered by the test below.
    return {
        captionOf("Form5.BitBtn2", w.Form5.BitBtn2, Text::RefreshButton),
        captionOf("Form5.Label1", w.Form5.Label1, Text::ChosenLabel),
        captionOf("Form5.GroupBox1", w.Form5.GroupBox1, Text::ProcessChooserTitle),
        captionOf("Form5", w.Form5, Text::ProcessChooserTitle),

        captionOf("Form8.BitBtn7", w.Form8.BitBtn7, Text::Cancel),
        captionOf("Form8.BitBtn4", w.Form8.BitBtn4, Text::AlarmInfoButton),
        captionOf("Form8.BitBtn6", w.Form8.BitBtn6, Text::ArmAndHibernateButton),
        captionOf("Form8.BitBtn1", w.Form8.BitBtn1, Text::ArmButton),
        captionOf("Form8.BitBtn5", w.Form8.BitBtn5, Text::DisarmButton),
        captionOf("Form8.Label4", w.Form8.Label4, Text::SongLabel),
        captionOf("Form8.Label1", w.Form8.Label1, Text::AlarmDateLabel),
        captionOf("Form8.Label2", w.Form8.Label2, Text::AlarmTimeLabel),
        captionOf("Form8.GroupBox1", w.Form8.GroupBox1, Text::AlarmOptionsFrame),
        captionOf("Form8", w.Form8, Text::AlarmClock),

        captionOf("Form9.BitBtn1", w.Form9.BitBtn1, Text::StopRingButton),
        captionOf("Form9", w.Form9, Text::AlarmClock),

        captionOf("Form1.WOL1", w.Form1.WOL1, Text::WakeOnLanItem),
        captionOf("Form1.AlarmClock1", w.Form1.AlarmClock1, Text::AlarmClock),

        captionOf("Form7.BitBtn1", w.Form7.BitBtn1, Text::WakeOnLanInfoButton),
        captionOf("Form7.BitBtn2", w.Form7.BitBtn2, Text::LocalMacButton),

        captionOf("Form3.Label2", w.Form3.Label2, Text::ProgramParamsLabel),
        captionOf("Form3.Label1", w.Form3.Label1, Text::ProgramNameLabel),
        captionOf("Form3", w.Form3, Text::TaskEditorTitle),

        captionOf("Form2.CheckBox5", w.Form2.CheckBox5, Text::MinutesBox),
        captionOf("Form2.TabSheet3", w.Form2.TabSheet3, Text::AboutPage),
        captionOf("Form2.CheckBox1", w.Form2.CheckBox1, Text::StartMenuPolicyBox),
        captionOf("Form2.CheckBox2", w.Form2.CheckBox2, Text::AutorunBox),
        captionOf("Form2.CheckBox3", w.Form2.CheckBox3, Text::HideBox),
        captionOf("Form2.CheckBox4", w.Form2.CheckBox4, Text::HotKeyBox),
        captionOf("Form2.TabSheet2", w.Form2.TabSheet2, Text::ToolsPage),
        captionOf("Form2.BitBtn2", w.Form2.BitBtn2, Text::Cancel),
        captionOf("Form2.Label2", w.Form2.Label2, Text::OpacityMinLabel),
        captionOf("Form2.Label3", w.Form2.Label3, Text::OpacityMaxLabel),
        captionOf("Form2.Label1", w.Form2.Label1, Text::RestartNeededNote),
        captionOf("Form2.GroupBox6", w.Form2.GroupBox6, Text::SkinFrame),
        captionOf("Form2.GroupBox4", w.Form2.GroupBox4, Text::OpacityFrame),
        captionOf("Form2.TabSheet1", w.Form2.TabSheet1, Text::GeneralPage),
        captionOf("Form2.GroupBox1", w.Form2.GroupBox1, Text::OptionsTitle),
        captionOf("Form2", w.Form2, Text::OptionsTitle),
        captionOf("Form2.GroupBox5", w.Form2.GroupBox5, Text::LanguageFrame),

        captionOf("Form1.Killprocess1", w.Form1.Killprocess1, Text::KillProcessItem),
        captionOf("Form1.BitBtn7", w.Form1.BitBtn7, Text::TaskButton),
        hintOf("Form1.BitBtn7", w.Form1.BitBtn7, Text::TaskHint),
        captionOf("Form1.urnOff1", w.Form1.urnOff1, Text::TurnOffForcedItem),
        captionOf("Form1.urnOff2", w.Form1.urnOff2, Text::TurnOffItem),
        captionOf("Form1.Restart1", w.Form1.Restart1, Text::RestartItem),
        captionOf("Form1.LogOff1", w.Form1.LogOff1, Text::LogOffItem),
        captionOf("Form1.Hibernate1", w.Form1.Hibernate1, Text::HibernateItem),
        captionOf("Form1.Suspend1", w.Form1.Suspend1, Text::SuspendItem),
        captionOf("Form1.ask1", w.Form1.ask1, Text::TaskItem),
        captionOf("Form1.Nothing1", w.Form1.Nothing1, Text::TextItem),
        captionOf("Form1.dvsdf1", w.Form1.dvsdf1, Text::OptionsItem),
        captionOf("Form1.GroupBox1", w.Form1.GroupBox1, Text::TimeFrame),
        captionOf("Form1.Label3", w.Form1.Label3, Text::HoursHeading),
        captionOf("Form1.Label4", w.Form1.Label4, Text::MinutesHeading),
        captionOf("Form1.Label5", w.Form1.Label5, Text::SecondsHeading),
        hintOf("Form1.BitBtn3", w.Form1.BitBtn3, Text::CloseHint),
        hintOf("Form1.BitBtn2", w.Form1.BitBtn2, Text::HelpHint),
        hintOf("Form1.BitBtn1", w.Form1.BitBtn1, Text::MinimizeHint),
        captionOf("Form1.BitBtn4", w.Form1.BitBtn4, Text::StatusButton),
        hintOf("Form1.BitBtn4", w.Form1.BitBtn4, Text::StatusHint),
        captionOf("Form1.BitBtn5", w.Form1.BitBtn5, Text::ModeButton),
        hintOf("Form1.BitBtn5", w.Form1.BitBtn5, Text::ModeHint),
        captionOf("Form1.Label2", w.Form1.Label2, Text::Waiting), hintOf("Form1.Label2", w.Form1.Label2, Text::Waiting),
        captionOf("Form1.BitBtn6", w.Form1.BitBtn6, Text::StartButton),
        hintOf("Form1.BitBtn6", w.Form1.BitBtn6, Text::StartHint),
    };
}

// Goes through both languages with the same rows; they can be built once because their functions
// read the live controls.
TEST_F(Presentation, EveryWrittenTextTakesItsSlotInBothLanguages) {
    const std::vector<Written> rows = writtenTexts(*windows);
    for (auto [position, table] : {std::pair{2, &LangRussian}, std::pair{1, &LangEnglish}}) {
        // A text left as it stood would pass in English, whose slots often
        // equal the windows' design texts.
        for (const Written& w : rows) w.set("stale");
        chooseLanguage(position);
        // The expected words come from the table itself and not from Program.Lang, so a wrongly
        // loaded language cannot agree with itself.
        const LanguageTable expected = TableOf(*table);
        for (const Written& w : rows) EXPECT_EQ(w.get(), expected[w.text]) << w.where << ", slot " << int(w.text);
    }
}

// Russian is chosen because it would expose a write: these captions have no row in the list above
// and must keep the words they have without the tables, English ones included.
TEST_F(Presentation, TextsOutsideTheTablesStayInRussian) {
    chooseLanguage(2);
    EXPECT_EQ(Form2->BitBtn1.caption(), "ok");
    EXPECT_EQ(Form2->GroupBox8.caption(), "Текст");
    EXPECT_EQ(Form2->Label9.caption(), "Please visit");
    // These two letters are Cyrillic, while the "ok" of Form2 is Latin. They look alike but do not
    // compare equal, so one must not be copied over the other.
    EXPECT_EQ(Form5->BitBtn1.caption(), "ок");
    EXPECT_EQ(Form7->BitBtn3.caption(), "OK");
    EXPECT_EQ(Form7->caption(), "WOL");
    EXPECT_EQ(Form1->BitBtn9.caption(), "Start timer in 1 minutes");
}

// The first loop covers the codes that have texts of their own, the second codes that leave the
// button alone. The second depends on the first, so their order matters.
TEST_F(Presentation, ExtraButtonTextsFollowTheActionCode) {
    const std::tuple<std::uint16_t, const char*, const char*> cases[] = {
        {8, "kp", "Kill Process"},
        {10, "w", "Wake On LAN - Power On other computer in Local Area Network"},
        {11, "ac", "Power on your computer and play song"},
    };
    for (auto [code, caption, hint] : cases) {
        // The code is set directly, without a click on the menu, so the new caption and hint can
        // come only from the language routine called next.
        Program.SelectedMode = code;
        Form1->LOADINGLANGUADGE();
        EXPECT_EQ(Form1->BitBtn8.caption(), caption);
        EXPECT_EQ(Form1->BitBtn8.hint(), hint);
    }
    // The "ac" expected here is what code 11, the last row above, left on the button. With the
    // rows in another order the expected caption would be another one. Choosing Russian does not
    // change it either.
    for (std::uint16_t code : {std::uint16_t(1), std::uint16_t(7), std::uint16_t(9)}) {
        Program.SelectedMode = code;
        chooseLanguage(2);
        EXPECT_EQ(Form1->BitBtn8.caption(), "ac") << code;
    }
}

// The wait goes on under the new texts, and its stop button stays a stop.
TEST_F(Presentation, LanguageInTheMiddleOfAWaitShowsTheWaitInTheNewLanguage) {
    // Item 1 of this box is one minute: after one second of the test clock 59 seconds are left,
    // and after the next 58.
    input::select(Form1->ComboBox2, 1);
    input::click(Form1->BitBtn6);
    tk::headless::advance(1000);
    // No time passes between this call and the three checks after it, so the language routine
    // itself must rewrite the remaining time, the stop button and the application title, without
    // waiting for the next tick.
    chooseLanguage(2);
    EXPECT_EQ(Form1->Label2.caption(), "59 сек.");
    EXPECT_EQ(Form1->BitBtn5.caption(), "отмена");
    EXPECT_EQ(tk::application.title(), "Ост.: 00:00:59");
    // The window caption is checked after one more second, which also shows that the countdown
    // went on: 00:00:59 has become 00:00:58.
    tk::headless::advance(1000);
    EXPECT_EQ(Form1->caption(), "MV 1.28 (00:00:58)");
    // The same button is the stop during a wait and the mode button otherwise. After the click
    // there is no wait, and the caption turns from the Russian cancel to the Russian mode text, so
    // the new language outlasts the wait.
    input::click(Form1->BitBtn5);
    EXPECT_EQ(Form1->wait().kind(), nullptr);
    EXPECT_EQ(Program.ModeWork, 1);
    EXPECT_EQ(Form1->BitBtn5.caption(), "режим");
}

// Adds the real pictures to Form4's images, from which the expected backgrounds and clock symbols
// are taken, and a way to record how the main window looks.
class Skins : public Presentation {
protected:
    void SetUp() override {
        Presentation::SetUp();
        // The pairing matters to the colour table below: images 3, 4 and 5 are the white, blue and
        // orange clocks, the others the backgrounds. With images left empty, a comparison could
        // not tell one picture from another.
        const std::pair<tk::Image*, const char*> store[] = {
            {&Form4->Image1, "skin_sun.jpg"},     {&Form4->Image2, "skin_dice.jpg"},
            {&Form4->Image3, "clock_white.bmp"},  {&Form4->Image4, "clock_blue.bmp"},
            {&Form4->Image5, "clock_orange.bmp"}, {&Form4->Image6, "skin_butterfly.jpg"},
            {&Form4->Image7, "skin_swirl.jpg"},
        };
        for (auto [image, file] : store) image->setPicture(tk::decodePicture(readFile(file)));
    }

    // A copy of what a skin may change in the main window, taken at one moment. Two of them can be
    // compared after the window has moved on to another skin.
    struct Look {
        tk::Color window;
        tk::BorderStyle frame;
        bool background;
        tk::Picture backgroundPicture;
        tk::Color label1, label2, label3, label4, label5;
        tk::Picture symbol;
        bool symbolTransparent;
        std::vector<tk::Color> buttons;
        std::vector<tk::Color> boxes;
        // The default comparison covers the members declared here, so a new one joins the
        // whole-look comparisons by itself, provided look() fills it.
        bool operator==(const Look&) const = default;
    };
    // The values in braces follow the order in which Look declares its members; a member moved
    // there must move here too. The two lists start empty and are filled afterwards.
    Look look() const {
        Look l{Form1->color(), Form1->borderStyle(), Form1->Image2.visible(), Form1->Image2.picture(),
               Form1->Label1.font().color, Form1->Label2.font().color, Form1->Label3.font().color,
               Form1->Label4.font().color, Form1->Label5.font().color, Form1->Image1.picture(),
               Form1->Image1.transparent(), {}, {}};
        // Seven buttons, BitBtn2 to BitBtn8; the tests compare with lists of exactly seven
        // colours, so a button added here changes those numbers as well.
        for (auto* b : {&Form1->BitBtn2, &Form1->BitBtn3, &Form1->BitBtn4, &Form1->BitBtn5, &Form1->BitBtn6,
                        &Form1->BitBtn7, &Form1->BitBtn8})
            l.buttons.push_back(b->font().color);
        for (auto* c : {&Form1->ComboBox1, &Form1->ComboBox2, &Form1->ComboBox3}) l.boxes.push_back(c->font().color);
        return l;
    }
};

// Goes through the four skins with a background, then the standard one, and at last checks that 0
// means the same as 1.
TEST_F(Skins, EachSkinMatchesItsColourTable) {
    const tk::Color cream = tk::clCream, black = tk::clBlack;
    const tk::Color violet = tk::rgb(51, 0, 102), orange = tk::rgb(255, 91, 13), pale = tk::rgb(240, 255, 240),
                    dark = tk::rgb(0, 47, 23), red = tk::rgb(255, 0, 0), maroon = tk::rgb(128, 0, 0);
    // What one skin should give. The images are pointers into Form4, so the picture is compared
    // with the one stored there; headings is the colour of Label3 and Label5.
    struct Row {
        int skin;
        tk::Image* background;
        tk::Color label1, label2, headings;
        tk::Image* symbol;
        tk::Color buttons, boxes;
    };
    const Row rows[] = {
        {2, &Form4->Image1, violet, violet, violet, &Form4->Image4, orange, black},
        {3, &Form4->Image2, pale, pale, pale, &Form4->Image5, black, black},
        {4, &Form4->Image6, dark, dark, red, &Form4->Image5, black, black},
        {5, &Form4->Image7, red, black, black, &Form4->Image5, maroon, maroon},
    };
    // The skins follow one another without a reset, so a value that a skin failed to set would
    // stay from the row before: going from 4 to 5, the headings must turn from red to black.
    for (const auto& r : rows) {
        Form1->ChangeSkin(r.skin);
        const Look l = look();
        EXPECT_TRUE(l.background) << r.skin;
        EXPECT_EQ(l.backgroundPicture, r.background->picture()) << r.skin;
        EXPECT_TRUE(Form1->Image2.stretch());
        EXPECT_EQ(l.label1, r.label1) << r.skin;
        EXPECT_EQ(l.label2, r.label2) << r.skin;
        EXPECT_EQ(l.label3, r.headings) << r.skin;
        EXPECT_EQ(l.label5, r.headings) << r.skin;
        EXPECT_EQ(l.symbol, r.symbol->picture()) << r.skin;
        EXPECT_TRUE(l.symbolTransparent);
        // Comparing with a list of seven equal colours checks the number of buttons and each
        // colour at once.
        EXPECT_EQ(l.buttons, std::vector<tk::Color>(7, r.buttons)) << r.skin;
        EXPECT_EQ(l.boxes, std::vector<tk::Color>(3, r.boxes)) << r.skin;
    }
    // Back to the standard skin: no background, cream texts, black frame.
    Form1->setBorderStyle(tk::BorderStyle::Single);
    // White and the single frame differ from what the standard skin sets, so the black window and
    // the tool window frame expected below must come from ChangeSkin(1).
    Form1->setColor(tk::clWhite);
    Form1->ChangeSkin(1);
    const Look standard = look();
    EXPECT_FALSE(standard.background);
    EXPECT_EQ(standard.window, black);
    EXPECT_EQ(standard.frame, tk::BorderStyle::ToolWindow);
    EXPECT_EQ((std::vector{standard.label1, standard.label2, standard.label3, standard.label4, standard.label5}),
              std::vector<tk::Color>(5, cream));
    EXPECT_EQ(standard.symbol, Form4->Image3.picture());
    EXPECT_FALSE(standard.symbolTransparent);
    EXPECT_EQ(standard.buttons, std::vector<tk::Color>(7, black));

    // Skins 1 and 0 are both reached from skin 4, so anything they leave untouched is the same in
    // the two looks.
    Form1->ChangeSkin(4);
    Form1->ChangeSkin(1);
    const Look fromOne = look();
    // Going back to 4 first is needed: from skin 1, a ChangeSkin(0) that did nothing would pass.
    Form1->ChangeSkin(4);
    Form1->ChangeSkin(0);
    EXPECT_EQ(look(), fromOne);
}

// The numbers tried are the nearest on either side of the valid 0 to 5. Skin 3 comes first so that
// a fall back to the standard skin would show.
TEST_F(Skins, NumbersOutsideTheSkinsChangeNothing) {
    Form1->ChangeSkin(3);
    const Look before = look();
    // Counted after the change to skin 3, so its own repaints are left out. An equal count later
    // shows that the window was not even redrawn with the same values.
    const int repaints = tk::headless::repaints(*Form1);
    Form1->ChangeSkin(-1);
    Form1->ChangeSkin(6);
    EXPECT_EQ(look(), before);
    EXPECT_EQ(tk::headless::repaints(*Form1), repaints);
}

// A skin changes the clock's picture and transparency but not whether it is shown. Both states are
// tried, since a skin that turned the clock on would pass with the shown one alone.
TEST_F(Skins, ClockSymbolKeepsItsShownState) {
    for (bool shown : {false, true}) {
        Form1->Image1.setVisible(shown);
        for (int skin : {2, 1, 5, 0}) {
            Form1->ChangeSkin(skin);
            EXPECT_EQ(Form1->Image1.visible(), shown) << skin;
        }
    }
}

// Needs no windows, only the files and the decoder. A picture replaced by one of another size has
// to be changed here too.
TEST(StorePictures, DecodeToTheirSizesWithBlackKeyPixels) {
    const std::tuple<const char*, int, int> files[] = {
        {"skin_sun.jpg", 98, 98},     {"skin_dice.jpg", 80, 80},    {"skin_butterfly.jpg", 98, 98},
        {"skin_swirl.jpg", 98, 98},   {"clock_white.bmp", 16, 14},  {"clock_blue.bmp", 16, 14},
        {"clock_orange.bmp", 16, 14},
    };
    for (auto [file, w, h] : files) {
        const tk::Picture p = tk::decodePicture(readFile(file));
        EXPECT_EQ(p.width, w) << file;
        EXPECT_EQ(p.height, h) << file;
    }
    // Colours are written 0xRRGGBB, so 0x0000FF is pure blue.
    const std::pair<const char*, std::uint32_t> symbols[] = {
        {"clock_white.bmp", 0xFFFFFF}, {"clock_blue.bmp", 0x0000FF}, {"clock_orange.bmp", 0xEA4D00}};
    for (auto [file, colour] : symbols) {
        const tk::Picture p = tk::decodePicture(readFile(file));
        // The bottom left pixel, (0, 13) in a picture 14 high, must belong to the black ground and
        // not to the clock.
        EXPECT_EQ(p.pixel(0, p.height - 1), 0u) << file;
        // The set reduces the 16 x 14 = 224 pixels to the different colours among them. It must
        // hold exactly black and the clock's colour: a shade between the two fails, and so does a
        // picture all in black.
        std::set<std::uint32_t> colours(p.pixels.begin(), p.pixels.end());
        EXPECT_EQ(colours, (std::set<std::uint32_t>{0, colour})) << file;
    }
}

TEST(StorePictures, DamagedJpegGivesAnEmptyPicture) {
    const auto whole = readFile("skin_sun.jpg");
    // The undamaged file must decode first; otherwise the empty results below would say nothing
    // about the damage.
    ASSERT_FALSE(tk::decodeJpeg(whole).empty());
    // Cuts at three depths: half of the file, its first 200 bytes, and 3 bytes, less than any
    // usable header. A partly decoded picture is not accepted in any of them, neither directly nor
    // through decodePicture.
    for (std::size_t keep : {whole.size() / 2, std::size_t(200), std::size_t(3)}) {
        std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + std::ptrdiff_t(keep));
        EXPECT_TRUE(tk::decodeJpeg(cut).empty()) << keep;
        EXPECT_TRUE(tk::decodePicture(cut).empty()) << keep;
    }
    std::vector<std::uint8_t> garbage(whole);
    // Damage without a change of length: bytes 100, 107, 114 and so on become 0xFF, the value that
    // begins a JPEG marker. The first 100 bytes stay, so the data still starts like a JPEG file.
    for (std::size_t i = 100; i < garbage.size(); i += 7) garbage[i] = 0xFF;
    EXPECT_TRUE(tk::decodeJpeg(garbage).empty());
}

}  // namespace
