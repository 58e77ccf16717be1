// A wait for no input: when nobody has touched the keyboard or the mouse for
// the boxes' time, the action comes. Any input starts the count again, and
// so withdraws a warning shown: for this wait, input is the answer.
#include "core/program_state.h"
#include "core/wait_quiet.h"

namespace {

constexpr std::uint64_t unitsPerMs = 10'000;

class WaitingForNoInput final : public QuietWaiting {
public:
    WaitingForNoInput(const TimeOfDay& duration, std::int32_t grace)
        : QuietWaiting(duration, grace, Text::NoInputSubject) {}

private:
    // The latest input, as the system's tick count gives it, placed on the
    // awake clock once for each input; a refused question leaves the count
    // as it was.
    std::optional<std::uint64_t> holdsSince(WaitClocks& now) override {
        auto& os = platform::os();
        const std::optional<std::uint32_t> input = os.activity.lastInputTick();
        if (!input) return since_;
        // After a sleep the count starts again from the resume.
        if (resumed_) {
            resumed_ = false;
            input_ = input;
            since_ = now.awake();
        }
        if (input != input_ || !since_) {
            input_ = input;
            const std::uint32_t idleMs = std::uint32_t(os.clock.tickCount()) - *input;
            const std::uint64_t idle = std::uint64_t(idleMs) * unitsPerMs;
            since_ = now.awake() > idle ? now.awake() - idle : 0;
        }
        return since_;
    }
    void forget() override { resumed_ = true; }

    bool resumed_ = false;
    std::optional<std::uint32_t> input_;
    std::optional<std::uint64_t> since_;
};

WaitBegun begin(WaitBegin& b) { return {std::make_unique<WaitingForNoInput>(b.time, b.grace)}; }

}  // namespace

const WaitKind NoInputWait{.name = "no input",
                           .modeWork = 1,
                           .waitFor = std::uint8_t(WaitFor::NoInput),
                           .hourItems = 100,
                           .clockSymbol = false,
                           .clearsBoxesAtItsMoment = true,
                           .begin = begin};
