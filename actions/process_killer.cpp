#include "actions/process_killer.h"

#include "platform/platform.h"

namespace {

// Upper-cases the ASCII letters only; every other byte must match as it is.
std::string upperAscii(std::string s) {
    for (char& c : s) {
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    }
    return s;
}

std::string filePart(const std::string& path) {
    const auto cut = path.find_last_of("\\:");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

}  // namespace

// The program's own process is ended last: ending it ends this loop too, and
// a copy of the same executable listed after it would survive.
KillOutcome KillProcessByName(const std::string& name) {
    auto& processes = platform::os().processes;
    KillOutcome outcome;
    const auto end = [&](std::uint32_t pid) {
        ++outcome.matched;
        platform::SysError refused = processes.terminate(pid, 0);
        if (!refused) return;
        if (outcome.refused++ == 0) outcome.reason = std::move(refused);
    };
    const auto entries = processes.snapshot();
    if (!entries) return outcome;
    const std::string wanted = upperAscii(name);
    const std::uint32_t self = processes.currentProcessId();
    bool selfMatches = false;
    for (const auto& entry : *entries) {
        const std::string path = upperAscii(entry.exeFile);
        if (upperAscii(filePart(entry.exeFile)) != wanted && path != wanted) continue;
        if (entry.pid == self) {
            selfMatches = true;
        } else {
            end(entry.pid);
        }
    }
    if (selfMatches) end(self);
    return outcome;
}

void FillProcessList(std::vector<std::string>& list) {
    list.clear();
    auto& os = platform::os();
    if (os.power.platformId() == platform::platformWin32Windows) {
        if (const auto entries = os.processes.snapshot()) {
            for (const auto& entry : *entries) list.push_back(entry.exeFile);
        }
        return;
    }
    const auto ids = os.processes.enumProcesses();
    if (!ids) return;
    for (const std::uint32_t id : *ids) {
        if (auto name = os.processes.processBaseName(id)) list.push_back(std::move(*name));
    }
}
