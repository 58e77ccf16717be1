#include "actions/warning_window.h"

#include <algorithm>

#include "core/program_state.h"

TWarningForm::TWarningForm(WarningHost& host)
    : Form({.name = "FormWarning",
            .caption = "Morvane",
            .clientWidth = minWidth,
            .clientHeight = 72,
            .border = tk::BorderStyle::ToolWindow,
            .icons = {.systemMenu = true},
            .topmost = true,
            // Seen while the program is minimized or hidden too.
            .independent = true}),
      host_(host) {
    BitBtn1.onClick = [this] { BitBtn1Click(); };
    BitBtn2.onClick = [this] { BitBtn2Click(); };
    BitBtn3.onClick = [this] { BitBtn3Click(); };
    onClose = [this](tk::CloseAction& a) { FormClose(a); };
    // Whoever reacts to the warning by a key keeps the computer as it is.
    setKeyButtons(&BitBtn1, &BitBtn1);
}

void TWarningForm::applyLanguage() {
    BitBtn1.setCaption(Program.Lang[Text::WarningCancel]);
    BitBtn2.setCaption(Program.Lang[Text::WarningPostpone]);
    BitBtn3.setCaption(Program.Lang[Text::WarningNow]);
}

// A window that came up meanwhile (a topmost one, a full-screen one) must not
// cover it; the focus stays where the user put it.
bool TWarningForm::Warn(const std::string& action, int seconds, unsigned moment, tk::Form& over) {
    moment_ = moment;
    if (dismissedFor_ == moment) return false;
    const bool appears = !visible();
    showLine(action + " " + Program.Lang[Text::WarningIn] + " " + std::to_string(seconds) + " " +
                 Program.Lang[Text::WarningSeconds],
             over);
    if (flashedFor_ != moment) {
        flashedFor_ = moment;
        flash();
    }
    return appears;
}

void TWarningForm::Missed(const std::string& action, const TimeOfDay& at, tk::Form& over) {
    const bool shown = visible();
    showLine(action + Program.Lang[Text::MissedDueAt] + at.text() + Program.Lang[Text::MissedWhileAsleep], over);
    if (!shown) flash();
}

void TWarningForm::showLine(const std::string& line, tk::Form& over) {
    Label1.setCaption(line);
    setClientSize(std::max(minWidth, Label1.left() + Label1.textWidth() + Label1.left()), clientHeight());
    if (visible()) {
        keepOnTop();
        return;
    }
    centerOnMonitorOf(over);
    show();
}

void TWarningForm::Withdraw() { hide(); }

void TWarningForm::FormClose(tk::CloseAction&) { dismissedFor_ = moment_; }
