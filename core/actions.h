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

// The session ends, the computer goes to sleep, or programs are ended: what
// a person would want to know about before it happens, so the warning comes
// first. Any other code (a hand-edited setting among them) gives none.
constexpr bool EndsSessionOrProgram(std::uint16_t code) {
    switch (ActionCode(code)) {
        case ActionCode::TurnOffForced:
        case ActionCode::TurnOff:
        case ActionCode::Restart:
        case ActionCode::LogOff:
        case ActionCode::Hibernate:
        case ActionCode::Suspend:
        case ActionCode::KillProcess: return true;
        default: return false;
    }
}

// The computer is left off or asleep: a wait wakes it for the action. Not a
// restart, after which a computer woken in a bag would stay on.
constexpr bool LeavesComputerOffOrAsleep(std::uint16_t code) {
    switch (ActionCode(code)) {
        case ActionCode::TurnOffForced:
        case ActionCode::TurnOff:
        case ActionCode::Hibernate:
        case ActionCode::Suspend: return true;
        default: return false;
    }
}
