#pragma once
// Listing the running programs and ending every process of one of them.

#include <string>
#include <vector>

#include "platform/platform.h"

// Empties the list and adds the executable of each running process whose
// name can be read, in the system's order, duplicates kept: a full path from
// the process snapshot on the Windows 95 family, the main module's base name
// on the NT family. A failed enumeration leaves the list empty.
void FillProcessList(std::vector<std::string>& list);

// What became of the processes a kill matched.
struct KillOutcome {
    int matched = 0;
    int refused = 0;            // matches the system would not end
    platform::SysError reason;  // the system's reason for the first of them
};

// Ends every process of the named executable, matched by the snapshot's file
// part or whole path, ASCII letters without regard to case; the program's own
// process, when it matches, last of all. A failed snapshot matches nothing.
KillOutcome KillProcessByName(const std::string& name);
