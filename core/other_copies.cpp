#include "core/other_copies.h"

#include <algorithm>
#include <utility>
#include <vector>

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
    std::vector<std::pair<std::uint32_t, bool>> asked;
    bool stopped = false;
    for (const platform::TopWindow& w : os.desktop.topLevelWindows()) {
        if (w.process == self || w.className != tk::FormWindowClass) continue;
        const std::optional<std::intptr_t> answer =
            os.desktop.sendRegisteredMessage(w.window, tk::StopRequestMessage, AnswerTimeoutMs);
        const auto copy = std::ranges::find(asked, w.process, &std::pair<std::uint32_t, bool>::first);
        if (copy == asked.end()) {
            asked.emplace_back(w.process, answer.has_value());
        } else {
            copy->second = copy->second || answer.has_value();
        }
        if (answer == 1) stopped = true;
    }
    const bool unasked = std::ranges::any_of(asked, [](const auto& copy) { return !copy.second; });
    return stopped ? ExitWaiting : unasked ? ExitNotAsked : ExitNoneWaiting;
}
