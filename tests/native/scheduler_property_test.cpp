// Properties of the scheduler over random sequences of what a user and the
// computer do: starts, mode switches, time boxes and actions chosen, late
// ticks, sleeps with or without a resume, the clock set forward and back, and
// message boxes left open while the timers go on. A model that watches the
// fake clocks and the recorded effects checks that the action is
//   - never early: a countdown acts only once its deadline has come on the
//     clock that runs through sleep; a wait for a time of day acts only on a
//     second the wall clock has shown or passed (also by a jump) since the
//     start;
//   - performed at most once per start, and as the action chosen at that
//     moment;
//   - never missed: a countdown acts within one late tick of its deadline,
//     or of the end of the sleep that passed over it; a time of day that the
//     awake wall clock runs through, far enough from any jump of the clock,
//     is acted on within one late tick;
//   - told as missed, instead of performed, only when a sleep passed over
//     its moment, and always when the resume message comes more than five
//     seconds after a countdown's.
//
// Each run draws 100 new cases from a new seed. RC_PARAMS fixes the seed and
// sets the number of cases, e.g.
//   RC_PARAMS="seed=42 max_success=1000" build/native/morvane_tests --gtest_filter='SchedulerProperty*'
// and a failure prints the RC_PARAMS line that replays its smallest case.
#include "native/window_set_fixture.h"

#include <rapidcheck.h>
#include <rapidcheck/gtest.h>  // after GoogleTest, which it uses undeclared

#include <bitset>
#include <optional>
#include <ostream>
#include <string_view>

namespace {

using tk::input;
using namespace std::chrono;

constexpr unsigned maxLateMs = 3000;
// The longest a wait goes without a tick: a clock tick is set at most 1001 ms
// ahead and a countdown tick at most 1000 ms (rounded up to 1001), then it
// comes late.
constexpr std::int64_t maxTickGapMs = 1001 + maxLateMs;
constexpr std::int64_t msPerDay = 86'400'000;
constexpr std::uint64_t unitsPerMs = 10'000;  // of the sleep-stopping clock

const std::string actionText = "Time is up";

struct Step {
    enum Kind {
        wait,          // a: ms awake
        boxes,         // a: seconds from now (clock) or the countdown (clamped at 0)
        box,           // a: which box, b: item
        start,
        modeButton,
        choose,        // a: action code 1..10 from the status menu
        stepAction,    // the status button, once more when it reaches 11
        late,          // a: ms each later tick of the scheduler comes late
        sleep,         // a: ms asleep; b: resume broadcast; c: ms the ring window stays
        setClock,      // a: ms forward (negative: back)
        helpBox,       // a: ms the wake-on-LAN dialog's help box stays open
        refusedStart,  // alarm clock chosen, start refused; then action a
    };
    Kind kind = wait;
    int a = 0, b = 0, c = 0;
};

std::ostream& operator<<(std::ostream& os, const Step& s) {
    switch (s.kind) {
        case Step::wait: return os << "wait " << s.a << " ms";
        case Step::boxes: return os << "boxes at " << s.a << " s from now";
        case Step::box: return os << "box " << s.a + 1 << " item " << s.b;
        case Step::start: return os << "start";
        case Step::modeButton: return os << "mode button";
        case Step::choose: return os << "choose action " << s.a;
        case Step::stepAction: return os << "status button";
        case Step::late: return os << "ticks late " << s.a << " ms";
        case Step::sleep:
            os << "sleep " << s.a << " ms";
            if (s.b) os << ", resume, ring window for " << s.c << " ms";
            return os;
        case Step::setClock: return os << "clock set by " << s.a << " ms";
        case Step::helpBox: return os << "help box open " << s.a << " ms";
        case Step::refusedStart: return os << "start refused, then action " << s.a;
    }
    return os;
}

rc::Gen<Step> step(Step::Kind kind, rc::Gen<int> a = rc::gen::just(0), rc::Gen<int> b = rc::gen::just(0),
                   rc::Gen<int> c = rc::gen::just(0)) {
    return rc::gen::map(rc::gen::tuple(a, b, c), [kind](const std::tuple<int, int, int>& t) {
        return Step{kind, std::get<0>(t), std::get<1>(t), std::get<2>(t)};
    });
}

// Inclusive ranges read better here than the generator's half-open ones. The
// whole range from the first case on: only the number of steps grows with
// the size.
rc::Gen<int> between(int low, int high) { return rc::gen::resize(100, rc::gen::inRange(low, high + 1)); }

// Around a value, either way: a few seconds, minutes to hours, or a day.
rc::Gen<int> jump() {
    const int day = int(msPerDay);
    auto magnitude = rc::gen::weightedOneOf<int>({{3, between(1, 10'000)},
                                                  {2, between(60'000, 7'200'000)},
                                                  {2, between(day - 10'000, day + 10'000)}});
    return rc::gen::map(rc::gen::pair(magnitude, rc::gen::arbitrary<bool>()),
                        [](const std::pair<int, bool>& p) { return p.second ? -p.first : p.first; });
}

rc::Gen<Step> anyStep() {
    const int day = int(msPerDay);
    return rc::gen::weightedOneOf<Step>({
        {14, step(Step::wait, rc::gen::weightedOneOf<int>({{3, between(0, 5000)}, {1, between(5000, 90'000)}}))},
        {5, step(Step::boxes, between(-10, 70))},
        {1, step(Step::box, between(0, 2), between(0, 99))},
        {3, step(Step::start)},
        {1, step(Step::modeButton)},
        {2, step(Step::choose, between(1, 10))},
        {1, step(Step::stepAction)},
        {2, step(Step::late, between(0, int(maxLateMs)))},
        {2, step(Step::sleep,
                 rc::gen::weightedOneOf<int>({{3, between(1, 10'000)},
                                              {2, between(60'000, 7'200'000)},
                                              {2, between(day - 10'000, day + 10'000)}}),
                 between(0, 1), between(0, 5000))},
        {2, step(Step::setClock, jump())},
        {1, step(Step::helpBox, between(0, 6000))},
        {1, step(Step::refusedStart, between(1, 10))},
    });
}

// What performing an action leaves behind, by action code.
enum class Effect { exitWindows, suspend, shellExecute, processList, text, wakeOnLan };

Effect effectOf(int code) {
    if (code <= 4) return Effect::exitWindows;
    if (code <= 6) return Effect::suspend;
    switch (code) {
        case 7: return Effect::shellExecute;
        case 8: return Effect::processList;
        case 9: return Effect::text;
        default: return Effect::wakeOnLan;
    }
}

std::optional<Effect> effectOfCall(std::string_view call) {
    const std::pair<std::string_view, Effect> calls[] = {
        {"power.exitWindowsEx(", Effect::exitWindows}, {"power.setSuspendState(", Effect::suspend},
        {"shell.shellExecute(", Effect::shellExecute}, {"processes.snapshot(", Effect::processList},
        {"udp.sendTo(", Effect::wakeOnLan},
    };
    for (auto [prefix, effect] : calls)
        if (call.starts_with(prefix)) return effect;
    return std::nullopt;
}

int secondOfDay(std::int64_t ms) { return int((ms % msPerDay + msPerDay) % msPerDay / 1000); }

class SchedulerProperty : public WindowSet {
protected:
    void SetUp() override {
        WindowSet::SetUp();
        start();
        Program.Lang = TableOf(LangEnglish);
        Form1->UpDateCombos(Program.ModeWork);
        Form2->Edit1.setText(actionText);
        Form7->Edit1.setText("00:11:22:33:44:55");
        Form7->Edit2.setText("localhost");
        code_ = Program.SelectedMode;
        countdown_ = Program.ModeWork == 1;
        tk::headless::onTimeAdvance([this](std::uint64_t ms) { awake(ms); });
        // The program's own precise waits move the fake clocks themselves.
        os.clock.onWait = [this](std::uint64_t ms) {
            ran(wallMs() - std::int64_t(ms), wallMs());
            tk::headless::block(ms);
        };
        tk::headless::onMessageBox([this](const tk::headless::MessageBoxRecord& box) { boxOpened(box); });
        const tk::Timer* scheduler = &Form1->Timer1;
        tk::headless::delayTicks([this, scheduler](const tk::Timer& t) { return &t == scheduler ? late_ : 0u; });
    }

    // A failing case ends in an exception that skips TearDown: the windows
    // must not outlive the fake system services they use.
    ~SchedulerProperty() override { tk::application.destroyForms(); }

    void run(const Step& s) {
        RC_ASSERT(Form1->enabled());  // each step ends with the main window taking input
        observe();
        switch (s.kind) {
            case Step::wait: tk::headless::advance(std::uint64_t(s.a)); break;
            case Step::boxes: setBoxes(s.a); break;
            case Step::box: {
                tk::ComboBox* boxes[] = {&Form1->ComboBox1, &Form1->ComboBox2, &Form1->ComboBox3};
                input::select(*boxes[s.a], s.b);
                targetChanged();
                break;
            }
            case Step::start: pressStart(); break;
            case Step::modeButton:
                if (Form1->BitBtn5.caption() == Program.Lang[Text::ModeButton]) countdown_ = !countdown_;
                input::click(Form1->BitBtn5);
                wait_.reset();
                break;
            case Step::choose: choose(s.a); break;
            case Step::stepAction:
                do {
                    input::click(Form1->BitBtn4);
                    code_ = code_ % 11 + 1;
                } while (code_ == 11);
                break;
            case Step::late: late_ = unsigned(s.a); break;
            case Step::sleep: sleep(s); break;
            case Step::setClock: setClock(milliseconds(s.a)); break;
            case Step::helpBox:
                choose(10);
                input::click(Form1->BitBtn8);
                helpBoxMs_ = std::uint64_t(s.a);
                input::click(Form7->BitBtn1);
                input::closeBox(*Form7);
                break;
            case Step::refusedStart:
                // Only here is the alarm clock chosen: its action leaves no
                // trace, so it never stays chosen while time passes.
                input::chooseMenuItem(Form1->AlarmClock1);
                code_ = 11;
                input::click(Form1->BitBtn6);
                choose(s.a);
                break;
        }
        observe();
        RC_ASSERT(countdown_ == (Program.ModeWork == 1));
    }

    // Ends a sequence with time for a due action to come.
    void settle() {
        tk::headless::advance(std::uint64_t(maxTickGapMs + 1000));
        observe();
    }

    const std::string& problem() const { return problem_; }

    std::uint64_t textBoxMs = 0;  // how long the text shown as the action stays open

private:
    // A wait in progress, as the model sees it.
    struct Wait {
        bool countdown = true;
        std::uint64_t deadline = 0;     // countdown: on the clock that runs through sleep
        bool passedAsleep = false;      // a sleep passed over the moment
        std::uint64_t settledFrom = 0;  // countdown: the end of the latest sleep, on that clock
    };

    std::int64_t wallMs() const { return os.clock.local().time_since_epoch().count(); }
    std::uint64_t mono() const { return os.clock.sinceBoot(); }

    static int boxValue(const tk::ComboBox& box) { return std::stoi(box.text()); }
    int boxSeconds() const {
        return (boxValue(Form1->ComboBox1) * 60 + boxValue(Form1->ComboBox2)) * 60 + boxValue(Form1->ComboBox3);
    }

    void report(const std::string& what) {
        if (problem_.empty()) problem_ = what + " (wall " + std::to_string(secondOfDay(wallMs())) + " s of day)";
    }

    void choose(int code) {
        tk::MenuItem* items[] = {&Form1->urnOff1, &Form1->urnOff2,      &Form1->Restart1, &Form1->LogOff1,
                                 &Form1->Hibernate1, &Form1->Suspend1, &Form1->ask1,     &Form1->Killprocess1,
                                 &Form1->Nothing1, &Form1->WOL1};
        input::chooseMenuItem(*items[code - 1]);
        code_ = code;
    }

    // Boxes a few seconds from now: a short countdown, or a time of day near
    // the clock's.
    void setBoxes(int seconds) {
        const int value = countdown_ ? std::max(seconds, 0) : (secondOfDay(wallMs()) + seconds + 86400) % 86400;
        input::select(Form1->ComboBox1, value / 3600);
        input::select(Form1->ComboBox2, value / 60 % 60);
        input::select(Form1->ComboBox3, value % 60);
        targetChanged();
    }

    void pressStart() {
        if (countdown_) {
            wait_ = Wait{.deadline = mono() + std::uint64_t(boxSeconds()) * 1000 * unitsPerMs};
        } else {
            wait_ = Wait{.countdown = false};
            shown_.reset();
            shown_.set(std::size_t(secondOfDay(wallMs())));
            quietFrom_ = wallMs();  // the start checks the clock at once
        }
        input::click(Form1->BitBtn6);
    }

    // A new target is met from the next whole second on.
    void targetChanged() { quietFrom_ = std::max(quietFrom_, (wallMs() / 1000 + 1) * 1000); }

    // After a jump of the wall clock, one tick sees the gap before the clock
    // counts as watched again.
    void jumped() { quietFrom_ = wallMs() + maxTickGapMs + 1; }

    // The wall clock showed every moment of (from, to].
    void ran(std::int64_t from, std::int64_t to) {
        if (to - from >= msPerDay) {
            shown_.set();
            return;
        }
        for (std::int64_t s = (from + 1) / 1000 * 1000; s <= to; s += 1000) shown_.set(std::size_t(secondOfDay(s)));
    }

    void sleep(const Step& s) {
        const std::int64_t before = wallMs();
        os.clock.advance(milliseconds(s.a), /*asleep=*/true);
        ran(before, wallMs());
        jumped();
        // A moment that came before the sleep and was not acted on yet (its
        // tick came late) is as good as passed over by it.
        if (wait_) {
            wait_->settledFrom = mono();
            if (wait_->countdown ? wait_->deadline <= mono() : shown_.test(std::size_t(boxSeconds()))) {
                wait_->passedAsleep = true;
            }
        }
        if (!s.b) return;
        // The resume message finds the countdown's moment at once.
        const std::optional<Wait> asleep = wait_;
        input::powerBroadcast(*Form1, platform::pbtApmResumeAutomatic);
        observe();
        if (asleep && asleep->countdown && asleep->deadline <= mono()) {
            const bool late = mono() - asleep->deadline > 5'000 * unitsPerMs;
            if (late != Form1->wait().missed()) {
                report(late ? "a countdown 5 s late was not told as missed"
                            : "a countdown at most 5 s late was told as missed");
            }
        }
        tk::headless::advance(std::uint64_t(s.c));
        input::click(Form9->BitBtn1);
    }

    void setClock(milliseconds by) {
        const std::int64_t before = wallMs();
        os.clock.shift(by);
        if (by.count() > 0) {
            ran(before, wallMs());
        } else {
            shown_.set(std::size_t(secondOfDay(wallMs())));
        }
        jumped();
    }

    // Time passes awake: the timers' ticks due so far have run, so what they
    // did belongs to the clocks as they read now, before they move on.
    void awake(std::uint64_t ms) {
        observe();
        const std::int64_t before = wallMs();
        os.clock.advance(milliseconds(ms));
        ran(before, wallMs());
    }

    void boxOpened(const tk::headless::MessageBoxRecord& box) {
        observe();
        if (box.text == Program.Lang[Text::WakeOnLanHelp]) {
            tk::headless::advance(helpBoxMs_);
        } else if (box.text == actionText) {
            tk::headless::advance(textBoxMs);
        } else if (box.text != Program.Lang[Text::AlarmStartsByItsButton]) {
            report("unexpected message box: " + box.text);
        }
    }

    // Takes in the effects recorded since the last look, then checks that a
    // due action was not missed.
    void observe() {
        for (const std::string& call : os.log.calls())
            if (auto effect = effectOfCall(call)) acted(*effect);
        os.log.clear();
        const auto& boxes = tk::headless::messageBoxes();
        for (; boxesSeen_ < boxes.size(); ++boxesSeen_)
            if (boxes[boxesSeen_].text == actionText) acted(Effect::text);
        if (wait_ && !Form1->wait().running() && Form1->wait().missed()) {
            if (!wait_->passedAsleep) report("told as missed, though no sleep passed over the moment");
            wait_.reset();
        }
        if (wait_) checkNotMissed(*wait_);
    }

    void acted(Effect effect) {
        if (effect != effectOf(code_)) report("performed another action than " + std::to_string(code_));
        if (!wait_) {
            report("acted with no wait in progress, or twice for one start");
            return;
        }
        if (wait_->countdown && mono() < wait_->deadline) {
            report("countdown acted " + std::to_string((wait_->deadline - mono()) / unitsPerMs) + " ms early");
        }
        if (!wait_->countdown && !shown_.test(std::size_t(boxSeconds()))) {
            report("acted for " + std::to_string(boxSeconds()) + " s of day before the clock came to it");
        }
        wait_.reset();
    }

    void checkNotMissed(const Wait& w) {
        if (w.countdown) {
            if (mono() >= std::max(w.deadline, w.settledFrom) + std::uint64_t(maxTickGapMs) * unitsPerMs) {
                report("countdown missed");
            }
            return;
        }
        // The first moment of the target's second in [quietFrom_, now - gap].
        const std::int64_t from = quietFrom_, to = wallMs() - maxTickGapMs;
        if (from > to || boxSeconds() >= 86400) return;
        const std::int64_t first = from / 1000;
        const std::int64_t second = first + ((boxSeconds() - first % 86400) % 86400 + 86400) % 86400;
        if (second * 1000 <= to) report("time of day " + std::to_string(boxSeconds()) + " s missed");
    }

    std::optional<Wait> wait_;
    bool countdown_ = true;
    int code_ = 1;
    unsigned late_ = 0;
    std::uint64_t helpBoxMs_ = 0;
    std::bitset<86400> shown_;       // seconds of day the wall clock showed since a clock wait started
    std::int64_t quietFrom_ = 0;     // wall ms from which the clock counts as watched
    std::size_t boxesSeen_ = 0;
    std::string problem_;
};

RC_GTEST_FIXTURE_PROP(SchedulerProperty, ActionIsNeverEarlyNeverMissedAndOncePerStart, ()) {
    const int startSecond = *rc::gen::weightedOneOf<int>({{1, between(86400 - 90, 86399)}, {2, between(0, 86399)}});
    os.clock.setLocalTime(2024, 1, 15, startSecond / 3600, startSecond / 60 % 60, startSecond % 60,
                          *between(0, 999));
    textBoxMs = std::uint64_t(*between(0, 3000));
    if (*rc::gen::arbitrary<bool>()) run(Step{Step::modeButton});  // waits for a time of day
    const auto steps = *rc::gen::scale(2.0, rc::gen::container<std::vector<Step>>(anyStep()));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        run(steps[i]);
        if (!problem().empty()) RC_FAIL("step " + std::to_string(i + 1) + ": " + problem());
    }
    settle();
    if (!problem().empty()) RC_FAIL("after the last step: " + problem());
}

}  // namespace
