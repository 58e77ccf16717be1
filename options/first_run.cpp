#include "options/first_run.h"

TForm6* Form6 = nullptr;

TForm6::TForm6()
    : Form({.name = "Form6",
            .caption = "Select preferences for Morvane",
            .left = 281,
            .top = 287,
            .width = 311,
            .height = 320,
            .border = tk::BorderStyle::Sizeable}) {
    onClose = [this](tk::CloseAction& a) { FormClose(a); };
}

void TForm6::FormClose(tk::CloseAction&) { tk::application.mainForm()->setEnabled(true); }
