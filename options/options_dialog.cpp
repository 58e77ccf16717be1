#include "options/options_dialog.h"

#include <algorithm>
#include <span>

#include "core/language.h"
#include "core/program_state.h"
#include "core/registry_access.h"
#include "core/settings.h"
#include "core/stored_controls.h"

namespace {

// The settings this dialog owns. The opacity and the two boxes each load,
// store and restore in a way of their own: the bar is put back from the
// opacity in use rather than from the file, each box shows "Default" by a
// rule of its own, and OK applies the language and the skin between the
// writes. Their keys are named by the steps that use them.
namespace stored {
constexpr IntSetting Opacity{"Options", "Opacity", 233};
constexpr IntSetting Languadge{"Options", "Languadge", 1};
constexpr IntSetting Skin{"Options", "Skin", 1};
}  // namespace stored

// The other preferences: loading and cancel put the stored value into the
// control, OK stores what the control holds, all three in this order, after
// the opacity and the boxes.
constexpr StoredControl<TForm2> Preferences[] = {
    {BoolSetting{"Options", "HotKey", false}, &TForm2::CheckBox4},
    // Checking it checks the hot key's box too (CheckBox3Click).
    {BoolSetting{"Options", "HideMV", false}, &TForm2::CheckBox3},
    {BoolSetting{"Options", "AllInMinutes", false}, &TForm2::CheckBox5},
    {LanguageTextSetting{"Options", "Text", ::Text::DefaultShownText}, &TForm2::Edit1},
};

// A box left at "Default" (position 0) or at no item stores the first choice.
void storeChoice(const TIniFile& ini, const IntSetting& setting, const tk::ComboBox& box) {
    ini.Write(setting, box.itemIndex() >= 1 ? box.itemIndex() : 1);
}

// The texts of the skin box's items, skin 0 first.
constexpr Text SkinItems[] = {Text::DefaultItem,  Text::StandardSkinItem,  Text::SunSkinItem,
                              Text::DiceSkinItem, Text::ButterflySkinItem, Text::SwirlSkinItem};

void fill(tk::ComboBox& box, std::span<const Text> items) {
    for (Text item : items) box.addItem(Program.Lang[item]);
}

void fillLanguages(tk::ComboBox& box) {
    for (const Language& language : Languages) box.addItem(Program.Lang[language.item]);
}

std::string exePath() { return platform::os().module.exePath(); }

void openWithShell(const std::string& address) {
    platform::os().shell.shellExecute(0, std::nullopt, address, "", std::nullopt, platform::swHide);
}

void loadPolicyBox(tk::CheckBox& box) {
    TRegistry reg;
    reg.OpenKey(PoliciesKey, true);
    box.setChecked(reg.ReadInteger("NoClose") != 0);
}

void loadAutorunBox(tk::CheckBox& box) {
    TRegistry reg;
    reg.OpenKey(RunKey, true);
    box.setChecked(AutorunValueMatches(reg.ReadString(RunValueName), exePath()));
}

}  // namespace


TForm2::TForm2(OptionsHost& host)
    : Form({.name = "Form2",
            .caption = "Options",
            .left = 375,
            .top = 326,
            .clientWidth = 330,
            .clientHeight = 224,
            .border = tk::BorderStyle::ToolWindow,
            .icons = {.systemMenu = true}}),
      host_(host) {
    onActivate = [this] { FormActivate(); };
    TrackBar1.onChange = [this] { TrackBar1Change(); };
    CheckBox3.onClick = [this] { CheckBox3Click(); };
    BitBtn1.onClick = [this] { BitBtn1Click(); };
    BitBtn2.onClick = [this] { BitBtn2Click(); };
    Label6.onClick = [this] { Label6Click(); };
    Label7.onClick = [this] { Label7Click(); };
}

void TForm2::applyLanguage() {
    CheckBox5.setCaption(Program.Lang[Text::MinutesBox]);
    TabSheet3.setCaption(Program.Lang[Text::AboutPage]);
    CheckBox1.setCaption(Program.Lang[Text::StartMenuPolicyBox]);
    CheckBox2.setCaption(Program.Lang[Text::AutorunBox]);
    CheckBox3.setCaption(Program.Lang[Text::HideBox]);
    CheckBox4.setCaption(Program.Lang[Text::HotKeyBox]);
    TabSheet2.setCaption(Program.Lang[Text::ToolsPage]);
    BitBtn2.setCaption(Program.Lang[Text::Cancel]);
    Label2.setCaption(Program.Lang[Text::OpacityMinLabel]);
    Label3.setCaption(Program.Lang[Text::OpacityMaxLabel]);
    Label1.setCaption(Program.Lang[Text::RestartNeededNote]);
    GroupBox6.setCaption(Program.Lang[Text::SkinFrame]);
    GroupBox4.setCaption(Program.Lang[Text::OpacityFrame]);
    TabSheet1.setCaption(Program.Lang[Text::GeneralPage]);
    GroupBox1.setCaption(Program.Lang[Text::OptionsTitle]);
    setCaption(Program.Lang[Text::OptionsTitle]);
    GroupBox5.setCaption(Program.Lang[Text::LanguageFrame]);
}

void TForm2::LoadLanguage(const TIniFile& ini) {
    fillLanguages(ComboBox1);
    ComboBox1.setItemIndex(ini.Read(stored::Languadge));
}

void TForm2::NameDefaultLanguage() {
    if (ComboBox1.itemIndex() <= 0) ComboBox1.setText(Program.Lang[Text::DefaultItem]);
}

void TForm2::LoadSkin(const TIniFile& ini) {
    ComboBox2.clear();
    fill(ComboBox2, SkinItems);
    ComboBox2.setItemIndex(ini.Read(stored::Skin));
    if (ComboBox2.itemIndex() <= 0) ComboBox2.setText(Program.Lang[Text::DefaultItem]);
    host_.ApplySkin(ComboBox2.itemIndex());
}

void TForm2::loadSettings(const TIniFile& ini) {
    // The program only ever stores what the opacity bar offers; a
    // hand-edited value outside it would leave the window invisible.
    Program.Opacity = std::uint16_t(std::clamp(ini.Read(stored::Opacity), TrackBar1.min(), TrackBar1.max()));
    TrackBar1.setPosition(Program.Opacity);
    // What the file asks of the hot key is taken before the hiding box,
    // whose click checks the hot key's box, is loaded.
    const std::span<const StoredControl<TForm2>> preferences(Preferences);
    LoadControls(*this, preferences.first(1), ini);
    hotKeyStored_ = CheckBox4.checked();
    LoadControls(*this, preferences.subspan(1), ini);
    // A key that can be neither opened nor made leaves its box as it is.
    try {
        loadPolicyBox(CheckBox1);
    } catch (const ERegistryException&) {
    }
    try {
        loadAutorunBox(CheckBox2);
    } catch (const ERegistryException&) {
    }
}

void TForm2::ChooseLanguage(int language) {
    {
        SettingsScope ini;
        ini->Write(stored::Languadge, language);
    }
    ComboBox1.setItemIndex(language);
    host_.ApplyLanguage();
}

void TForm2::ChooseSkin(int skin) {
    {
        SettingsScope ini;
        ini->Write(stored::Skin, skin);
    }
    ComboBox2.setItemIndex(skin);
    host_.ApplySkin(ComboBox2.itemIndex());
}

// Previews the opacity on the main window while the bar moves.
void TForm2::TrackBar1Change() { host_.PreviewOpacity(TrackBar1.position()); }

// Hiding at start needs the restore hotkey.
void TForm2::CheckBox3Click() {
    if (CheckBox3.checked()) CheckBox4.setChecked(true);
}

void TForm2::FormActivate() { Label4.setCaption(IdleTitle); }

// Stores and applies every preference. The policy value is written without a
// guard: when its key can be neither opened nor made, the error report says
// so and nothing after it is done. The starred items act at the next start.
void TForm2::BitBtn1Click() {
    {
        TRegistry reg;
        reg.OpenKey(PoliciesKey, true);
        reg.WriteInteger("NoClose", CheckBox1.checked() ? 1 : 0);
    }
    try {
        TRegistry reg;
        reg.OpenKey(RunKey, true);
        if (CheckBox2.checked()) {
            reg.WriteString(RunValueName, AutorunValue(exePath()));
        } else {
            reg.DeleteValue(RunValueName);
        }
    } catch (const ERegistryException&) {
        // Autorun is a convenience: a refusal is not worth a message.
    }
    SettingsScope ini;
    if (CheckBox3.checked()) CheckBox4.setChecked(true);
    Program.Opacity = std::uint16_t(TrackBar1.position());
    ini->Write(stored::Opacity, Program.Opacity);
    storeChoice(*ini, stored::Languadge, ComboBox1);
    host_.ApplyLanguage();
    storeChoice(*ini, stored::Skin, ComboBox2);
    host_.ApplySkin(ComboBox2.itemIndex());
    StoreControls(*this, Preferences, *ini);
    close();
}

// Puts every control back to what is stored and undoes the opacity preview.
void TForm2::BitBtn2Click() {
    loadPolicyBox(CheckBox1);
    try {
        loadAutorunBox(CheckBox2);
    } catch (const ERegistryException&) {
        // The box stays as it was.
    }
    SettingsScope ini;
    TrackBar1.setPosition(Program.Opacity);
    host_.PreviewOpacity(Program.Opacity & 0xFF);

    ComboBox1.clear();
    Program.LanguageChoice = std::uint16_t(ini->Read(stored::Languadge));
    fillLanguages(ComboBox1);
    if (Program.LanguageChoice == 1) {
        ComboBox1.setItemIndex(-1);
        ComboBox1.setText(Program.Lang[Text::DefaultItem]);
    } else {
        ComboBox1.setItemIndex(Program.LanguageChoice);
    }

    ComboBox2.clear();
    fill(ComboBox2, SkinItems);
    ComboBox2.setItemIndex(ini->Read(stored::Skin));
    if (ComboBox2.itemIndex() == 1) ComboBox2.setText(Program.Lang[Text::DefaultItem]);

    LoadControls(*this, Preferences, *ini);
    close();
}

void TForm2::Label6Click() { openWithShell(about::WebAddress); }

void TForm2::Label7Click() { openWithShell(about::MailAddress); }
