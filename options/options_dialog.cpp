#include "options/options_dialog.h"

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
    TrackBar1.onChange = [this] { TrackBar1Change(); };
    CheckBox3.onClick = [this] { CheckBox3Click(); };
    onClose = [this](tk::CloseAction& a) { FormClose(a); };
}

// Previews the opacity on the main window while the bar moves.
void TForm2::TrackBar1Change() { tk::application.mainForm()->setAlphaBlendValue(TrackBar1.position()); }

// Hiding at start needs the restore hotkey.
void TForm2::CheckBox3Click() {
    if (CheckBox3.checked()) CheckBox4.setChecked(true);
}

void TForm2::FormClose(tk::CloseAction&) { tk::application.mainForm()->setEnabled(true); }
