/*
 * Shows a countdown to a coming action, with buttons that pass the user's answer to the host. Warn
 * may be called again and again to renew the text. Closing the window sets dismissed_, which
 * silences Warn until Withdraw clears it.
 */
#include "actions/warning_window.h"

#include "core/program_state.h"

TWarningForm::TWarningForm(WarningHost& host)
    : Form({.name = "FormWarning",
            .caption = "Morvane",
            .clientWidth = 276,
            .clientHeight = 72,
            .border = tk::BorderStyle::ToolWindow,
            .icons = {.systemMenu = true},
            .topmost = true}),
      host_(host) {
    BitBtn1.onClick = [this] { BitBtn1Click(); };
    BitBtn2.onClick = [this] { BitBtn2Click(); };
    BitBtn3.onClick = [this] { BitBtn3Click(); };
    onClose = [this](tk::CloseAction& a) { FormClose(a); };
    // Whoever reacts to the warning by a key keeps the computer as it is.
    setKeyButtons(&BitBtn1, &BitBtn1);
}

void TWarningForm::applyLanguage() {
    BitBtn1.setCaption(Program.Lang[104]);
    BitBtn2.setCaption(Program.Lang[105]);
    BitBtn3.setCaption(Program.Lang[106]);
}

void TWarningForm::Warn(const std::string& action, int seconds, tk::Form& over) {
    if (dismissed_) return;
    Label1.setCaption(action + " " + Program.Lang[107] + " " + std::to_string(seconds) + " " + Program.Lang[108]);
    // A window already on screen gets the new text but is not centred again, so it stays where the
    // user moved it.
    if (visible()) return;
    centerOnMonitorOf(over);
    show();
}

void TWarningForm::Withdraw() {
    dismissed_ = false;
    hide();
}

void TWarningForm::FormClose(tk::CloseAction&) { dismissed_ = true; }
