#include "alarm/alarm_dialog.h"

TForm8* Form8 = nullptr;

TForm8::TForm8()
    : Form({.name = "Form8",
            .caption = "alarm clock",
            .left = 340,
            .top = 260,
            .clientWidth = 215,
            .clientHeight = 200,
            .border = tk::BorderStyle::ToolWindow,
            .icons = {.systemMenu = true}}) {
    BitBtn7.onClick = [this] { BitBtn7Click(); };
    onClose = [this](tk::CloseAction& a) { FormClose(a); };
}

void TForm8::BitBtn7Click() { close(); }

void TForm8::FormClose(tk::CloseAction&) { tk::application.mainForm()->setEnabled(true); }
