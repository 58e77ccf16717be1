#include "core/other_copies.h"

#include <algorithm>
#include <map>

#include "core/command_line.h"
#include "platform/platform.h"
#include "toolkit/form.h"

namespace {

// A window that has not answered in this time counts as one that could not
// be asked.
constexpr unsigned AnswerTimeoutMs = 5000;

}  // namespace

int StopOtherCopies() {
    platform::Services& os = platform::os();
    const std::uint32_t self = os.processes.currentProcessId();
    // Every window of a copy is asked, and its main window answers: a copy
    // was asked when one of its windows took the request (an elevated
    // copy's main window takes it, its other windows refuse it).
    std::map<std::uint32_t, bool> asked;
    bool stopped = false;
    for (const platform::TopWindow& w : os.desktop.topLevelWindows()) {
        if (w.process == self || w.className != tk::FormWindowClass) continue;
        const std::optional<std::intptr_t> answer =
            os.desktop.sendRegisteredMessage(w.window, tk::StopRequestMessage, AnswerTimeoutMs);
        asked[w.process] = asked[w.process] || answer.has_value();
        if (answer == 1) stopped = true;
    }
    const bool unasked = std::ranges::any_of(asked, [](const auto& copy) { return !copy.second; });
    return stopped ? ExitWaiting : unasked ? ExitNotAsked : ExitNoneWaiting;
}
