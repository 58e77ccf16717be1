/*
 * Builds a small fixed-size tool window whose close handler enables Form1 again, so Form1 must
 * still exist when this window closes.
 */
#include "wol/unit7.h"

#include "app/unit1.h"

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

void TForm7::FormClose(tk::CloseAction&) { Form1->setEnabled(true); }
