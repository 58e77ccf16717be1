#include "actions/task_editor.h"

#include "core/program_state.h"
#include "core/stored_controls.h"

namespace {

constexpr StoredControl<TForm3> Stored[] = {
    {TextSetting{"Options", "ProgPath", "cmd.exe"}, &TForm3::Edit1},
    {TextSetting{"Options", "ProgParam", ""}, &TForm3::Edit2},
};

}  // namespace

TForm3::TForm3()
    : Form({.name = "Form3",
            .caption = "Task editor",
            .left = 339,
            .top = 320,
            .clientWidth = 226,
            .clientHeight = 86,
            .border = tk::BorderStyle::ToolWindow}) {
    BitBtn1.onClick = [this] { BitBtn1Click(); };
    BitBtn2.onClick = [this] { BitBtn2Click(); };
}

void TForm3::applyLanguage() {
    Label2.setCaption(Program.Lang[Text::ProgramParamsLabel]);
    Label1.setCaption(Program.Lang[Text::ProgramNameLabel]);
    setCaption(Program.Lang[Text::TaskEditorTitle]);
}

void TForm3::loadSettings(const TIniFile& ini) { LoadControls(*this, Stored, ini); }

void TForm3::saveSettings(const TIniFile& ini) const { StoreControls(*this, Stored, ini); }

// Neither field is checked: the task action hands both to the shell as they
// are, and the shell reports what it cannot start.
void TForm3::BitBtn1Click() {
    {
        SettingsScope ini;
        saveSettings(*ini);
    }
    close();
}

void TForm3::BitBtn2Click() {
    if (OpenDialog1.execute()) Edit1.setText(OpenDialog1.fileName());
}
