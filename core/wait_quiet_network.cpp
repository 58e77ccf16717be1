// A wait for a quiet network: when the traffic of the chosen adapter, in and
// out together, stays below the threshold for the boxes' time, the action
// comes; traffic above it starts the count again. No adapter chosen: every
// adapter but the loopback.
#include "core/program_state.h"
#include "core/wait_quiet.h"

namespace {


class WaitingForQuietNetwork final : public QuietWaiting {
public:
    WaitingForQuietNetwork(const TimeOfDay& duration, std::int32_t grace, const WaitChoices& choices)
        : QuietWaiting(duration, grace, Text::QuietNetworkSubject), adapter_(choices.adapter), limit_(std::uint64_t(choices.quietKBps) * BytesPerKB) {}

private:
    struct Sample {
        std::uint64_t octets, at;
    };

    std::optional<std::uint64_t> octets() const {
        const auto adapters = platform::os().activity.networkAdapters();
        if (!adapters) return std::nullopt;
        std::uint64_t sum = 0;
        for (const platform::NetworkAdapter& a : *adapters) {
            const bool counted = adapter_.empty() ? a.type != platform::ifTypeSoftwareLoopback : SameName(a.alias, adapter_);
            if (counted) sum += a.inOctets + a.outOctets;
        }
        return sum;
    }

    // A rate needs two samples; a list the system refuses, or counters that
    // went back, leave the count as it was.
    std::optional<std::uint64_t> holdsSince(WaitClocks& now) override {
        const std::optional<std::uint64_t> sum = octets();
        if (!sum) return since_;
        const Sample sample{*sum, now.awake()};
        const std::optional<Sample> last = std::exchange(last_, sample);
        if (!last || sample.at <= last->at || sample.octets < last->octets) return since_;
        const std::uint64_t rate = BytesPerSecond(sample.octets - last->octets, sample.at - last->at);
        measured_ = RateText(rate);
        if (rate >= limit_) {
            since_.reset();
        } else if (!since_) {
            since_ = last->at;
        }
        return since_;
    }
    void forget() override {
        last_.reset();
        since_.reset();
    }

    std::string adapter_;
    std::uint64_t limit_;
    std::optional<Sample> last_;
    std::optional<std::uint64_t> since_;
};

WaitBegun begin(WaitBegin& b) { return {std::make_unique<WaitingForQuietNetwork>(b.time, b.grace, b.choices)}; }

}  // namespace

const WaitKind QuietNetworkWait{.name = "a quiet network",
                                .modeWork = 1,
                                .waitFor = std::uint8_t(WaitFor::QuietNetwork),
                                .hourItems = 100,
                                .clockSymbol = false,
                                .clearsBoxesAtItsMoment = true,
                                .begin = begin};
