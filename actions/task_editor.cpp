#include "actions/task_editor.h"

#include "core/settings.h"

TForm3* Form3 = nullptr;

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
    onClose = [this](tk::CloseAction& a) { FormClose(a); };
}

// Neither field is checked: the task action hands both to the shell as they
// are, and the shell reports what it cannot start.
void TForm3::BitBtn1Click() {
    {
        SettingsScope ini;
        ini->WriteString("Options", "ProgPath", Edit1.text());
        ini->WriteString("Options", "ProgParam", Edit2.text());
    }
    close();
}

void TForm3::BitBtn2Click() {
    if (OpenDialog1.execute()) Edit1.setText(OpenDialog1.fileName());
}

void TForm3::FormClose(tk::CloseAction&) { tk::application.mainForm()->setEnabled(true); }
