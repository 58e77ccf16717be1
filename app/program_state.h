#pragma once
// The program-wide state, as a new process has it after ResetProgramState.

#include <cstdint>
#include <string>

// "Morvane 1.28 ": the main window's caption and the task-bar text while
// nothing is counted down.
extern const std::string IdleTitle;
extern const std::string IniFileName;
extern bool FirstActivationDone;
extern bool SettingsEncodingChecked;  // the settings file's mark, once a run
extern std::uint8_t ModeWork;          // 1 countdown, 0 time of day
extern std::uint16_t SelectedMode;     // action code 1 to 11
extern std::uint16_t Opacity;          // alpha after the fade-in
extern std::int32_t SecondsLeft;
extern std::uint16_t LanguageChoice;
extern bool AtFirstForAlarmClock;

// Every value above, the current language table, the alarm's state and the
// cached system function addresses back to their values at program start.
void ResetProgramState();
