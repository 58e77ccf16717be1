#pragma once
// The program's command line: which action, when, and how to start; or a
// request to stop the copies that wait, or to show the usage.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLineTime {
    int hours = 0, minutes = 0, seconds = 0;
};

struct CommandLine {
    std::optional<std::uint16_t> action;       // 1..10
    std::optional<CommandLineTime> countdown;  // /in: hours 0..99, minutes and seconds 0..59
    std::optional<CommandLineTime> timeOfDay;  // /at: hours 0..23, minutes and seconds 0..59
    std::optional<int> warnSeconds;            // /warn, 0..3600
    bool hide = false;
    bool cancel = false;
    bool usage = false;

    // No switch at all: the program starts as it would without a command line.
    bool empty() const;
};

// Exactly one of them: the line, or an error that names its bad part.
struct CommandLineResult {
    std::optional<CommandLine> line;
    std::string error;
};

// args: the words after the program's name, in UTF-8.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args);

// Shown for /? and after an error: lines separated by "\r\n", narrow enough
// for a message box, with every switch, the action names and two examples.
extern const char* const CommandLineUsage;

// Exit codes of a run started with a command line.
inline constexpr int ExitWaiting = 0, ExitNoneWaiting = 1, ExitBadCommandLine = 2;
