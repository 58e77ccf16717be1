#include "actions/process_chooser.h"

TForm5* Form5 = nullptr;

TForm5::TForm5()
    : Form({.name = "Form5",
            .caption = "KP",
            .left = 295,
            .top = 205,
            .clientWidth = 354,
            .clientHeight = 403,
            .border = tk::BorderStyle::Single}) {
    onClose = [this](tk::CloseAction& a) { FormClose(a); };
}

void TForm5::FormClose(tk::CloseAction&) { tk::application.mainForm()->setEnabled(true); }
