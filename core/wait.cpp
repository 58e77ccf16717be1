#include "core/wait.h"

#include <algorithm>

#include "core/actions.h"
#include "core/program_state.h"

namespace {

constexpr std::int32_t SnoozeSeconds = 5 * 60;
constexpr std::int64_t unitsPerSecond = 10'000'000;
constexpr std::uint64_t unitsPerMs = 10'000;

platform::Clock& systemClock() { return platform::os().clock; }

}  // namespace

const WaitKind& WaitKindOf(std::uint8_t modeWork, std::uint8_t waitFor) {
    static const WaitKind* const kinds[] = {&CountdownWait,   &TimeOfDayWait,    &ProgramEndsWait,
                                            &NoInputWait,     &QuietNetworkWait, &QuietProcessorWait};
    const auto chosen = std::ranges::find(kinds, waitFor, &WaitKind::waitFor);
    if (waitFor != 0 && chosen != std::end(kinds)) return **chosen;
    return modeWork == CountdownWait.modeWork ? CountdownWait : TimeOfDayWait;
}

std::optional<TimeOfDay> Wait::timeOfDay() const {
    return running_ ? running_->shownInBoxes() : std::nullopt;
}

// A moment nearer than the warning is put off to its end: the warning is a
// grace period that no start cuts short.
std::int32_t Wait::graceSeconds() const {
    return EndsSessionOrProgram(Program.SelectedMode) ? Program.WarnSeconds : 0;
}

// The warning follows the wait: it goes as soon as the wait, its moment or
// its action no longer calls for it.
void Wait::warn(WaitView& view, std::optional<std::int32_t> left) const {
    const std::int32_t grace = graceSeconds();
    if (grace <= 0 || !left || *left <= 0 || *left > grace) {
        view.warning = WaitView::Warning::Withdraw;
        return;
    }
    view.warning = WaitView::Warning::Show;
    view.warnSeconds = *left;
    view.warnMoment = moment_;
}

WaitView Wait::chooseKind(std::uint8_t modeWork, std::uint8_t waitFor) {
    Program.ModeWork = modeWork;
    Program.WaitFor = waitFor;
    WaitView view;
    view.clockSymbol = WaitKindOf(modeWork, waitFor).clockSymbol;
    view.boxes = WaitView::Boxes::Cleared;
    return view;
}

WaitView Wait::start(const WaitStart& start) {
    const WaitKind& kind = WaitKindOf(start.kind, start.waitFor);
    WaitClocks now(systemClock());
    TimeOfDay shown = start.time;
    WaitBegin begin{shown, graceSeconds(), now, start.choices ? *start.choices : choices_};
    WaitBegun begun = kind.begin(begin);
    std::unique_ptr<Waiting>& waiting = begun.waiting;
    WaitView view;
    if (begun.refusal) {
        view.refusal = begun.refusal;
        return view;
    }
    // A new start answers a moment missed before it.
    missed_.reset();
    if (waiting) {
        kind_ = &kind;
        running_ = std::move(waiting);
        ++moment_;
        // A time of day that is now is acted on at once.
        view = check(now);
    } else {
        // Nothing to wait for, and no display changes; but a wait that ran
        // ends here: the stop button must not stay.
        if (running_) view = end(true, false);
        view.act = true;
    }
    // The boxes show a moment the warning put off.
    if (shown != start.time) {
        view.boxes = WaitView::Boxes::Moment;
        view.moment = shown;
    }
    return view;
}

WaitView Wait::tick() {
    if (!running_) return {};
    WaitClocks now(systemClock());
    // A tick later than its place in the period by more than the slack: the
    // system counts a period from when it fired, and a timer that runs on
    // would slip further each second.
    if (armed_) {
        const std::uint64_t period = std::uint64_t(armed_->ms) * unitsPerMs;
        if ((now.awake() - armed_->at) % period > std::uint64_t(TickSlackMs) * unitsPerMs) armed_.reset();
    }
    return check(now);
}

WaitView Wait::check(WaitClocks& now) {
    const WaitCheck check = running_->check(now);
    if (check.missed) {
        const WaitKind* kind = kind_;
        WaitView view = end(true, kind->clearsBoxesAtItsMoment);
        missed_ = Missed{kind, *check.missed};
        view.warning = WaitView::Warning::Missed;
        view.missedAt = *check.missed;
        return view;
    }
    if (check.due) {
        WaitView view = end(true, kind_->clearsBoxesAtItsMoment);
        view.act = true;
        view.arrival = check.arrival;
        return view;
    }
    if (check.moved) ++moment_;
    followWake(now);
    // No count runs while a condition does not hold.
    const std::optional<std::int32_t> left = check.secondsLeft;
    secondsLeft_ = left.value_or(0);
    WaitView view;
    view.texts = waitingTexts(now);
    view.tick = WaitView::Tick::Next;
    view.nextTickMs = check.nextTickMs;
    planTick(view, now.awake());
    warn(view, left);
    return view;
}

// Setting the timer costs a call into the system (under Wine, a round trip
// to its server), and a waiting program wants nothing else each second. Once
// the timer ticks each whole second, it runs on from tick to tick while its
// next tick comes within the slack after the one wanted; a tick wanted a
// little less than a second away is aimed a whole second away, up to the
// slack later, so that the timer keeps its place in the second. The last
// tick, aimed finalLeadMs before the moment, is always farther from both.
static_assert(TickSlackMs < finalLeadMs);

void Wait::planTick(WaitView& view, std::uint64_t now) {
    const std::uint64_t wanted = now + std::uint64_t(view.nextTickMs) * unitsPerMs;
    if (armed_ && armed_->ms == 1000) {
        const std::uint64_t period = 1000 * unitsPerMs;
        const std::uint64_t next = armed_->at + ((now - armed_->at) / period + 1) * period;
        if (next >= wanted && next - wanted <= std::uint64_t(TickSlackMs) * unitsPerMs) {
            view.tick = WaitView::Tick::AsItIs;
            return;
        }
    }
    if (view.nextTickMs < 1000 && view.nextTickMs + TickSlackMs >= 1000) view.nextTickMs = 1000;
    armed_ = Armed{now, view.nextTickMs};
}

const WaitView::Texts* Wait::waitingTexts(WaitClocks& now) {
    static_cast<WaitTexts&>(texts_) = running_->texts(now, secondsLeft_, host_ && host_->AllInMinutes());
    holdAwake(true);
    if (Program.Awake.refused()) texts_.statusHint += "\r" + Program.Lang[Text::AwakeRefusedHint];
    if (wakeRefused_) texts_.statusHint += "\r" + Program.Lang[Text::NoWakeHint];
    texts_.modeCaption = texts_.modeHint = Program.Lang[Text::Cancel];
    return &texts_;
}

const WaitView::Texts* Wait::idleTexts(bool captions) {
    texts_.status = texts_.statusHint = Program.Lang[Text::Waiting];
    texts_.caption = texts_.title = captions ? IdleTitle : std::string();
    texts_.modeCaption = Program.Lang[Text::ModeButton];
    texts_.modeHint = Program.Lang[Text::ModeHint];
    return &texts_;
}

WaitView Wait::end(bool idle, bool clearBoxes) {
    missed_.reset();
    disarmWake();
    armed_.reset();
    secondsLeft_ = 0;
    running_.reset();
    kind_ = nullptr;
    ++moment_;
    holdAwake(false);
    WaitView view;
    if (idle) view.texts = idleTexts(true);
    if (clearBoxes) view.boxes = WaitView::Boxes::Cleared;
    view.tick = WaitView::Tick::Stop;
    view.warning = WaitView::Warning::Withdraw;
    return view;
}

// The stored settings stay as they are: a time of day put off shows in the
// boxes, which are not stored anyway.
WaitView Wait::postpone() {
    if (!running_) {
        if (!missed_) return {};
        // Five minutes from now, on the kind that missed its moment: a
        // countdown of five minutes, or the time of day five minutes on.
        const WaitKind& kind = *missed_->kind;
        WaitClocks now(systemClock());
        const TimeOfDay time = &kind == &TimeOfDayWait
                                   ? TimeOfDay::at((SecondOfDay(now.local()) + SnoozeSeconds) % 86400)
                                   : TimeOfDay{0, SnoozeSeconds / 60, 0};
        WaitView view = start({.kind = kind.modeWork, .time = time, .waitFor = kind.waitFor});
        if (view.boxes == WaitView::Boxes::AsTheyAre) {
            view.boxes = WaitView::Boxes::Moment;
            view.moment = time;
        }
        return view;
    }
    running_->postpone(SnoozeSeconds);
    ++moment_;
    WaitClocks now(systemClock());
    const std::optional<TimeOfDay> shown = running_->shownInBoxes();
    WaitView view = check(now);
    if (shown) {
        view.boxes = WaitView::Boxes::Moment;
        view.moment = *shown;
    }
    return view;
}

WaitView Wait::performNow() {
    if (!running_) {
        if (!missed_) return {};
        missed_.reset();
        WaitView view;
        view.warning = WaitView::Warning::Withdraw;
        view.act = true;
        return view;
    }
    WaitView view = end(true, kind_->clearsBoxesAtItsMoment);
    view.act = true;
    return view;
}

// A box that names none of its items leaves the wait at the moment it had;
// left so, it shows that moment again.
WaitView Wait::boxesChanged(const TimeOfDay& boxes, bool leftNamingNothing) {
    if (!running_) return {};
    WaitView view;
    TimeOfDay taken = boxes;
    if (const std::optional<TimeOfDay> shown = running_->shownInBoxes(); shown && leftNamingNothing) {
        view.boxes = WaitView::Boxes::Moment;
        view.moment = taken = *shown;
    }
    WaitClocks now(systemClock());
    const Follow follow = running_->follow(taken, now);
    if (follow == Follow::Ignored) return view;
    if (follow == Follow::Moved) ++moment_;
    followWake(now);
    warn(view, running_->secondsLeft(now));
    return view;
}

WaitView Wait::actionChanged() {
    WaitView view;
    std::optional<std::int32_t> left;
    if (running_) {
        WaitClocks now(systemClock());
        followWake(now);
        left = running_->secondsLeft(now);
    }
    warn(view, left);
    return view;
}

// The resume is the wait's own when its wake timer came due and its moment
// is near: at most as far as the timer wakes ahead of it.
WaitView Wait::resumed() {
    if (!running_) return shown();
    WaitClocks now(systemClock());
    running_->resumed(now);
    // The timer's ticks came late while the computer slept.
    armed_.reset();
    const bool signalled = wakeArmed_ && platform::os().timers.signalled(wakeTimer_.get());
    WaitView view = check(now);
    const bool near = view.act || view.warning == WaitView::Warning::Missed ||
                      secondsLeft_ <= graceSeconds() + WakeLeadSeconds;
    view.wokenForTheWait = signalled && near;
    return view;
}

WaitView Wait::timeChanged() {
    if (running_) {
        WaitClocks now(systemClock());
        followWake(now, true);
    }
    return {};
}

// Armed for the moment less the warning's seconds and the time to wake, for
// an action that leaves the computer off or asleep, and set again only when
// the moment, the action or the warning's seconds change. A moment nearer
// than that needs no timer: the computer is awake now.
void Wait::followWake(WaitClocks& now, bool again) {
    if (!running_ || !LeavesComputerOffOrAsleep(Program.SelectedMode)) {
        disarmWake();
        return;
    }
    const WakeFor wanted{moment_, Program.SelectedMode, graceSeconds()};
    if (wakeFor_ == wanted && !again) return;
    wakeFor_ = wanted;
    const std::optional<std::int64_t> due = running_->dueUtc(now);
    const std::int64_t lead = std::int64_t(wanted.grace + WakeLeadSeconds) * unitsPerSecond;
    if (!due || *due - lead <= now.utc()) {
        disarmWake();
        return;
    }
    platform::WaitableTimers& timers = platform::os().timers;
    if (!wakeTimer_) wakeTimer_ = timers.create(true, "");
    const platform::TimerArmed armed =
        wakeTimer_ ? timers.set(wakeTimer_.get(), *due - lead, 0, true) : platform::TimerArmed::Refused;
    wakeArmed_ = armed != platform::TimerArmed::Refused;
    wakeRefused_ = armed != platform::TimerArmed::Armed;
}

void Wait::disarmWake() {
    if (wakeArmed_) platform::os().timers.cancel(wakeTimer_.get());
    wakeArmed_ = false;
    wakeRefused_ = false;
}

WaitView Wait::shown() {
    WaitView view;
    if (!running_) {
        // The captions are the idle ones already; before the first
        // activation they are still the window's own.
        view.texts = idleTexts(false);
        return view;
    }
    WaitClocks now(systemClock());
    view.texts = waitingTexts(now);
    return view;
}

// The display may still turn off as the user set it; and a sleep the user
// asks for still comes.
void Wait::holdAwake(bool hold) { Program.Awake.set(StayAwake::Waiting, hold && running_); }

void Wait::askStart(const CommandLine& line) {
    const std::optional<CommandLineTime>& t = line.countdown ? line.countdown : line.timeOfDay;
    if (!t) return;
    asked_ = WaitStart{std::uint8_t(line.countdown ? CountdownWait.modeWork : TimeOfDayWait.modeWork),
                       {t->hours, t->minutes, t->seconds}};
    if (line.when) asked_->waitFor = std::uint8_t(line.when->kind);
    askedWhen_ = line.when;
}

// What /when names counts for this start; the rest is as stored.
std::optional<WaitStart> Wait::takeStartAsked() {
    std::optional<WaitStart> start = std::exchange(asked_, std::nullopt);
    if (!start || !askedWhen_) return start;
    WaitChoices choices = choices_;
    const CommandLineWhen& when = *askedWhen_;
    if (when.kind == WaitFor::ProgramEnds) choices.program = when.program;
    if (when.adapter) choices.adapter = *when.adapter;
    if (when.quietKBps) choices.quietKBps = *when.quietKBps;
    if (when.quietPercent) choices.quietPercent = *when.quietPercent;
    start->choices = choices;
    return start;
}

bool Wait::withdrawStartAsked() {
    if (!asked_) return false;
    asked_.reset();
    withdrawn_ = true;
    return true;
}

std::uint64_t WaitClocks::awake() {
    if (!awake_) awake_ = clock_.unbiasedInterruptTime();
    return *awake_;
}

std::uint64_t WaitClocks::sinceBoot() {
    if (!sinceBoot_) sinceBoot_ = clock_.interruptTime();
    return *sinceBoot_;
}

const platform::SystemTime& WaitClocks::local() {
    if (!local_) local_ = clock_.localTime();
    return *local_;
}

std::int64_t WaitClocks::utc() {
    if (!utc_) utc_ = clock_.utcFileTime();
    return *utc_;
}

void WaitOut(platform::Clock& clock, const Arrival& arrival) {
    if (arrival.kind == Arrival::Kind::Deadline) clock.waitAwakeUntil(arrival.deadline);
    if (arrival.kind != Arrival::Kind::Second) return;
    // The wait runs on the sleep-stopping clock; the wall clock has the last
    // word, so a few more milliseconds follow when it is not there yet. A
    // clock set meanwhile ends the wait.
    for (int i = 0; i < 100; ++i) {
        const platform::SystemTime t = clock.localTime();
        if ((SecondOfDay(t) + 1) % 86400 != arrival.second) return;
        clock.waitAwakeUntil(clock.unbiasedInterruptTime() + std::uint64_t(1000 - t.milliseconds) * 10'000);
    }
}
