// Choosing the action: the status button, the status menu and the extra
// buttons that open an action's dialog.
#include "actions/process_chooser.h"
#include "alarm/alarm_dialog.h"
#include "core/settings.h"
#include "app/main_window.h"
#include "wol/wol_dialog.h"

namespace {

// The action label's language slot, by action code.
int labelSlot(std::uint16_t code) {
    static const int slots[] = {30, 31, 32, 33, 34, 35, 36, 50, 37, 75, 83};
    return code >= 1 && code <= 11 ? slots[code - 1] : -1;
}

void storeCode(int code) {
    SettingsScope settings;
    settings->WriteInteger("Options", "SelectedMode", code);
}

}  // namespace

// Inside TForm1 this method hides the global action code of the same name,
// which is therefore always written Program.SelectedMode.
void TForm1::SelectedMode() {
    BitBtn7.hide();
    BitBtn8.hide();
    const std::uint16_t code = Program.SelectedMode;
    const int slot = labelSlot(code);
    if (slot < 0) return;  // a hand-edited code: the label keeps its text
    Label1.setCaption(Program.Lang[std::size_t(slot)]);
    if (code == 7) {
        BitBtn7.show();
    } else if (code == 8 || code == 10 || code == 11) {
        BitBtn8.show();
        LOADINGLANGUADGE();
    }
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
    switch (Program.SelectedMode) {
        case 8: Form5->show(); break;
        case 10: Form7->show(); break;
        case 11:
            if (Program.AtFirstForAlarmClock) {
                Program.AtFirstForAlarmClock = false;
                {
                    SettingsScope settings;
                    settings->WriteBool("Options", "AtFirstForAlarmClock", false);
                }
                tk::showInformation(Program.Lang[99]);
            }
            Form8->show();
            break;
        default: break;
    }
    setEnabled(false);
}
