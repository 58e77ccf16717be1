#pragma once
// The wait: what the program waits for, the moment the chosen action falls
// due, and what the main window shows and does meanwhile. The wait decides;
// after each event it gives one value, which the main window renders.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/command_line.h"
#include "core/wait_kind.h"

// What the main window shows and does after an event, in this order: the
// texts, the time boxes, the timer, the warning; then, when the moment came,
// the rest of it waited out, and the action.
struct WaitView {
    struct Texts : WaitTexts {
        std::string modeCaption, modeHint;  // BitBtn5
    };
    // None: as they are; else the wait's own, which its next event rewrites.
    const Texts* texts = nullptr;

    std::optional<bool> clockSymbol;  // whether Image1 shows; none: as it is

    enum class Boxes { AsTheyAre, Cleared, Moment };
    Boxes boxes = Boxes::AsTheyAre;  // Cleared: "00" in each, the lists of the chosen kind
    TimeOfDay moment;                // shown by the boxes, with Moment

    enum class Tick { AsItIs, Stop, Next };
    Tick tick = Tick::AsItIs;
    unsigned nextTickMs = 0;  // with Next

    // Missed: the moment passed while the computer slept; the warning's
    // window tells it, with the same three answers, and stays until answered.
    enum class Warning { AsItIs, Withdraw, Show, Missed };
    Warning warning = Warning::AsItIs;
    std::int32_t warnSeconds = 0;  // with Show: "... in N s"
    unsigned warnMoment = 0;       // with Show: the moment warned of
    TimeOfDay missedAt;            // with Missed: when it was due

    bool act = false;
    Arrival arrival;  // with act

    // A start refused, and why: nothing else changes.
    std::optional<Text> refusal;

    // After a resume: the wait's own wake timer woke the computer, for a
    // moment that is near. The alarm's ring is not for it.
    bool wokenForTheWait = false;
};

// A wait to begin: the kind, by its ModeWork and WaitFor values, the boxes'
// time, and the choices for this start only (none: the stored ones).
struct WaitStart {
    std::uint8_t kind = 1;
    TimeOfDay time;
    std::uint8_t waitFor = 0;
    std::optional<WaitChoices> choices;
};

// What the wait reads of the windows when it writes its texts.
class WaitHost {
public:
    // A countdown's time is shown in whole minutes.
    virtual bool AllInMinutes() const = 0;

protected:
    ~WaitHost() = default;
};

class Wait {
public:
    // Until a host is given, the time shows in hours, minutes and seconds.
    void readSettingsFrom(const WaitHost& host) { host_ = &host; }

    // The kind of the wait that runs; null when none does.
    const WaitKind* kind() const { return running_ ? kind_ : nullptr; }
    bool running() const { return running_ != nullptr; }
    // The seconds still to wait, as the latest event found them; 0 while
    // nothing waits.
    std::int32_t SecondsLeft() const { return secondsLeft_; }
    // Changes whenever the moment does: a start, a move, a postponement, the
    // end. What was decided for one moment (a warning the user closed) is not
    // carried over to the next.
    unsigned moment() const { return moment_; }
    // The time of day waited for, for a kind whose boxes show its moment.
    std::optional<TimeOfDay> timeOfDay() const;

    // The events.
    // The kind the start button begins, by its ModeWork and WaitFor values,
    // for this run: the mode button and its menu store it, the command line
    // does not.
    WaitView chooseKind(std::uint8_t modeWork, std::uint8_t waitFor = 0);
    // Pressing start while a wait runs starts it again.
    WaitView start(const WaitStart& start);
    WaitView tick();
    // The boxes now hold `boxes`; `leftNamingNothing`: the focus left a box
    // whose text names none of its items.
    WaitView boxesChanged(const TimeOfDay& boxes, bool leftNamingNothing = false);
    // The user's stop, also while idle: the idle display, the boxes cleared.
    WaitView stop() { return end(true, true); }
    // The program closes: the wait ends, the display stays.
    WaitView close() { return end(false, false); }
    // "+5 min"; for a missed moment, a wait of five minutes from now.
    WaitView postpone();
    // The warning's "Now": the moment is now, a missed one too.
    WaitView performNow();
    // The chosen action or the warning's time changed.
    WaitView actionChanged();
    // The computer resumed from sleep: the wait is checked at once, as after
    // a sleep, and a count of a condition starts again.
    WaitView resumed();
    // The system's time or time zone changed: the wake timer is set again
    // for the same moment.
    WaitView timeChanged();
    // A moment that passed while the computer slept waits for an answer: the
    // wait has stopped, and "+5 min" and "Now" still answer it.
    bool missed() const { return missed_.has_value(); }
    // The texts of the state the program is in, in the current language.
    WaitView shown();

    // What the kinds that wait for a condition wait for, as stored.
    const WaitChoices& choices() const { return choices_; }
    void setChoices(WaitChoices choices) { choices_ = std::move(choices); }

    // The request to stay awake: held while a wait runs and an action does
    // not.
    void holdAwake(bool hold);

    // The command line's /in or /at, begun after the first activation.
    void askStart(const CommandLine& line);
    // Takes the start asked for, once.
    std::optional<WaitStart> takeStartAsked();
    // A stop request came before the asked start began: it begins nothing.
    // True when there was one to withdraw.
    bool withdrawStartAsked();
    // Once, after a withdrawal: the start's time came, and nothing began.
    bool takeWithdrawal() { return std::exchange(withdrawn_, false); }

private:
    WaitView check(WaitClocks& now);
    // Asks to stay awake first: the hint tells when the system refused.
    const WaitView::Texts* waitingTexts(WaitClocks& now);
    // With `captions`, the main window's caption and the title too.
    const WaitView::Texts* idleTexts(bool captions);
    // The wait ends: the timer, the warning and the request to stay awake
    // end with it; with `idle`, the idle texts come back.
    WaitView end(bool idle, bool clearBoxes);
    std::int32_t graceSeconds() const;
    void warn(WaitView& view, std::optional<std::int32_t> left) const;
    // The wake timer follows the wait, its moment and its action; `again`:
    // set again even for the moment it is set for.
    void followWake(WaitClocks& now, bool again = false);
    void disarmWake();
    // Whether the tick's timer is set again for the next tick (view.tick).
    void planTick(WaitView& view, std::uint64_t now);

    const WaitHost* host_ = nullptr;
    const WaitKind* kind_ = nullptr;
    std::unique_ptr<Waiting> running_;
    WaitView::Texts texts_;
    WaitChoices choices_;
    std::int32_t secondsLeft_ = 0;
    unsigned moment_ = 0;
    std::optional<WaitStart> asked_;
    std::optional<CommandLineWhen> askedWhen_;
    bool withdrawn_ = false;

    struct Missed {
        const WaitKind* kind;
        TimeOfDay at;
    };
    std::optional<Missed> missed_;

    // The wake timer, made when first armed (manual reset: it stays
    // signalled after its moment), and what it was armed for.
    platform::Owned<platform::WaitableTimers> wakeTimer_;
    struct WakeFor {
        unsigned moment;
        std::uint16_t action;
        std::int32_t grace;
        bool operator==(const WakeFor&) const = default;
    };
    std::optional<WakeFor> wakeFor_;
    bool wakeArmed_ = false;
    bool wakeRefused_ = false;  // the system armed nothing, or nothing that wakes

    // When the tick's timer was last set (awake clock) and its period.
    struct Armed {
        std::uint64_t at;
        unsigned ms;
    };
    std::optional<Armed> armed_;
};

// A tick of the seconds shown may come this much after the one wanted: the
// tick's timer then runs on at its period instead of being set again.
inline constexpr unsigned TickSlackMs = 4;

// A wait's wake timer comes this much before its warning (or its moment): a
// computer takes some seconds to wake, and longer from hibernation.
inline constexpr std::int32_t WakeLeadSeconds = 30;
