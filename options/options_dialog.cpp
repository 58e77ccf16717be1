#include "options/options_dialog.h"

#include "core/program_state.h"
#include "core/registry_access.h"
#include "core/settings.h"
#include "core/language.h"

TForm2* Form2 = nullptr;

TForm2::TForm2()
    : Form({.name = "Form2",
            .caption = "Options",
            .left = 375,
            .top = 326,
            .clientWidth = 330,
            .clientHeight = 224,
            .border = tk::BorderStyle::ToolWindow,
            .icons = {.systemMenu = true}}) {
    onActivate = [this] { FormActivate(); };
    TrackBar1.onChange = [this] { TrackBar1Change(); };
    CheckBox3.onClick = [this] { CheckBox3Click(); };
    BitBtn1.onClick = [this] { BitBtn1Click(); };
    BitBtn2.onClick = [this] { BitBtn2Click(); };
    Label6.onClick = [this] { Label6Click(); };
    Label7.onClick = [this] { Label7Click(); };
    onClose = [this](tk::CloseAction& a) { FormClose(a); };
}

// Previews the opacity on the main window while the bar moves.
void TForm2::TrackBar1Change() { tk::application.mainForm()->setAlphaBlendValue(TrackBar1.position()); }

// Hiding at start needs the restore hotkey.
void TForm2::CheckBox3Click() {
    if (CheckBox3.checked()) CheckBox4.setChecked(true);
}

void TForm2::FormActivate() { Label4.setCaption(IdleTitle); }

namespace {

std::string exePath() { return platform::os().module.exePath(); }

void openWithShell(const std::string& address) {
    platform::os().shell.shellExecute(0, std::nullopt, address, "", std::nullopt, platform::swHide);
}

}  // namespace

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
    ini->WriteInteger("Options", "Opacity", Program.Opacity);
    ini->WriteInteger("Options", "Languadge", ComboBox1.itemIndex() >= 1 ? ComboBox1.itemIndex() : 1);
    ApplyLanguage();
    ini->WriteInteger("Options", "Skin", ComboBox2.itemIndex() >= 1 ? ComboBox2.itemIndex() : 1);
    ApplySkin(ComboBox2.itemIndex());
    ini->WriteBool("Options", "HotKey", CheckBox4.checked());
    ini->WriteBool("Options", "HideMV", CheckBox3.checked());
    ini->WriteBool("Options", "AllInMinutes", CheckBox5.checked());
    ini->WriteString("Options", "Text", Edit1.text());
    close();
}

// Puts every control back to what is stored and undoes the opacity preview.
void TForm2::BitBtn2Click() {
    {
        TRegistry reg;
        reg.OpenKey(PoliciesKey, true);
        CheckBox1.setChecked(reg.ReadInteger("NoClose") != 0);
    }
    try {
        TRegistry reg;
        reg.OpenKey(RunKey, true);
        CheckBox2.setChecked(AutorunValueMatches(reg.ReadString(RunValueName), exePath()));
    } catch (const ERegistryException&) {
        // The box stays as it was.
    }
    SettingsScope ini;
    TrackBar1.setPosition(Program.Opacity);
    tk::application.mainForm()->setAlphaBlendValue(Program.Opacity & 0xFF);

    ComboBox1.clear();
    Program.LanguageChoice = std::uint16_t(ini->ReadInteger("Options", "Languadge", 1));
    for (int slot : {41, 42, 43}) ComboBox1.addItem(Program.Lang[std::size_t(slot)]);
    if (Program.LanguageChoice == 1) {
        ComboBox1.setItemIndex(-1);
        ComboBox1.setText(Program.Lang[41]);
    } else {
        ComboBox1.setItemIndex(Program.LanguageChoice);
    }

    ComboBox2.clear();
    for (int slot : {41, 60, 59, 61, 62, 63}) ComboBox2.addItem(Program.Lang[std::size_t(slot)]);
    ComboBox2.setItemIndex(ini->ReadInteger("Options", "Skin", 1));
    if (ComboBox2.itemIndex() == 1) ComboBox2.setText(Program.Lang[41]);

    CheckBox4.setChecked(ini->ReadBool("Options", "HotKey", false));
    CheckBox3.setChecked(ini->ReadBool("Options", "HideMV", false));
    CheckBox5.setChecked(ini->ReadBool("Options", "AllInMinutes", false));
    Edit1.setText(ini->ReadString("Options", "Text", Program.Lang[66]));
    close();
}

void TForm2::Label6Click() { openWithShell(about::WebAddress); }

void TForm2::Label7Click() { openWithShell(about::MailAddress); }

void TForm2::FormClose(tk::CloseAction&) { tk::application.mainForm()->setEnabled(true); }
