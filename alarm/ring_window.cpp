#include "alarm/ring_window.h"

#include "alarm/alarm_dialog.h"
#include "core/settings.h"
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

// A computer woken by a timer with nobody at it goes back to sleep within
// minutes, display off: while it rings, it stays awake with the display on.
void TForm9::keepAwake(bool awake) {
    using namespace platform;
    if (awake == awake_) return;
    os().power.setThreadExecutionState(awake ? esContinuous | esSystemRequired | esDisplayRequired : esContinuous);
    awake_ = awake;
}

// While it rings, nothing else of the program takes input. The song plays
// once per arming: the flag is cleared as soon as it started.
void TForm9::FormActivate() {
    enableOthers(false);
    SettingsScope ini;
    if (!ini->ReadBool("Options", "PlaySongOnWakeUpOrNo", false)) return;
    keepAwake(true);
    Form8->PlaySongOnWakeUp();
    ini->WriteBool("Options", "PlaySongOnWakeUpOrNo", false);
}

// Ends the song or the built-in sound, looped or not, and closes.
void TForm9::BitBtn1Click() {
    if (Form8->MediaPlayer1.Mode() == platform::MediaMode::playing) {
        try {
            Form8->MediaPlayer1.Stop();
        } catch (const std::exception&) {
            // Nothing to report: the window closes all the same.
        }
    }
    platform::os().sound.stop();
    close();
}

void TForm9::FormClose(tk::CloseAction&) {
    enableOthers(true);
    keepAwake(false);
}
