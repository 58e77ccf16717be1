#pragma once
// What the kinds that wait for a condition share: a program's end, no
// input, a quiet network or processor. While the condition holds, the boxes'
// time counts down on the awake clock, as a countdown does; when it stops
// holding, the count starts again from the full time at the next hold.

#include <optional>
#include <utility>
#include <string>
#include <string_view>

#include "core/wait_kind.h"

// Two names (of a program, of an adapter) compared as Windows compares file
// names: letter by letter, without regard to case.
bool SameName(std::string_view a, std::string_view b);

// Bytes over `span` (100-ns units of the awake clock), per second.
std::uint64_t BytesPerSecond(std::uint64_t bytes, std::uint64_t span);
// A network's rate as the program shows it: "35 KB/s", a KB being 1024 bytes.
inline constexpr std::uint64_t BytesPerKB = 1024;
std::string RateText(std::uint64_t bytesPerSecond);

class QuietWaiting : public Waiting {
public:
    // What is waited for, the title's subject: the text `subject`, or else
    // `name` (a program's).
    QuietWaiting(const TimeOfDay& duration, std::int32_t grace, std::optional<Text> subject, std::string name = {});

    WaitCheck check(WaitClocks& now) final;
    // Of the count; none while the condition does not hold.
    std::optional<std::int32_t> secondsLeft(WaitClocks& now) final;
    WaitTexts texts(WaitClocks& now, std::int32_t secondsLeft, bool allInMinutes) final;
    // "+5 min": the count that runs, or else the next one, is five minutes
    // longer.
    void postpone(std::int32_t seconds) final;
    // A sleep ends every count: what was measured before it says nothing of
    // the time after it.
    void resumed(WaitClocks& now) final;

protected:
    // Since when the condition holds, on the awake clock, the same moment at
    // each check of one hold; none when it does not hold.
    virtual std::optional<std::uint64_t> holdsSince(WaitClocks& now) = 0;
    // Forgets what the checks measured so far.
    virtual void forget() {}

    // The status line while the condition does not hold, when the kind
    // measured something (a rate, a use); else the subject.
    std::string measured_;

    const std::string& name() const { return name_; }

private:
    std::string subject() const;

    std::uint64_t duration_;  // 100-ns units
    std::int32_t grace_;
    std::optional<Text> subject_;
    std::string name_;
    std::optional<std::uint64_t> since_;
    std::optional<Countdown> count_;
};
