#pragma once
// The program's command line: which action, when, and how to start; or a
// request to stop the copies that wait, or to show the usage.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/wait_for.h"

struct CommandLineTime {
    int hours = 0, minutes = 0, seconds = 0;
};

// /when: what the wait waits for; never Time.
struct CommandLineWhen {
    WaitFor kind = WaitFor::ProgramEnds;
    std::string program;                 // ends:NAME, as typed
    std::optional<int> quietKBps;        // net[:KBPS], 1..1000000
    std::optional<std::string> adapter;  // net:KBPS:ADAPTER, its alias as typed
    std::optional<int> quietPercent;     // cpu[:PERCENT], 1..99
};

struct CommandLine {
    std::optional<std::uint16_t> action;       // 1..10
    std::optional<CommandLineTime> countdown;  // /in: hours 0..99, minutes and seconds 0..59
    std::optional<CommandLineTime> timeOfDay;  // /at: hours 0..23, minutes and seconds 0..59
    std::optional<int> warnSeconds;            // /warn, 0..3600
    // With when, countdown is its duration: /in, else 0 for ends and five
    // minutes for the others.
    std::optional<CommandLineWhen> when;
    bool hide = false;
    bool tray = false;  // the icon in the notification area, for this run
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

// args: the words after the program's name, in UTF-8. A bad word is quoted
// by its first 60 characters at most, then "…".
CommandLineResult ParseCommandLine(const std::vector<std::string>& args);

// Two paths in UTF-16 compared as the file system compares them: unit by
// unit after upper-casing, without normalization.
using SamePathText = bool (*)(std::u16string_view, std::u16string_view);
// That comparison for ASCII, Latin-1 and the Cyrillic letters; other units
// compare as they are.
bool SamePath(std::u16string_view a, std::u16string_view b);

// Where the arguments start in the command line the system gave the program:
// past the program's name and the blanks after it. A line that begins with
// the program's full path unquoted, followed by a blank or nothing, has that
// whole path for its name, blanks and all; any other line has the name that
// CommandLineToArgvW reads, one quoted part or the text up to a blank.
std::size_t ArgumentsStart(std::u16string_view line, std::u16string_view programPath, SamePathText samePath);

// Shown for /? and after an error: lines separated by "\r\n", narrow enough
// for a message box, with every switch, the action names, the kinds of wait
// and three examples.
extern const char* const CommandLineUsage;

// Exit codes of a run started with a command line; /cancel's first, second
// and last.
inline constexpr int ExitWaiting = 0, ExitNoneWaiting = 1, ExitBadCommandLine = 2, ExitNotAsked = 3;
