// Choosing the action: the status button, the status menu and the extra
// buttons that open an action's dialog.
#include "app/main_window.h"
#include "app/main_window_actions.h"
#include "app/main_window_settings.h"
#include "core/settings.h"

namespace {

void storeCode(int code) {
    SettingsScope settings;
    settings->Write(main_settings::SelectedMode, code);
}

}  // namespace

// Inside TForm1 this method hides the global action code of the same name,
// which is therefore always written Program.SelectedMode.
// A warning shown names the action that comes, or goes when that one does
// not warn.
void TForm1::SelectedMode() {
    BitBtn7.hide();
    BitBtn8.hide();
    RefreshWarning();
    const ActionRow* action = FindAction(Program.SelectedMode);
    if (!action) return;  // a hand-edited code: the label keeps its text
    Label1.setCaption(Program.Lang[action->labelText]);
    if (action->extra == ExtraButton::TaskButton) {
        BitBtn7.show();
    } else if (action->extra == ExtraButton::DialogButton) {
        BitBtn8.show();
        LOADINGLANGUADGE();
    }
}

// A hand-edited code names no action: the label's text stands for it.
std::string TForm1::ActionLabel() const {
    const ActionRow* action = FindAction(Program.SelectedMode);
    return action ? Program.Lang[action->labelText] : Label1.caption();
}

// Stored before it becomes current, as StoreSelectedMode does: a refused
// write leaves the code that the label shows, which is the one performed.
void TForm1::BitBtn4Click() {
    // Counted wider than the code itself, so that any stored value steps to 1.
    int next = Program.SelectedMode + 1;
    if (next > 11) next = 1;
    storeCode(next);
    Program.SelectedMode = std::uint16_t(next);
    SelectedMode();
}

void TForm1::StoreSelectedMode(std::uint16_t code) {
    storeCode(code);
    Program.SelectedMode = code;
    SelectedMode();
}

void TForm1::BitBtn8Click() {
    if (const ActionRow* action = FindAction(Program.SelectedMode); action && action->openDialog) {
        (this->*action->openDialog)();
    }
}

void TForm1::OpenProcessChooser() { dialogs().Form5.showOver(*this); }

void TForm1::OpenWakeOnLan() { dialogs().Form7.showOver(*this); }

void TForm1::OpenAlarmClock() {
    if (Program.AtFirstForAlarmClock) {
        Program.AtFirstForAlarmClock = false;
        {
            SettingsScope settings;
            settings->Write(main_settings::AtFirstForAlarmClock, false);
        }
        tk::showInformation(Program.Lang[Text::AlarmHelp]);
    }
    dialogs().Form8.showOver(*this);
}
