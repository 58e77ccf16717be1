// Performing the selected action.
#include "actions/executor.h"
#include "actions/process_chooser.h"
#include "actions/process_killer.h"
#include "actions/task_editor.h"
#include "app/main_window.h"
#include "options/options_dialog.h"
#include "wol/wol.h"
#include "wol/wol_dialog.h"

void TForm1::AlarmClock() {}

namespace {

// A forced end of the session may end the program without its close, so the
// positions the close would store are stored first. The action goes on
// whether or not the file takes them.
void StorePositionsBeforeSessionEnds(TForm1& form) {
    try {
        form.SaveWindowPositions();
    } catch (...) {
    }
}

}  // namespace

void TForm1::Mode(std::uint16_t code) {
    if (code >= 1 && code <= 4) StorePositionsBeforeSessionEnds(*this);
    switch (code) {
        case 1: ExitWindowsWithPrivilege(platform::ewxShutdown | platform::ewxForce); break;
        case 2: ExitWindowsWithPrivilege(platform::ewxShutdown | platform::ewxPowerOff); break;
        case 3: ExitWindowsWithPrivilege(platform::ewxReboot | platform::ewxForce); break;
        case 4: ExitWindowsWithPrivilege(platform::ewxLogoff | platform::ewxForce); break;
        case 5: SuspendOrHibernate(true, true, false); break;
        case 6: SuspendOrHibernate(false, true, false); break;
        case 7:
            platform::os().shell.shellExecute(handle(), std::nullopt, Form3->Edit1.text(), Form3->Edit2.text(),
                                              std::nullopt, platform::swShowNormal);
            break;
        case 8: KillProcessByName(Form5->Label2.caption()); break;
        case 9: tk::showInformation(Form2->Edit1.text()); break;
        case 10: WOL(); break;
        case 11: AlarmClock(); break;
        default: break;
    }
}

void TForm1::WOL() { SendMagicPacket(IdUDPClient1, Form7->Edit1.text(), Form7->Edit2.text()); }
