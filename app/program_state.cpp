/*
 * Defines the program-wide variables and the function that puts them back to their starting
 * values.
 */
#include "app/program_state.h"

#include "actions/executor.h"
#include "alarm/alarm_dialog.h"
#include "version.h"
#include "ui/language.h"

const std::string IdleTitle = "Morvane " MORVANE_VERSION_TEXT " ";
const std::string IniFileName = "Morvane7.ini";
bool FirstActivationDone = false;
bool SettingsEncodingChecked = false;
std::uint8_t ModeWork = 1;
std::uint16_t SelectedMode = 1;
std::uint16_t Opacity = 255;
std::int32_t SecondsLeft = 0;
std::uint16_t LanguageChoice = 0;
bool AtFirstForAlarmClock = false;

// The values repeat the initialisers above by hand, so a changed default must be changed in both
// places. The language table and the alarm's state are reset along with them.
void ResetProgramState() {
    Lang = LanguageTable{};
    FirstActivationDone = false;
    SettingsEncodingChecked = false;
    ModeWork = 1;
    SelectedMode = 1;
    Opacity = 255;
    SecondsLeft = 0;
    LanguageChoice = 0;
    AtFirstForAlarmClock = false;
    SetSuspendStateEntry = 0;
    AlarmHour = AlarmMinute = AlarmSecond = 0;
    AlarmTimer = nullptr;
    AlarmArmed = false;
}
