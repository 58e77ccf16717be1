// A countdown: the boxes hold a delay of hours, minutes and seconds. Its
// deadline runs on the clock that stops while the computer sleeps, so a
// sleep pauses it.
#include <algorithm>

#include "core/program_state.h"
#include "core/wait_kind.h"
#include "version.h"

namespace {

constexpr std::uint64_t unitsPerSecond = 10'000'000;

class CountingDown final : public Waiting {
public:
    explicit CountingDown(Countdown countdown) : countdown_(countdown) {}

    // The seconds come from the deadline, not from counting ticks, so late
    // ticks never make the action late; the next tick is set for the moment
    // the shown seconds change, the last one a little ahead of the deadline.
    WaitCheck check(WaitClocks& now) override {
        if (countdown_.approaching(now.awake())) {
            return {.due = true, .arrival = {.kind = Arrival::Kind::Deadline, .deadline = countdown_.deadline}};
        }
        return {.nextTickMs = countdown_.msToNextTick(now.awake()), .secondsLeft = countdown_.secondsLeft(now.awake())};
    }

    std::optional<std::int32_t> secondsLeft(WaitClocks& now) override { return countdown_.secondsLeft(now.awake()); }

    WaitTexts texts(WaitClocks&, std::int32_t seconds, bool allInMinutes) override {
        const std::string t = CountdownTimeText(seconds, allInMinutes);
        return {.status = CountdownShortText(seconds),
                .statusHint = CountdownHint(seconds),
                .caption = "MV " MORVANE_VERSION_TEXT " (" + t + ")",
                .title = Program.Lang[Text::TimeLeft] + ": " + t};
    }

    void postpone(std::int32_t seconds) override { countdown_.deadline += std::uint64_t(seconds) * unitsPerSecond; }

private:
    Countdown countdown_;
};

WaitBegun begin(WaitBegin& b) {
    const std::int32_t seconds = std::max(b.grace, b.time.hour * 3600 + b.time.minute * 60 + b.time.second);
    if (seconds <= 0) return {};
    return {std::make_unique<CountingDown>(Countdown{b.now.awake() + std::uint64_t(seconds) * unitsPerSecond})};
}

}  // namespace

const WaitKind CountdownWait{.name = "countdown",
                             .modeWork = 1,
                             .waitFor = std::uint8_t(WaitFor::Time),
                             .hourItems = 100,
                             .clockSymbol = false,
                             .clearsBoxesAtItsMoment = true,
                             .begin = begin};
