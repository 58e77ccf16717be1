#pragma once
// The actions the program performs when the chosen moment comes, by the
// code the settings file stores (Options, SelectedMode).

#include <cstdint>

enum class ActionCode : std::uint16_t {
    TurnOffForced = 1,  // turn off, programs ended without asking
    TurnOff,
    Restart,
    LogOff,
    Hibernate,
    Suspend,
    Task,         // starts the task editor's program
    KillProcess,  // ends every process of the chosen program
    Text,         // shows the Options dialog's text
    WakeOnLan,
    AlarmClock,
};

inline constexpr std::uint16_t FirstActionCode = 1;
inline constexpr std::uint16_t LastActionCode = 11;
