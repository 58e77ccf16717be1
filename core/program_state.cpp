/*
 * Defines the single program-wide state and two constant texts.
 */
#include "core/program_state.h"

#include "version.h"

// The version macro must expand to a string literal.
const std::string IdleTitle = "Morvane " MORVANE_VERSION_TEXT " ";
const std::string IniFileName = "Morvane7.ini";
ProgramState Program;
