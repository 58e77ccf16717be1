// A wait for a program's end: when no process of the chosen executable's
// name is left (those that started meanwhile included), the boxes' time
// counts down and the action comes. The name is compared as Windows
// compares file names: without regard to case, letter by letter.
#include <algorithm>

#include "core/command_line.h"
#include "core/program_state.h"
#include "core/wait_quiet.h"

namespace {

// The UTF-16 units of UTF-8 text; a byte that starts no sequence stands for
// itself.
std::u16string units(std::string_view text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
        const unsigned c = byte(i);
        const std::size_t length = c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        if (length == 1 || i + length > text.size()) {
            out.push_back(char16_t(c));
            ++i;
            continue;
        }
        unsigned point = c & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) point = point << 6 | (byte(i + k) & 0x3F);
        if (point >= 0x10000) {
            point -= 0x10000;
            out.push_back(char16_t(0xD800 + (point >> 10)));
            out.push_back(char16_t(0xDC00 + (point & 0x3FF)));
        } else {
            out.push_back(char16_t(point));
        }
        i += length;
    }
    return out;
}

// The snapshot names a process by its executable's file name, or by a path.
bool namesProgram(const std::string& exeFile, const std::u16string& name) {
    const std::size_t cut = exeFile.find_last_of("\\/:");
    const std::string file = cut == std::string::npos ? exeFile : exeFile.substr(cut + 1);
    return SamePath(units(file), name);
}

// True or false when the system lists the processes; none when it does not.
std::optional<bool> running(const std::u16string& name) {
    const auto entries = platform::os().processes.snapshot();
    if (!entries) return std::nullopt;
    return std::ranges::any_of(*entries, [&](const platform::ProcessEntry& e) { return namesProgram(e.exeFile, name); });
}

class WaitingForProgramEnd final : public QuietWaiting {
public:
    WaitingForProgramEnd(const TimeOfDay& duration, std::int32_t grace, std::string program)
        : QuietWaiting(duration, grace), program_(std::move(program)), name_(units(program_)) {}

private:
    // A list the system refuses leaves the wait as the last one found it.
    std::optional<std::uint64_t> holdsSince(WaitClocks& now) override {
        const std::optional<bool> runs = running(name_);
        if (runs == true) ended_.reset();
        if (runs == false && !ended_) ended_ = now.awake();
        return ended_;
    }
    std::string subject() const override { return program_; }
    void forget() override { ended_.reset(); }

    std::string program_;
    std::u16string name_;
    std::optional<std::uint64_t> ended_;
};

// A name that no process has now, or a list the system refuses, begins
// nothing: a typo must not turn the computer off at once.
WaitBegun begin(WaitBegin& b) {
    if (b.choices.program.empty() || running(units(b.choices.program)) != true) return {.refusal = Text::NoSuchProgram};
    return {std::make_unique<WaitingForProgramEnd>(b.time, b.grace, b.choices.program)};
}

}  // namespace

const WaitKind ProgramEndsWait{.name = "a program's end",
                               .modeWork = 1,
                               .waitFor = 1,
                               .hourItems = 100,
                               .clockSymbol = false,
                               .clearsBoxesAtItsMoment = true,
                               .begin = begin};
