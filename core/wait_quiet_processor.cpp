// A wait for a quiet processor: when the whole processor's use stays below
// the threshold for the boxes' time, the action comes; more use starts the
// count again.
#include "core/program_state.h"
#include "core/wait_quiet.h"

namespace {

class WaitingForQuietProcessor final : public QuietWaiting {
public:
    WaitingForQuietProcessor(const TimeOfDay& duration, std::int32_t grace, int percent)
        : QuietWaiting(duration, grace, Text::QuietProcessorSubject), limit_(percent) {}

private:
    // The use between two samples: the busy share of the time that passed;
    // the kernel's time holds the idle time.
    std::optional<std::uint64_t> holdsSince(WaitClocks& now) override {
        const std::optional<platform::ProcessorTimes> times = platform::os().activity.processorTimes();
        if (!times) return since_;
        const std::optional<platform::ProcessorTimes> last = std::exchange(last_, times);
        const std::optional<std::uint64_t> lastAt = std::exchange(lastAt_, now.awake());
        if (!last) return since_;
        const std::uint64_t total = (times->kernel - last->kernel) + (times->user - last->user);
        const std::uint64_t idle = times->idle - last->idle;
        if (total == 0 || idle > total) return since_;
        const std::uint64_t percent = (total - idle) * 100 / total;
        measured_ = std::to_string(percent) + " %";
        if (percent >= std::uint64_t(limit_)) {
            since_.reset();
        } else if (!since_) {
            since_ = lastAt;
        }
        return since_;
    }
    void forget() override {
        last_.reset();
        lastAt_.reset();
        since_.reset();
    }

    int limit_;
    std::optional<platform::ProcessorTimes> last_;
    std::optional<std::uint64_t> lastAt_;
    std::optional<std::uint64_t> since_;
};

WaitBegun begin(WaitBegin& b) {
    return {std::make_unique<WaitingForQuietProcessor>(b.time, b.grace, b.choices.quietPercent)};
}

}  // namespace

const WaitKind QuietProcessorWait{.name = "a quiet processor",
                                  .modeWork = 1,
                                  .waitFor = std::uint8_t(WaitFor::QuietProcessor),
                                  .hourItems = 100,
                                  .clockSymbol = false,
                                  .clearsBoxesAtItsMoment = true,
                                  .begin = begin};
