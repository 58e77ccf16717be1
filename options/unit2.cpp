/*
 * Builds the Options window and enables Form1 again when it closes.
 */
#include "options/unit2.h"

#include "app/unit1.h"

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
    onClose = [this](tk::CloseAction& a) { FormClose(a); };
}

// Form1 must still point to a live form when this one closes.
void TForm2::FormClose(tk::CloseAction&) { Form1->setEnabled(true); }
