#include "core/wait_quiet.h"

#include <algorithm>

#include "core/command_line.h"
#include "core/program_state.h"
#include "version.h"

namespace {

constexpr std::uint64_t unitsPerSecond = 10'000'000;
constexpr unsigned checkMs = 1000;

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

}  // namespace

bool SameName(std::string_view a, std::string_view b) { return SamePath(units(a), units(b)); }

std::uint64_t BytesPerSecond(std::uint64_t bytes, std::uint64_t span) { return bytes * unitsPerSecond / span; }

std::string RateText(std::uint64_t bytesPerSecond) {
    return std::to_string(bytesPerSecond / BytesPerKB) + " " + Program.Lang[Text::RateUnit];
}

QuietWaiting::QuietWaiting(const TimeOfDay& duration, std::int32_t grace, std::optional<Text> subject, std::string name)
    : duration_(std::uint64_t(duration.hour * 3600 + duration.minute * 60 + duration.second) * unitsPerSecond),
      grace_(grace),
      subject_(subject),
      name_(std::move(name)) {}

std::string QuietWaiting::subject() const { return subject_ ? Program.Lang[*subject_] : name_; }

// A count that begins less than the warning's seconds from its end is put
// off to them: the warning is a grace period no start cuts short.
WaitCheck QuietWaiting::check(WaitClocks& now) {
    const std::optional<std::uint64_t> since = holdsSince(now);
    WaitCheck check;
    if (!since) {
        check.moved = count_.has_value();
        count_.reset();
        since_.reset();
        check.nextTickMs = checkMs;
        return check;
    }
    if (since != since_) {
        since_ = since;
        count_ = Countdown{std::max(*since + duration_, now.awake() + std::uint64_t(grace_) * unitsPerSecond)};
        check.moved = true;
    }
    if (count_->approaching(now.awake())) {
        check.due = true;
        check.arrival = {.kind = Arrival::Kind::Deadline, .deadline = count_->deadline};
        return check;
    }
    check.nextTickMs = std::min(checkMs, count_->msToNextTick(now.awake()));
    check.secondsLeft = count_->secondsLeft(now.awake());
    return check;
}

std::optional<std::int32_t> QuietWaiting::secondsLeft(WaitClocks& now) {
    if (!count_) return std::nullopt;
    return count_->secondsLeft(now.awake());
}

WaitTexts QuietWaiting::texts(WaitClocks&, std::int32_t seconds, bool allInMinutes) {
    if (!count_) {
        const std::string full = CountdownTimeText(std::int32_t(duration_ / unitsPerSecond), allInMinutes);
        const std::string shown = " " + (measured_.empty() ? subject() : measured_);
        return {.status = shown, .statusHint = shown, .title = subject() + " -> " + full};
    }
    const std::string t = CountdownTimeText(seconds, allInMinutes);
    return {.status = CountdownShortText(seconds),
            .statusHint = CountdownHint(seconds),
            .caption = "MV " MORVANE_VERSION_TEXT " (" + t + ")",
            .title = subject() + ": " + t};
}

void QuietWaiting::postpone(std::int32_t seconds) {
    const std::uint64_t more = std::uint64_t(seconds) * unitsPerSecond;
    if (count_) {
        count_->deadline += more;
    } else {
        duration_ += more;
    }
}

void QuietWaiting::resumed(WaitClocks&) {
    since_.reset();
    count_.reset();
    measured_.clear();
    forget();
}
