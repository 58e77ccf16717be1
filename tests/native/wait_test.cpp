// The wait alone, with no window: each event's value, read as the main window
// would render it, over the fake clocks.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>

#include "core/actions.h"
#include "core/program_state.h"
#include "core/wait.h"
#include "fakes/fake_platform.h"

namespace {

using namespace std::chrono_literals;

// A view in words: the texts, the boxes, the timer, the warning, the action.
std::string said(const WaitView& v) {
    std::ostringstream s;
    if (v.texts) {
        s << "'" << v.texts->status << "'";
        if (!v.texts->caption.empty()) s << " caption '" << v.texts->caption << "'";
        if (!v.texts->title.empty()) s << " title '" << v.texts->title << "'";
        s << " mode '" << v.texts->modeCaption << "'; ";
    }
    if (v.clockSymbol) s << (*v.clockSymbol ? "clock symbol; " : "no clock symbol; ");
    if (v.boxes == WaitView::Boxes::Cleared) s << "boxes cleared; ";
    if (v.boxes == WaitView::Boxes::Moment) s << "boxes " << v.moment.text() << "; ";
    if (v.tick == WaitView::Tick::Stop) s << "timer stops; ";
    if (v.tick == WaitView::Tick::Next) s << "next tick " << v.nextTickMs << " ms; ";
    if (v.warning == WaitView::Warning::Withdraw) s << "no warning; ";
    if (v.warning == WaitView::Warning::Show) s << "warning " << v.warnSeconds << " s; ";
    if (v.warning == WaitView::Warning::Missed) s << "missed " << v.missedAt.text() << "; ";
    if (v.wokenForTheWait) s << "woken for the wait; ";
    if (v.act) {
        s << "acts";
        if (v.arrival.kind == Arrival::Kind::Deadline) s << " at the deadline";
        if (v.arrival.kind == Arrival::Kind::Second) s << " as " << TimeOfDay::at(v.arrival.second).text() << " begins";
    }
    std::string text = s.str();
    while (!text.empty() && (text.back() == ' ' || text.back() == ';')) text.pop_back();
    return text;
}

std::string warningOf(const WaitView& v) {
    WaitView warning;
    warning.warning = v.warning;
    warning.warnSeconds = v.warnSeconds;
    return said(warning);
}

class WaitAlone : public ::testing::Test, public WaitHost {
protected:
    void SetUp() override {
        Program = {};
        Program.Lang = TableOf(LangEnglish);
        Program.SelectedMode = std::uint16_t(ActionCode::Text);
        os.install();
        wait.readSettingsFrom(*this);
    }
    void at(int h, int m, int s, int ms = 0) { os.clock.setLocalTime(2026, 12, 31, h, m, s, ms); }
    // Time passes, awake, and the next tick comes.
    WaitView after(std::chrono::milliseconds span) {
        os.clock.advance(span);
        return wait.tick();
    }
    bool heldAwake() const { return os.power.executionState == (platform::esContinuous | platform::esSystemRequired); }

    bool AllInMinutes() const override { return allInMinutes; }

    fake::FakePlatform os;
    bool allInMinutes = false;
    Wait wait;
};

TEST_F(WaitAlone, CountdownShowsEachSecondAndActsOnItsDeadline) {
    const std::uint64_t startedAt = os.clock.interrupt();
    EXPECT_EQ(said(wait.start({CountdownWait.modeWork, {0, 1, 1}})),
              "'1 min.' caption 'MV 1.28 (00:01:01)' title 'Lost: 00:01:01' mode 'cancel'; "
              "next tick 1000 ms; no warning");
    EXPECT_EQ(wait.kind(), &CountdownWait);
    EXPECT_EQ(wait.SecondsLeft(), 61);
    EXPECT_TRUE(heldAwake());

    EXPECT_EQ(said(after(1000ms)),
              "'1 min.' caption 'MV 1.28 (00:01:00)' title 'Lost: 00:01:00' mode 'cancel'; "
              "no warning");
    allInMinutes = true;
    EXPECT_EQ(said(after(1000ms)), "'59 sec.' caption 'MV 1.28 (0min.)' title 'Lost: 0min.' mode 'cancel'; "
                                   "no warning");
    EXPECT_EQ(wait.SecondsLeft(), 59);
    for (int i = 0; i < 58; ++i) after(1000ms);
    // The last tick aims a little ahead of the deadline, and that one acts.
    const WaitView last = wait.tick();
    EXPECT_EQ(last.texts->status, "1 sec.");
    EXPECT_EQ(last.nextTickMs, 1000 - finalLeadMs);
    const WaitView due = after(std::chrono::milliseconds(1000 - finalLeadMs));
    EXPECT_EQ(said(due), "'waiting...' caption 'Morvane 1.28 ' title 'Morvane 1.28 ' mode 'mode'; boxes cleared; "
                         "timer stops; no warning; acts at the deadline");
    EXPECT_EQ(due.arrival.deadline, startedAt + 61 * 10'000'000ull);
    EXPECT_EQ(wait.kind(), nullptr);
    EXPECT_EQ(wait.SecondsLeft(), 0);
    EXPECT_FALSE(heldAwake());
}

// The tick's timer is set at the start and then runs on, a tick each whole
// second, while its ticks come where they are wanted; it is set again for
// the last second, which aims at the deadline, after a tick that came late
// by more than the slack, and for a tick wanted a little less than a second
// away, which it aims at the whole second.
TEST_F(WaitAlone, TheTicksTimerIsSetOnlyWhenItsNextTickWouldComeElsewhere) {
    const auto plan = [](const WaitView& v) {
        return v.tick == WaitView::Tick::Next ? "set " + std::to_string(v.nextTickMs) : std::string("runs on");
    };
    using std::chrono::milliseconds;
    EXPECT_EQ(plan(wait.start({CountdownWait.modeWork, {0, 0, 10}})), "set 1000");
    EXPECT_EQ(plan(after(1000ms)), "runs on");
    EXPECT_EQ(plan(after(1000ms)), "runs on");
    // Late by the slack, then by a millisecond more.
    EXPECT_EQ(plan(after(milliseconds(1000 + TickSlackMs))), "runs on");
    EXPECT_EQ(plan(after(1001ms)), "set " + std::to_string(1000 - TickSlackMs - 1));
    // 2 ms after its place, 998 ms before the next second: aimed at the whole second.
    EXPECT_EQ(plan(after(milliseconds(1000 - TickSlackMs + 1))), "set 1000");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(plan(after(1000ms)), "runs on");
    EXPECT_EQ(wait.SecondsLeft(), 2);
    // 2 ms into the last second.
    EXPECT_EQ(plan(after(1000ms)), "set " + std::to_string(1000 - 2 - finalLeadMs));
}

// A sleep during a countdown of 20 s begun at 10:00:00, 2 s in: the time it
// took counts. Found by the resume message or by the first tick after it,
// whichever comes first; a moment it passed by more than 5 s is missed.
TEST_F(WaitAlone, ACountdownCountsTheTimeASleepTook) {
    const struct {
        std::chrono::milliseconds asleep;
        bool resumeMessage;
        const char* found;
    } rows[] = {
        {10s, true, "'8 sec.' caption 'MV 1.28 (00:00:08)' title 'Lost: 00:00:08' mode 'cancel'; next tick 1000 ms; "
                    "no warning"},
        {10s, false, "'7 sec.' caption 'MV 1.28 (00:00:07)' title 'Lost: 00:00:07' mode 'cancel'; "
                     "no warning"},
        // Passed 1 s ago at the resume message, 5 s ago at the tick.
        {19s, true, "'waiting...' caption 'Morvane 1.28 ' title 'Morvane 1.28 ' mode 'mode'; boxes cleared; "
                    "timer stops; no warning; acts at the deadline"},
        {22s, false, "'waiting...' caption 'Morvane 1.28 ' title 'Morvane 1.28 ' mode 'mode'; boxes cleared; "
                     "timer stops; no warning; acts at the deadline"},
        {23s, false, "'waiting...' caption 'Morvane 1.28 ' title 'Morvane 1.28 ' mode 'mode'; boxes cleared; "
                     "timer stops; missed 10:00:20"},
        {2h, true, "'waiting...' caption 'Morvane 1.28 ' title 'Morvane 1.28 ' mode 'mode'; boxes cleared; "
                   "timer stops; missed 10:00:20"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.asleep.count()) + (row.resumeMessage ? " ms, resume message" : " ms, tick"));
        at(10, 0, 0);
        wait.start({CountdownWait.modeWork, {0, 0, 20}});
        after(2000ms);
        os.clock.advance(row.asleep, /*asleep=*/true);
        // The tick after a sleep comes a second after the last one, on the
        // clock that stopped; a resume message comes at once.
        if (row.resumeMessage) {
            EXPECT_EQ(said(wait.resumed()), row.found);
        } else {
            os.clock.advance(1000ms);
            EXPECT_EQ(said(wait.tick()), row.found);
        }
        EXPECT_EQ(wait.missed(), std::string_view(row.found).find("missed") != std::string_view::npos);
        EXPECT_FALSE(heldAwake() && wait.missed());
        wait.stop();
    }
}

// The resume message is believed when the clocks show no sleep (a program
// stopped meanwhile, or clocks that both stop): what passed since the last
// check passed while the computer slept. Without it, a late tick acts, as ever.
TEST_F(WaitAlone, TheResumeMessageMeansASleepEvenWhenTheClocksShowNone) {
    at(10, 0, 0);
    wait.start({CountdownWait.modeWork, {0, 0, 20}});
    os.clock.advance(1min);  // awake, and no tick came
    EXPECT_TRUE(wait.resumed().warning == WaitView::Warning::Missed);

    at(10, 0, 0);
    wait.start({CountdownWait.modeWork, {0, 0, 20}});
    os.clock.advance(1min);
    EXPECT_TRUE(wait.tick().act);

    at(10, 0, 0);
    wait.start({TimeOfDayWait.modeWork, {10, 0, 20}});
    os.clock.advance(1min);
    EXPECT_EQ(wait.resumed().warning, WaitView::Warning::Missed);
}

// A time of day set after a sleep, to a time the sleep passed over, was not
// slept through: it is the next day's, as any time already past.
TEST_F(WaitAlone, ATimeOfDaySetAfterASleepWasNotSleptThrough) {
    at(10, 0, 0);
    wait.start({TimeOfDayWait.modeWork, {12, 0, 0}});
    os.clock.advance(30min, /*asleep=*/true);
    wait.boxesChanged({10, 10, 0});
    const WaitView next = after(1000ms);
    EXPECT_FALSE(next.act);
    EXPECT_NE(next.warning, WaitView::Warning::Missed);
    EXPECT_EQ(wait.SecondsLeft(), 86400 - 20 * 60 - 1);
}

// A moment that passed while the computer slept waits for its answer: the
// wait has stopped, and its three answers still work on it.
TEST_F(WaitAlone, AMissedMomentIsAnsweredByCancelFiveMinutesOrNow) {
    const auto miss = [&](const WaitKind& kind, TimeOfDay time) {
        at(22, 0, 0);
        wait.start({kind.modeWork, time});
        os.clock.advance(2h, /*asleep=*/true);
        return wait.resumed();
    };
    EXPECT_EQ(said(miss(TimeOfDayWait, {23, 0, 0})),
              "'waiting...' caption 'Morvane 1.28 ' title 'Morvane 1.28 ' mode 'mode'; timer stops; missed 23:00:00");
    EXPECT_FALSE(wait.running());
    EXPECT_EQ(said(wait.tick()), "");
    // +5 min: the kind that missed, five minutes from now.
    EXPECT_EQ(said(wait.postpone()),
              "' 00:00:00' title '00:00:00 -> 00:05:00' mode 'cancel'; boxes 00:05:00; next tick 1001 ms; no warning");
    EXPECT_EQ(wait.kind(), &TimeOfDayWait);
    EXPECT_FALSE(wait.missed());

    miss(CountdownWait, {0, 30, 0});
    EXPECT_EQ(said(wait.postpone()), "'5 min.' caption 'MV 1.28 (00:05:00)' title 'Lost: 00:05:00' mode 'cancel'; "
                                     "boxes 00:05:00; next tick 1000 ms; no warning");
    EXPECT_EQ(wait.kind(), &CountdownWait);

    miss(CountdownWait, {0, 30, 0});
    EXPECT_EQ(said(wait.performNow()), "no warning; acts");
    EXPECT_FALSE(wait.missed());
    EXPECT_EQ(said(wait.performNow()), "");

    miss(CountdownWait, {0, 30, 0});
    EXPECT_EQ(wait.stop().warning, WaitView::Warning::Withdraw);
    EXPECT_FALSE(wait.missed());
    EXPECT_EQ(said(wait.postpone()), "");

    // A new start answers it too.
    miss(CountdownWait, {0, 30, 0});
    wait.start({CountdownWait.modeWork, {0, 1, 0}});
    EXPECT_FALSE(wait.missed());
}

TEST_F(WaitAlone, NothingToCountActsAtOnceAndShowsNothingElse) {
    EXPECT_EQ(said(wait.start({CountdownWait.modeWork, {0, 0, 0}})), "acts");
    EXPECT_EQ(wait.kind(), nullptr);
    EXPECT_FALSE(heldAwake());
    // Begun again with nothing to count, a wait that ran ends as it acts.
    wait.start({CountdownWait.modeWork, {0, 0, 5}});
    EXPECT_EQ(said(wait.start({CountdownWait.modeWork, {0, 0, 0}})),
              "'waiting...' caption 'Morvane 1.28 ' title 'Morvane 1.28 ' mode 'mode'; timer stops; "
              "no warning; acts");
}

TEST_F(WaitAlone, TimeOfDayFollowsTheBoxesAndIsPutOffAcrossMidnight) {
    at(23, 58, 0, 500);
    EXPECT_EQ(said(wait.start({TimeOfDayWait.modeWork, {23, 59, 0}})),
              "' 23:58:00' title '23:58:00 -> 23:59:00' mode 'cancel'; next tick 501 ms; no warning");
    EXPECT_EQ(wait.SecondsLeft(), 60);
    const unsigned first = wait.moment();

    EXPECT_EQ(said(wait.postpone()),
              "' 23:58:00' title '23:58:00 -> 00:04:00' mode 'cancel'; boxes 00:04:00; next tick 501 ms; no warning");
    EXPECT_EQ(wait.SecondsLeft(), 360);
    EXPECT_NE(wait.moment(), first);

    // The boxes move the moment; a box that names nothing leaves it, and
    // shows it again once left. A countdown would ignore them all.
    EXPECT_EQ(said(wait.boxesChanged({0, 10, 0})), "no warning");
    EXPECT_EQ(wait.timeOfDay(), (TimeOfDay{0, 10, 0}));
    EXPECT_EQ(said(wait.boxesChanged({0, -1, 0})), "");
    EXPECT_EQ(said(wait.boxesChanged({0, -1, 0}, true)), "boxes 00:10:00; no warning");
    EXPECT_EQ(wait.timeOfDay(), (TimeOfDay{0, 10, 0}));

    EXPECT_EQ(said(after(1000ms)), "' 23:58:01' title '23:58:01 -> 00:10:00' mode 'cancel'; next tick 501 ms; "
                                   "no warning");
}

TEST_F(WaitAlone, TimeOfDayActsOnItsSecondOrWaitsOutTheLastMilliseconds) {
    at(14, 59, 59);
    EXPECT_EQ(said(wait.start({TimeOfDayWait.modeWork, {14, 59, 59}})),
              "'waiting...' caption 'Morvane 1.28 ' title 'Morvane 1.28 ' mode 'mode'; timer stops; "
              "no warning; acts");

    at(23, 59, 59, 1000 - finalApproachMs);
    const WaitView approach = wait.start({TimeOfDayWait.modeWork, {0, 0, 0}});
    EXPECT_EQ(said(approach), "'waiting...' caption 'Morvane 1.28 ' title 'Morvane 1.28 ' mode 'mode'; "
                              "timer stops; no warning; acts as 00:00:00 begins");
    WaitOut(os.clock, approach.arrival);
    EXPECT_EQ(os.clock.localTime().hour, 0);
    EXPECT_EQ(os.clock.localTime().milliseconds, 0);
}

TEST_F(WaitAlone, TheWarningComesWithinItsSecondsAndNoStartCutsItShort) {
    Program.SelectedMode = std::uint16_t(ActionCode::TurnOff);
    Program.WarnSeconds = 10;
    EXPECT_EQ(said(wait.start({CountdownWait.modeWork, {0, 0, 4}})),
              "'10 sec.' caption 'MV 1.28 (00:00:10)' title 'Lost: 00:00:10' mode 'cancel'; "
              "next tick 1000 ms; warning 10 s");
    const unsigned warned = wait.moment();
    const WaitView next = after(1000ms);
    EXPECT_EQ(warningOf(next), "warning 9 s");
    EXPECT_EQ(next.warnMoment, warned);
    // An action that does not warn takes it back; one that does brings it.
    Program.SelectedMode = std::uint16_t(ActionCode::Task);
    EXPECT_EQ(said(wait.actionChanged()), "no warning");
    Program.SelectedMode = std::uint16_t(ActionCode::KillProcess);
    EXPECT_EQ(said(wait.actionChanged()), "warning 9 s");
    // Put off beyond the warning's seconds, the moment is a new one.
    const WaitView later = wait.postpone();
    EXPECT_EQ(warningOf(later), "no warning");
    EXPECT_EQ(wait.SecondsLeft(), 309);
    EXPECT_NE(wait.moment(), warned);

    // A time of day nearer than the warning is put off to its end.
    at(12, 0, 0);
    EXPECT_EQ(said(wait.start({TimeOfDayWait.modeWork, {12, 0, 3}})),
              "' 12:00:00' title '12:00:00 -> 12:00:10' mode 'cancel'; boxes 12:00:10; next tick 1001 ms; "
              "warning 10 s");
}

TEST_F(WaitAlone, StopsEndTheWaitTheirOwnWay) {
    wait.start({CountdownWait.modeWork, {0, 5, 0}});
    EXPECT_EQ(said(wait.stop()), "'waiting...' caption 'Morvane 1.28 ' title 'Morvane 1.28 ' mode 'mode'; "
                                 "boxes cleared; timer stops; no warning");
    EXPECT_FALSE(heldAwake());
    // While idle a stop still puts the idle display back; the rest has
    // nothing to do.
    EXPECT_EQ(wait.stop().texts->status, "waiting...");
    EXPECT_EQ(said(wait.tick()), "");
    EXPECT_EQ(said(wait.postpone()), "");
    EXPECT_EQ(said(wait.performNow()), "");
    EXPECT_EQ(said(wait.shown()), "'waiting...' mode 'mode'");

    wait.start({CountdownWait.modeWork, {0, 5, 0}});
    EXPECT_EQ(said(wait.close()), "timer stops; no warning");
    EXPECT_EQ(wait.kind(), nullptr);

    // "Now" ends the wait as its moment would: a countdown clears the
    // boxes, a time of day leaves them.
    wait.start({CountdownWait.modeWork, {0, 5, 0}});
    EXPECT_EQ(said(wait.performNow()), "'waiting...' caption 'Morvane 1.28 ' title 'Morvane 1.28 ' mode 'mode'; "
                                       "boxes cleared; timer stops; no warning; acts");
    at(9, 0, 0);
    wait.start({TimeOfDayWait.modeWork, {10, 0, 0}});
    EXPECT_EQ(said(wait.performNow()), "'waiting...' caption 'Morvane 1.28 ' title 'Morvane 1.28 ' mode 'mode'; "
                                       "timer stops; no warning; acts");
}

// /in and /at: asked before the first activation, begun once; a stop request
// before that withdraws it.
TEST_F(WaitAlone, TheCommandLinesStartIsTakenOnceOrWithdrawn) {
    CommandLine line;
    line.timeOfDay = CommandLineTime{23, 15, 0};
    wait.askStart(line);
    const std::optional<WaitStart> asked = wait.takeStartAsked();
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->kind, TimeOfDayWait.modeWork);
    EXPECT_EQ(asked->time, (TimeOfDay{23, 15, 0}));
    EXPECT_FALSE(wait.takeStartAsked());

    line = {};
    line.countdown = CommandLineTime{1, 2, 3};
    wait.askStart(line);
    EXPECT_FALSE(wait.takeWithdrawal());
    EXPECT_TRUE(wait.withdrawStartAsked());
    EXPECT_FALSE(wait.withdrawStartAsked());
    EXPECT_FALSE(wait.takeStartAsked());
    EXPECT_TRUE(wait.takeWithdrawal());
    EXPECT_FALSE(wait.takeWithdrawal());
}

// The wait's wake timer, as the fake system holds it: none before the first
// wait that needs one.
const fake::FakeTimers::Timer* wakeTimerOf(const fake::FakePlatform& os) {
    if (os.timers.timers.empty()) return nullptr;
    EXPECT_EQ(os.timers.timers.size(), 1u);
    return &os.timers.timers.begin()->second;
}

constexpr std::int64_t unitsPerSecond = 10'000'000;

// Armed with resume, for the moment less the warning's seconds and the time
// to wake, for the forced turn-off, the turn-off, hibernate and suspend only.
TEST_F(WaitAlone, AWakeTimerIsArmedForTheActionsThatLeaveTheComputerOffOrAsleep) {
    at(10, 0, 0);
    for (std::uint16_t code = FirstActionCode; code < LastActionCode; ++code) {
        for (const std::int32_t warn : {0, 120}) {
            SCOPED_TRACE("action " + std::to_string(code) + ", warning " + std::to_string(warn) + " s");
            Program.SelectedMode = code;
            Program.WarnSeconds = warn;
            const std::int64_t now = os.clock.utcFileTime();
            wait.start({CountdownWait.modeWork, {0, 10, 0}});
            const fake::FakeTimers::Timer* timer = wakeTimerOf(os);
            const bool wakes = code == 1 || code == 2 || code == 5 || code == 6;
            ASSERT_EQ(timer && timer->armed, wakes);
            if (wakes) {
                EXPECT_TRUE(timer->resume);
                EXPECT_TRUE(timer->manualReset);
                EXPECT_EQ(timer->due, now + (600 - warn - WakeLeadSeconds) * unitsPerSecond);
            }
            wait.stop();
            EXPECT_FALSE(timer && timer->armed);
        }
    }
    // A moment nearer than the time to wake needs no timer.
    Program.SelectedMode = std::uint16_t(ActionCode::TurnOff);
    Program.WarnSeconds = 0;
    wait.start({CountdownWait.modeWork, {0, 0, WakeLeadSeconds}});
    EXPECT_FALSE(wakeTimerOf(os)->armed);
}

// The timer follows the moment and the action, set again only when one of
// them changes, or the system's time does.
TEST_F(WaitAlone, TheWakeTimerFollowsTheMomentAndTheAction) {
    Program.SelectedMode = std::uint16_t(ActionCode::Hibernate);
    at(23, 0, 0);
    // Local time is UTC+1 until the new year, UTC+2 from it.
    os.timers.utcOffsetAt = [](const platform::SystemTime& t) { return t.year < 2027 ? 60 : 120; };
    os.clock.utcOffsetMinutes = 60;
    const auto utcOf = [&](int year, int month, int day, int h, int m, int s) {
        return *os.timers.localToUtcFileTime({year, month, 0, day, h, m, s, 0});
    };
    const auto sets = [&] { return os.calls("timers.set").size(); };
    wait.start({TimeOfDayWait.modeWork, {1, 0, 0}});
    const fake::FakeTimers::Timer* timer = wakeTimerOf(os);
    ASSERT_TRUE(timer && timer->armed);
    EXPECT_EQ(timer->due, utcOf(2027, 1, 1, 1, 0, 0) - WakeLeadSeconds * unitsPerSecond);
    EXPECT_EQ(sets(), 1u);
    for (int i = 0; i < 5; ++i) after(1000ms);
    EXPECT_EQ(sets(), 1u);

    wait.postpone();
    EXPECT_EQ(timer->due, utcOf(2027, 1, 1, 1, 5, 0) - WakeLeadSeconds * unitsPerSecond);
    wait.boxesChanged({23, 30, 0});
    EXPECT_EQ(timer->due, utcOf(2026, 12, 31, 23, 30, 0) - WakeLeadSeconds * unitsPerSecond);
    EXPECT_EQ(sets(), 3u);
    // The time or the zone changed: set again for the same moment, by the
    // rules now.
    os.timers.utcOffsetAt = [](const platform::SystemTime&) { return 0; };
    os.clock.utcOffsetMinutes = 0;
    wait.timeChanged();
    EXPECT_EQ(sets(), 4u);
    EXPECT_EQ(timer->due, utcOf(2026, 12, 31, 23, 30, 0) - WakeLeadSeconds * unitsPerSecond);

    Program.SelectedMode = std::uint16_t(ActionCode::Restart);
    wait.actionChanged();
    EXPECT_FALSE(timer->armed);
    Program.SelectedMode = std::uint16_t(ActionCode::Suspend);
    Program.WarnSeconds = 60;
    wait.actionChanged();
    EXPECT_TRUE(timer->armed);
    EXPECT_EQ(timer->due, utcOf(2026, 12, 31, 23, 30, 0) - (60 + WakeLeadSeconds) * unitsPerSecond);

    // At its moment the wait ends, and the timer with it.
    at(23, 29, 59, 999);
    EXPECT_TRUE(after(1ms).act);
    EXPECT_FALSE(timer->armed);
}

// SetWaitableTimer succeeds where the power plan allows no wake timers, and
// says so: the wait goes on, and its hint tells.
TEST_F(WaitAlone, AWakeTimerThePowerPlanRefusesIsToldInTheHint) {
    Program.SelectedMode = std::uint16_t(ActionCode::TurnOff);
    const std::string told = "\r" + Program.Lang[Text::NoWakeHint];
    const auto hint = [](const WaitView& v) { return v.texts ? v.texts->statusHint : std::string(); };
    os.timers.wakes.then(false);
    EXPECT_TRUE(hint(wait.start({CountdownWait.modeWork, {1, 0, 0}})).ends_with(told));
    EXPECT_TRUE(wait.running());
    EXPECT_TRUE(hint(after(1000ms)).ends_with(told));
    wait.postpone();  // armed again, waking this time
    EXPECT_FALSE(hint(after(1000ms)).ends_with(told));
    os.timers.sets.then(false);
    EXPECT_TRUE(hint(wait.start({CountdownWait.modeWork, {1, 0, 0}})).ends_with(told));
    Program.SelectedMode = std::uint16_t(ActionCode::Text);
    wait.actionChanged();
    EXPECT_FALSE(hint(after(1000ms)).ends_with(told));
}

// A resume is the wait's own when its timer came due and its moment is
// near; the ring window is for every other.
TEST_F(WaitAlone, AResumeIsTheWaitsOwnWhenItsTimerCameDueForANearMoment) {
    Program.SelectedMode = std::uint16_t(ActionCode::Suspend);
    const struct {
        const char* what;
        std::chrono::milliseconds asleep;
        bool signalled;
        bool own;
    } rows[] = {
        {"the timer woke it, as early as it wakes", 9min + 30s, true, true},
        {"the timer woke it, 29 s ahead", 9min + 31s, true, true},
        {"the timer woke it, a minute late", 10min + 1s, true, true},
        {"the user woke it", 9min + 31s, false, false},
        {"the timer came due long ago", 1min, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        at(10, 0, 0);
        wait.start({CountdownWait.modeWork, {0, 10, 0}});
        os.clock.advance(row.asleep, /*asleep=*/true);
        os.timers.timers.begin()->second.signalled = row.signalled;
        EXPECT_EQ(wait.resumed().wokenForTheWait, row.own);
        wait.stop();
    }
}

TEST_F(WaitAlone, ChoosingAKindShowsItsClockSymbolAndBoxesForThisRun) {
    EXPECT_EQ(said(wait.chooseKind(TimeOfDayWait.modeWork)), "clock symbol; boxes cleared");
    EXPECT_EQ(Program.ModeWork, 0);
    EXPECT_EQ(said(wait.chooseKind(CountdownWait.modeWork)), "no clock symbol; boxes cleared");
    EXPECT_EQ(Program.ModeWork, 1);
}

// A program's end: its processes watched at each tick; the boxes' time
// counts down once none is left, and starts again when one comes back.
class ProgramEnds : public WaitAlone {
protected:
    WaitView start(TimeOfDay duration, std::string program = "notepad.exe") {
        return wait.start({.kind = 1, .time = duration, .waitFor = ProgramEndsWait.waitFor,
                           .choices = WaitChoices{.program = std::move(program)}});
    }
    void runs(std::vector<std::pair<std::uint32_t, std::string>> processes) {
        os.processes.running.clear();
        for (auto& [pid, name] : processes) os.processes.running.push_back({.pid = pid, .exeFile = name});
    }
};

TEST_F(ProgramEnds, ANameNoProcessHasBeginsNothing) {
    runs({{7, "calc.exe"}});
    for (const char* name : {"notepad.exe", "notepad", ""}) {
        const WaitView refused = start({0, 0, 10}, name);
        EXPECT_EQ(refused.refusal, Text::NoSuchProgram) << name;
        EXPECT_EQ(said(refused), "") << name;
        EXPECT_EQ(wait.kind(), nullptr) << name;
    }
    // Nor does a list the system refuses: the end could not be seen.
    runs({{8, "notepad.exe"}});
    os.processes.snapshotFails = true;
    EXPECT_EQ(start({0, 0, 10}).refusal, Text::NoSuchProgram);
    EXPECT_FALSE(heldAwake());
}

TEST_F(ProgramEnds, TheCountBeginsWhenTheLastProcessOfTheNameEnds) {
    runs({{7, "C:\\Windows\\NOTEPAD.EXE"}});
    EXPECT_EQ(said(start({0, 0, 10})),
              "' notepad.exe' title 'notepad.exe -> 00:00:10' mode 'cancel'; next tick 1000 ms; no warning");
    EXPECT_EQ(wait.kind(), &ProgramEndsWait);
    EXPECT_TRUE(heldAwake());
    // One that starts while it waits counts as well.
    runs({{7, "notepad.exe"}, {9, "Notepad.exe"}});
    EXPECT_EQ(said(after(1000ms)).substr(0, 14), "' notepad.exe'");
    runs({{9, "Notepad.exe"}});
    EXPECT_EQ(after(1000ms).texts->status, " notepad.exe");
    // A list the system refuses changes nothing.
    os.processes.snapshotFails = true;
    EXPECT_EQ(after(1000ms).texts->status, " notepad.exe");
    os.processes.snapshotFails = false;

    runs({});
    const unsigned before = wait.moment();
    EXPECT_EQ(said(after(1000ms)), "'10 sec.' caption 'MV 1.28 (00:00:10)' title 'notepad.exe: 00:00:10' "
                                   "mode 'cancel'; no warning");
    EXPECT_NE(wait.moment(), before);
    EXPECT_EQ(wait.SecondsLeft(), 10);
    after(4000ms);
    EXPECT_EQ(wait.SecondsLeft(), 6);
    // Back again: the count starts again once it is gone.
    runs({{12, "notepad.exe"}});
    EXPECT_EQ(said(after(1000ms)),
              "' notepad.exe' title 'notepad.exe -> 00:00:10' mode 'cancel'; no warning");
    runs({});
    const std::uint64_t endedAt = os.clock.interrupt() + 10'000'000;
    EXPECT_EQ(after(1000ms).texts->status, "10 sec.");
    for (int i = 0; i < 9; ++i) after(1000ms);
    const WaitView due = after(std::chrono::milliseconds(1000 - finalLeadMs));
    EXPECT_TRUE(due.act);
    EXPECT_EQ(due.arrival.deadline, endedAt + 10 * 10'000'000ull);
    EXPECT_EQ(due.boxes, WaitView::Boxes::Cleared);
    EXPECT_FALSE(heldAwake());
}

TEST_F(ProgramEnds, NoTimeInTheBoxesActsAtTheEnd) {
    runs({{7, "notepad.exe"}});
    EXPECT_FALSE(start({0, 0, 0}).act);
    runs({});
    EXPECT_TRUE(after(1000ms).act);
}

TEST_F(ProgramEnds, TheWarningsGraceAPostponementAndASleep) {
    Program.SelectedMode = std::uint16_t(ActionCode::TurnOff);
    Program.WarnSeconds = 10;
    runs({{7, "notepad.exe"}});
    start({0, 0, 4});
    runs({});
    // Less than the warning away when the end is seen: put off to its end.
    EXPECT_EQ(warningOf(after(1000ms)), "warning 10 s");
    EXPECT_EQ(warningOf(wait.postpone()), "no warning");
    EXPECT_EQ(wait.SecondsLeft(), 310);
    runs({{7, "notepad.exe"}});
    EXPECT_EQ(warningOf(after(1000ms)), "no warning");
}

// What was measured before a sleep says nothing of the time after it: the
// count starts again from the resume, with the full time.
TEST_F(ProgramEnds, ASleepStartsTheCountAgain) {
    runs({{7, "notepad.exe"}});
    start({0, 0, 30});
    runs({});
    after(1000ms);
    after(5000ms);
    EXPECT_EQ(wait.SecondsLeft(), 25);
    os.clock.advance(3600s, true);
    wait.resumed();
    wait.tick();
    EXPECT_EQ(wait.SecondsLeft(), 30);
}

// No input for the boxes' time: the count runs from the latest input, and
// each input starts it again.
class NoInput : public WaitAlone {
protected:
    WaitView start(TimeOfDay duration) {
        return wait.start({.kind = 1, .time = duration, .waitFor = NoInputWait.waitFor});
    }
    void input() { os.activity.lastInput = std::uint32_t(os.clock.tickCount()); }
};

TEST_F(NoInput, TheCountRunsFromTheLatestInputAndStartsAgainAtEachOne) {
    os.clock.advance(5000ms);
    input();
    os.clock.advance(3000ms);  // 3 s without input before the start
    EXPECT_EQ(said(start({0, 0, 10})), "'7 sec.' caption 'MV 1.28 (00:00:07)' title 'No input: 00:00:07' "
                                       "mode 'cancel'; next tick 1000 ms; no warning");
    after(2000ms);
    EXPECT_EQ(wait.SecondsLeft(), 5);
    input();
    const unsigned before = wait.moment();
    after(0ms);
    EXPECT_EQ(wait.SecondsLeft(), 10);
    EXPECT_NE(wait.moment(), before);
    // A question the system refuses leaves the count as it was.
    os.activity.lastInput.reset();
    after(1000ms);
    EXPECT_EQ(wait.SecondsLeft(), 9);
    os.activity.lastInput = std::uint32_t(os.clock.tickCount() - 1000);
    for (int i = 0; i < 8; ++i) after(1000ms);
    EXPECT_EQ(wait.SecondsLeft(), 1);
    const WaitView due = after(std::chrono::milliseconds(1000 - finalLeadMs));
    EXPECT_TRUE(due.act);
}

TEST_F(NoInput, InputWithdrawsTheWarningAndASleepStartsTheCountAgain) {
    Program.SelectedMode = std::uint16_t(ActionCode::TurnOff);
    Program.WarnSeconds = 10;
    input();
    start({0, 0, 20});
    for (int i = 0; i < 11; ++i) after(1000ms);
    EXPECT_EQ(warningOf(wait.tick()), "warning 9 s");
    input();
    EXPECT_EQ(warningOf(after(0ms)), "no warning");
    EXPECT_EQ(wait.SecondsLeft(), 20);
    after(5000ms);
    EXPECT_EQ(wait.SecondsLeft(), 15);
    os.clock.advance(3600s, true);
    wait.resumed();
    wait.tick();
    EXPECT_EQ(wait.SecondsLeft(), 20);
}

// A quiet network: the rate of the chosen adapter, in and out together,
// between two checks; every adapter but the loopback when none is chosen.
class QuietNetwork : public WaitAlone {
protected:
    WaitView start(TimeOfDay duration, std::string adapter = "") {
        return wait.start({.kind = 1, .time = duration, .waitFor = QuietNetworkWait.waitFor,
                           .choices = WaitChoices{.adapter = std::move(adapter), .quietKBps = 20}});
    }
    void traffic(std::uint64_t ethernet, std::uint64_t loopback) {
        (*os.activity.adapters)[0].inOctets += ethernet / 2;
        (*os.activity.adapters)[0].outOctets += ethernet - ethernet / 2;
        (*os.activity.adapters)[1].inOctets += loopback;
    }
    void SetUp() override {
        WaitAlone::SetUp();
        os.activity.adapters = {{.alias = "Ethernet", .type = 6, .inOctets = 1000, .outOctets = 1000},
                                {.alias = "lo", .type = platform::ifTypeSoftwareLoopback}};
    }
};

TEST_F(QuietNetwork, TheCountRunsWhileTheRateStaysBelowTheThreshold) {
    EXPECT_EQ(said(start({0, 0, 10})), "' Network quiet' title 'Network quiet -> 00:00:10' mode 'cancel'; "
                                       "next tick 1000 ms; no warning");
    traffic(100 * 1024, 0);
    EXPECT_EQ(after(1000ms).texts->status, " 100 KB/s");
    EXPECT_EQ(wait.SecondsLeft(), 0);  // nothing counts yet
    traffic(20 * 1024, 0);  // the threshold itself is not quiet
    EXPECT_EQ(after(1000ms).texts->status, " 20 KB/s");
    traffic(19 * 1024, 500 * 1024);  // the loopback does not count
    EXPECT_EQ(after(1000ms).texts->title, "Network quiet: 00:00:09");
    traffic(0, 0);
    after(4000ms);
    EXPECT_EQ(wait.SecondsLeft(), 5);
    traffic(1024 * 1024, 0);
    EXPECT_EQ(after(1000ms).texts->status, " 1024 KB/s");
    // Counters that go back (an adapter reset) say nothing.
    (*os.activity.adapters)[0].inOctets = 0;
    after(1000ms);
    EXPECT_EQ(wait.SecondsLeft(), 0);
    // Quiet from the sample before: the count runs from it.
    for (int i = 0; i < 9; ++i) after(1000ms);
    EXPECT_EQ(wait.SecondsLeft(), 1);
    EXPECT_TRUE(after(std::chrono::milliseconds(1000 - finalLeadMs)).act);
}

TEST_F(QuietNetwork, AChosenAdapterIsNamedWithoutRegardToCase) {
    start({0, 0, 10}, "LO");
    traffic(0, 500 * 1024);
    EXPECT_EQ(after(1000ms).texts->status, " 500 KB/s");
    traffic(1024 * 1024, 0);  // another adapter's traffic
    after(1000ms);
    EXPECT_EQ(wait.SecondsLeft(), 9);
}

// A quiet processor: the busy share of the time between two checks.
class QuietProcessor : public WaitAlone {
protected:
    void use(std::uint64_t busy, std::uint64_t idle) {
        os.activity.times->kernel += idle + busy / 2;
        os.activity.times->user += busy - busy / 2;
        os.activity.times->idle += idle;
    }
};

TEST_F(QuietProcessor, TheCountRunsWhileTheUseStaysBelowTheThreshold) {
    {
        const WaitView begun = wait.start({.kind = 1, .time = {0, 0, 5}, .waitFor = QuietProcessorWait.waitFor,
                                           .choices = WaitChoices{.quietPercent = 10}});
        EXPECT_EQ(begun.texts->title, "Processor quiet -> 00:00:05");
    }
    use(500, 500);
    EXPECT_EQ(after(1000ms).texts->status, " 50 %");
    use(10, 90);  // 10 % is not below 10 %
    EXPECT_EQ(after(1000ms).texts->status, " 10 %");
    use(9, 91);
    EXPECT_EQ(after(1000ms).texts->title, "Processor quiet: 00:00:04");
    use(0, 0);  // no time passed on the processor: says nothing
    after(1000ms);
    EXPECT_EQ(wait.SecondsLeft(), 3);
    os.activity.times.reset();
    after(1000ms);
    EXPECT_EQ(wait.SecondsLeft(), 2);
}

TEST(WaitKinds, ModeWorkChoosesTheKind) {
    for (const WaitKind* kind : {&ProgramEndsWait, &NoInputWait, &QuietNetworkWait, &QuietProcessorWait}) {
        EXPECT_EQ(&WaitKindOf(0, kind->waitFor), kind) << kind->name;
        EXPECT_EQ(kind->hourItems, 100) << kind->name;
        EXPECT_FALSE(kind->clockSymbol) << kind->name;
    }
    EXPECT_EQ(&WaitKindOf(1, 9), &CountdownWait);
    EXPECT_EQ(&WaitKindOf(1, ProgramEndsWait.waitFor), &ProgramEndsWait);
    EXPECT_EQ(&WaitKindOf(0, ProgramEndsWait.waitFor), &ProgramEndsWait);
    EXPECT_EQ(&WaitKindOf(1), &CountdownWait);
    EXPECT_EQ(&WaitKindOf(0), &TimeOfDayWait);
    EXPECT_EQ(&WaitKindOf(7), &TimeOfDayWait);
    EXPECT_EQ(CountdownWait.hourItems, 100);
    EXPECT_EQ(TimeOfDayWait.hourItems, 24);
}

}  // namespace
