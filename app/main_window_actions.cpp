// Performing the selected action.
#include "app/main_window_actions.h"

#include "actions/executor.h"
#include "actions/process_killer.h"
#include "app/main_window.h"
#include "base/error.h"
#include "wol/wol.h"

// Gives the alarm row something to perform: when its code falls due, nothing happens beyond what
// ActionFallsDue does around the call.
void TForm1::AlarmClock() {}

namespace {

// A refused action is raised, as a refused call is: the error report shows
// it under the action's name in the status menu.
void raiseRefusal(ActionCode code, const platform::SysError& reason) {
    throw base::Error(RefusalText(Program.Lang[FindAction(std::uint16_t(code))->menuText], reason));
}

void shutDown(ActionCode code, std::uint32_t flags) {
    if (const platform::SysError refused = ExitWindowsWithPrivilege(flags)) raiseRefusal(code, refused);
}

void putToSleep(ActionCode code, bool hibernate) {
    if (const platform::SysError refused = SuspendOrHibernate(hibernate, true, false)) raiseRefusal(code, refused);
}

// A forced end of the session may end the program without its close, so the
// positions the close would store are stored first. The action goes on
// whether or not the file takes them.
void StorePositionsBeforeSessionEnds(TForm1& form) {
    try {
        form.SaveWindowPositions();
    } catch (...) {
    }
}

using enum ActionCode;
using enum ExtraButton;

}  // namespace

const std::array<ActionRow, LastActionCode> Actions = {{
    {TurnOffForced, &TForm1::urnOff1, Text::TurnOffForcedItem, Text::TurnOffForcedLabel, NoButton, {}, {}, nullptr,
     [](TForm1&) { shutDown(TurnOffForced, platform::ewxShutdown | platform::ewxForce); },      true},
    {TurnOff, &TForm1::urnOff2, Text::TurnOffItem, Text::TurnOffLabel, NoButton, {}, {}, nullptr,
     [](TForm1&) { shutDown(TurnOff, platform::ewxShutdown | platform::ewxPowerOff); },         true},
    {Restart, &TForm1::Restart1, Text::RestartItem, Text::RestartLabel, NoButton, {}, {}, nullptr,
     [](TForm1&) { shutDown(Restart, platform::ewxReboot | platform::ewxForce); },              true},
    {LogOff, &TForm1::LogOff1, Text::LogOffItem, Text::LogOffLabel, NoButton, {}, {}, nullptr,
     [](TForm1&) { shutDown(LogOff, platform::ewxLogoff | platform::ewxForce); },               true},
    {Hibernate, &TForm1::Hibernate1, Text::HibernateItem, Text::HibernateLabel, NoButton, {}, {}, nullptr,
     [](TForm1&) { putToSleep(Hibernate, true); },                                             false},
    {Suspend, &TForm1::Suspend1, Text::SuspendItem, Text::SuspendLabel, NoButton, {}, {}, nullptr,
     [](TForm1&) { putToSleep(Suspend, false); },                                              false},
    {Task, &TForm1::ask1, Text::TaskItem, Text::TaskLabel, TaskButton, {}, {}, nullptr,
     [](TForm1& f) { f.RunTask(); },                                                            false},
    {KillProcess, &TForm1::Killprocess1, Text::KillProcessItem, Text::KillProcessLabel,
     DialogButton, Text::KillProcessButton, Text::KillProcessHint, &TForm1::OpenProcessChooser,
     [](TForm1& f) { f.KillChosenProcess(); },                                                  false},
    {ActionCode::Text, &TForm1::Nothing1, Text::TextItem, Text::TextLabel, NoButton, {}, {}, nullptr,
     [](TForm1& f) { f.ShowText(); },                                                           false},
    {WakeOnLan, &TForm1::WOL1, Text::WakeOnLanItem, Text::WakeOnLanItem,
     DialogButton, Text::WakeOnLanButton, Text::WakeOnLanHint, &TForm1::OpenWakeOnLan,
     [](TForm1& f) { f.WOL(); },                                                                false},
    {AlarmClock, &TForm1::AlarmClock1, Text::AlarmClock, Text::AlarmClock,
     DialogButton, Text::AlarmClockButton, Text::AlarmClockHint, &TForm1::OpenAlarmClock,
     [](TForm1& f) { f.AlarmClock(); },                                                         false},
}};

const ActionRow* FindAction(std::uint16_t code) {
    if (code < FirstActionCode || code > LastActionCode) return nullptr;
    // Code 8 gives index 7, the KillProcess row; codes 0 and 12 have already returned null.
    return &Actions[code - FirstActionCode];
}

// Nothing of the program's own holds the computer up while it hibernates,
// suspends or ends the session; an action that left a wait running (the
// alarm's hibernation during a countdown) asks again once it returns, also
// when the system refused it and the refusal goes on to the error report.
void TForm1::ActionFallsDue(std::uint16_t code) {
    WithdrawWarning();
    wait_.holdAwake(false);
    try {
        Mode(code);
    } catch (...) {
        wait_.holdAwake(true);
        throw;
    }
    wait_.holdAwake(true);
}

void TForm1::Mode(std::uint16_t code) {
    const ActionRow* action = FindAction(code);
    // An unknown code ends here quietly, but ActionFallsDue has by then withdrawn the warning, and
    // it still renews the stay-awake request afterwards.
    if (!action) return;
    if (action->storesPositionsFirst) StorePositionsBeforeSessionEnds(*this);
    action->perform(*this);
}

void TForm1::RunTask() {
    const TForm3& task = dialogs().Form3;
    // The program and parameters are asked for when the task falls due, not when the wait starts.
    // With no verb given the shell uses the default one, so a document opens in its associated
    // program; with no directory given the current one applies.
    platform::os().shell.shellExecute(handle(), std::nullopt, task.TaskProgram(), task.TaskParameters(), std::nullopt,
                                      platform::swShowNormal);
}

// A kill that matched nothing, or ended all it matched, says nothing; one
// that ended none is a refused action; one that ended some says how many
// are left.
void TForm1::KillChosenProcess() {
    const KillOutcome outcome = KillProcessByName(dialogs().Form5.ChosenProgram());
    if (outcome.refused == 0) return;
    if (outcome.refused == outcome.matched) raiseRefusal(ActionCode::KillProcess, outcome.reason);
    std::string text = Program.Lang[Text::ProcessesNotEnded];
    text.replace(text.find("{}"), 2, std::to_string(outcome.refused));
    tk::showInformation(text);
}

void TForm1::ShowText() { tk::showInformation(dialogs().Form2.ActionText()); }

// The socket's owner is passed along rather than a ready socket, so the first send can fill it and
// later sends reuse it. Address and host are asked of the dialog at each send.
void TForm1::WOL() { SendMagicPacket(IdUDPClient1, dialogs().Form7.MacText(), dialogs().Form7.Host()); }
