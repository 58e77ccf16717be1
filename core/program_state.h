#pragma once
// The program-wide state: one value, which a new process has as it is
// default-made, and which a test starts afresh with `Program = {}`.

#include <cstdint>
#include <string>

#include "core/language.h"
#include "core/stay_awake.h"
#include "platform/platform.h"

class TIniFile;
class TWaitableTimer;

// "Morvane 1.28 ": the main window's caption and the task-bar text while
// nothing is counted down.
extern const std::string IdleTitle;
extern const std::string IniFileName;

struct ProgramState {
    bool FirstActivationDone = false;
    bool SettingsEncodingChecked = false;  // the settings file's mark, once a run
    std::uint8_t ModeWork = 1;             // 1 countdown, 0 time of day
    std::uint8_t WaitFor = 0;              // 0 a time, as ModeWork says; else a kind of wait's WaitFor
    std::uint16_t SelectedMode = 1;        // action code as stored (ActionCode 1 to 11)
    std::uint16_t Opacity = 255;           // alpha after the fade-in
    std::uint16_t LanguageChoice = 0;
    bool AtFirstForAlarmClock = false;
    // Seconds of warning before an action that ends the session or programs.
    std::int32_t WarnSeconds = 0;
    // The texts of the current language, by name.
    LanguageTable Lang;

    // The alarm's time of day, taken from the main window's boxes at the
    // alarm dialog's latest activation.
    std::int32_t AlarmHour = 0, AlarmMinute = 0, AlarmSecond = 0;
    // The timer of the latest arming; earlier ones stay armed and cannot be
    // cancelled any more.
    TWaitableTimer* AlarmTimer = nullptr;
    // The latest arming succeeded and was not deactivated since.
    bool AlarmArmed = false;

    // The settings object of the innermost open settings scope; null when
    // none is open.
    TIniFile* SettingsIni = nullptr;
    // Why the computer must not fall asleep by itself now.
    StayAwake Awake;
};

extern ProgramState Program;
