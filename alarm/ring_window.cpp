#include "alarm/ring_window.h"

#include "platform/platform.h"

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
    for (tk::Form* f : tk::application.forms()) {
        if (f != this) f->setEnabled(enabled);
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
