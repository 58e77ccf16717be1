#include "wol/wol_dialog.h"

TForm7* Form7 = nullptr;

TForm7::TForm7()
    : Form({.name = "Form7",
            .caption = "WOL",
            .left = 317,
            .top = 249,
            .clientWidth = 136,
            .clientHeight = 167,
            .border = tk::BorderStyle::ToolWindow,
            .icons = {.systemMenu = true}}) {
    onClose = [this](tk::CloseAction& a) { FormClose(a); };
}

void TForm7::FormClose(tk::CloseAction&) { tk::application.mainForm()->setEnabled(true); }
