#include "alarm/ring_window.h"

#include "alarm/alarm_dialog.h"
#include "core/program_state.h"
#include "platform/platform.h"

TForm9::TForm9(TForm8& alarm)
    : Form({.name = "Form9",
            .caption = "Alarm!",
            .left = 400,
            .top = 300,
            .clientWidth = 194,
            .clientHeight = 69,
            .border = tk::BorderStyle::ToolWindow}),
      alarm_(alarm) {
    onActivate = [this] { FormActivate(); };
    BitBtn1.onClick = [this] { BitBtn1Click(); };
    onClose = [this](tk::CloseAction& a) { FormClose(a); };
}

void TForm9::applyLanguage() {
    BitBtn1.setCaption(Program.Lang[Text::StopRingButton]);
    setCaption(Program.Lang[Text::AlarmClock]);
}

void TForm9::enableOthers(bool enabled) {
    for (tk::Form* f : tk::application.forms()) {
        if (f != this) f->setEnabled(enabled);
    }
}

// A computer woken by a timer with nobody at it goes back to sleep within
// minutes, display off: while it rings, it stays awake with the display on.
void TForm9::keepAwake(bool awake) { Program.Awake.set(StayAwake::Ringing, awake); }

// While it rings, nothing else of the program takes input. The song plays
// once per arming: the flag is cleared as soon as it started.
void TForm9::FormActivate() {
    enableOthers(false);
    if (!alarm_.SongArmed()) return;
    keepAwake(true);
    alarm_.PlaySongOnWakeUp();
}

// Ends the song or the built-in sound, looped or not, and closes.
void TForm9::BitBtn1Click() {
    alarm_.StopSong();
    platform::os().sound.stop();
    close();
}

void TForm9::FormClose(tk::CloseAction&) {
    enableOthers(true);
    keepAwake(false);
}
