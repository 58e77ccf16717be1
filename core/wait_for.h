#pragma once
// What a wait waits for, by the value stored as WaitFor in section Tools.

#include <cstdint>

enum class WaitFor : std::uint8_t { Time = 0, ProgramEnds = 1, NoInput = 2, QuietNetwork = 3, QuietProcessor = 4 };
