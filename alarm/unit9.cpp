/*
 * Makes the ring window modal by hand: activation disables the eight other forms, closing enables
 * them again, and all eight pointers must be set before the window is first activated.
 */
#include "alarm/unit9.h"

#include "actions/unit3.h"
#include "actions/unit5.h"
#include "alarm/unit8.h"
#include "app/unit1.h"
#include "options/unit2.h"
#include "options/unit6.h"
#include "platform/platform.h"
#include "ui/unit4.h"
#include "wol/unit7.h"

TForm9* Form9 = nullptr;

TForm9::TForm9()
    : Form({.name = "Form9",
            .caption = "Alarm!",
            .left = 400,
            .top = 300,
            .clientWidth = 194,
            .clientHeight = 69,
            .border = tk::BorderStyle::ToolWindow}) {
    onActivate = [this] { FormActivate(); };
    BitBtn1.onClick = [this] { BitBtn1Click(); };
    onClose = [this](tk::CloseAction& a) { FormClose(a); };
}

void TForm9::enableOthers(bool enabled) {
    // Form9 is left out, so its own button keeps working. No earlier state is remembered: closing
    // enables all eight, whatever each was before.
    for (tk::Form* f : std::initializer_list<tk::Form*>{Form1, Form2, Form3, Form4, Form5, Form6, Form7, Form8}) {
        f->setEnabled(enabled);
    }
}

// While it rings, nothing else of the program takes input.
void TForm9::FormActivate() { enableOthers(false); }

// Ends the built-in sound, looped or not, and closes.
void TForm9::BitBtn1Click() {
    platform::os().sound.stop();
    close();
}

void TForm9::FormClose(tk::CloseAction&) { enableOthers(true); }
