/*
 * Builds the language and skin window and makes Form1 usable again as it closes.
 */
#include "options/unit6.h"

#include "app/unit1.h"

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

// Runs from the onClose handler, so Form1 has to exist until then.
void TForm6::FormClose(tk::CloseAction&) { Form1->setEnabled(true); }
