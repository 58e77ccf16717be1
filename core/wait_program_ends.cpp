// A wait for a program's end: when no process of the chosen executable's
// name is left (those that started meanwhile included), the boxes' time
// counts down and the action comes.
#include <algorithm>

#include "core/program_state.h"
#include "core/wait_quiet.h"

namespace {

// The snapshot names a process by its executable's file name, or by a path.
bool namesProgram(const std::string& exeFile, const std::string& name) {
    const std::size_t cut = exeFile.find_last_of("\\/:");
    return SameName(cut == std::string::npos ? exeFile : exeFile.substr(cut + 1), name);
}

// True or false when the system lists the processes; none when it does not.
std::optional<bool> running(const std::string& name) {
    const auto entries = platform::os().processes.snapshot();
    if (!entries) return std::nullopt;
    return std::ranges::any_of(*entries, [&](const platform::ProcessEntry& e) { return namesProgram(e.exeFile, name); });
}

class WaitingForProgramEnd final : public QuietWaiting {
public:
    WaitingForProgramEnd(const TimeOfDay& duration, std::int32_t grace, std::string program)
        : QuietWaiting(duration, grace, std::nullopt, std::move(program)) {}

private:
    // A list the system refuses leaves the wait as the last one found it.
    std::optional<std::uint64_t> holdsSince(WaitClocks& now) override {
        const std::optional<bool> runs = running(name());
        if (runs == true) ended_.reset();
        if (runs == false && !ended_) ended_ = now.awake();
        return ended_;
    }
    void forget() override { ended_.reset(); }

    std::optional<std::uint64_t> ended_;
};

// A name that no process has now, or a list the system refuses, begins
// nothing: a typo must not turn the computer off at once.
WaitBegun begin(WaitBegin& b) {
    if (b.choices.program.empty() || running(b.choices.program) != true) return {.refusal = Text::NoSuchProgram};
    return {std::make_unique<WaitingForProgramEnd>(b.time, b.grace, b.choices.program)};
}

}  // namespace

const WaitKind ProgramEndsWait{.name = "a program's end",
                               .modeWork = 1,
                               .waitFor = std::uint8_t(WaitFor::ProgramEnds),
                               .hourItems = 100,
                               .clockSymbol = false,
                               .clearsBoxesAtItsMoment = true,
                               .begin = begin};
