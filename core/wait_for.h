#pragma once
// What a wait waits for, by the value stored as WaitFor in section Tools.

#include <cstdint>

enum class WaitFor : std::uint8_t { Time = 0, ProgramEnds = 1, NoInput = 2, QuietNetwork = 3, QuietProcessor = 4 };

// The thresholds of a quiet network (KB/s) and processor (%) run from 1 to these.
inline constexpr int MostQuietKBps = 1'000'000, MostQuietPercent = 99;
