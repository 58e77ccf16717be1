// The scheduler: counts a delay down, or waits for a time of day, and then
// performs the selected action.
#include <algorithm>
#include <utility>

#include "app/main_window.h"
#include "app/main_window_actions.h"
#include "app/main_window_settings.h"
#include "core/settings.h"
#include "version.h"

namespace {

std::uint64_t monotonicNow() { return platform::os().clock.unbiasedInterruptTime(); }

// The chosen action's row when it warns before it comes; null otherwise.
const ActionRow* warningAction() {
    const ActionRow* action = FindAction(Program.SelectedMode);
    return action && action->endsSessionOrProgram && Program.WarnSeconds > 0 ? action : nullptr;
}

}  // namespace

void TForm1::UpDateCombos(std::uint8_t kind) {
    // The lists only ever hold "00", "01", ... so a list of the right length
    // is already right; rebuilding it would only delay the action that
    // follows the end of a wait.
    auto fill = [](tk::ComboBox& box, int count) {
        if (box.items().size() != std::size_t(count)) {
            std::vector<std::string> items;
            items.reserve(std::size_t(count));
            for (int i = 0; i < count; ++i) items.push_back(TwoDigits(i));
            box.setItems(std::move(items));
        }
        box.setItemIndex(0);
    };
    fill(ComboBox1, kind == 1 ? 100 : 24);
    fill(ComboBox2, 60);
    fill(ComboBox3, 60);
}

void TForm1::SelectTypedTime(tk::ComboBox& box) {
    // Typing leaves the box without a selected item, which the scheduler
    // would read as no time at all: the action at once.
    if (box.itemIndex() >= 0) return;
    const std::optional<int> n = TypedWholeNumber(box.text());
    if (!n) return;
    const auto& items = box.items();
    const auto named = std::ranges::find_if(items, [&](const std::string& item) { return TypedWholeNumber(item) == n; });
    if (named != items.end()) box.setItemIndex(int(named - items.begin()));
}

TimeOfDay TForm1::BoxesTime() const { return {ComboBox1.itemIndex(), ComboBox2.itemIndex(), ComboBox3.itemIndex()}; }

void TForm1::ShowTimeOfDay(const TimeOfDay& t) {
    ComboBox1.setItemIndex(t.hour);
    ComboBox2.setItemIndex(t.minute);
    ComboBox3.setItemIndex(t.second);
}

// A box whose text names none of its items (being typed into) leaves the
// wait at the moment it had.
void TForm1::TimeBoxesChanged() {
    if (due_.kind() != DueMoment::Kind::TimeOfDay || BoxesTime().secondOfDay() < 0) return;
    due_.moveTo(BoxesTime());
    RefreshWarning();
}

void TForm1::TimeBoxLeft(tk::ComboBox& box) {
    SelectTypedTime(box);
    if (box.itemIndex() < 0 && due_.kind() == DueMoment::Kind::TimeOfDay) ShowTimeOfDay(due_.timeOfDay());
    TimeBoxesChanged();
}

// Without an item a box would count as no time at all, and the action would
// come at once.
void TForm1::RefuseUnlistedTime(tk::ComboBox& box) {
    tk::showInformation(Program.Lang[Text::UnlistedTime]);
    box.setFocus();
    box.dropDown();
}

void TForm1::BitBtn6Click() {
    if (Program.SelectedMode == std::uint16_t(ActionCode::AlarmClock)) {
        tk::showInformation(Program.Lang[Text::AlarmStartsByItsButton]);
        return;
    }
    for (tk::ComboBox* box : {&ComboBox1, &ComboBox2, &ComboBox3}) SelectTypedTime(*box);
    for (tk::ComboBox* box : {&ComboBox1, &ComboBox2, &ComboBox3}) {
        if (box->itemIndex() < 0) {
            RefuseUnlistedTime(*box);
            return;
        }
    }
    Timer1.setEnabled(false);
    // The warning is a grace period that no start cuts short: a moment
    // nearer than that is put off to its end.
    const ActionRow* warns = warningAction();
    const std::int32_t grace = warns ? Program.WarnSeconds : 0;
    if (Program.ModeWork == 1) {
        Program.SecondsLeft = std::max(grace, ComboBox1.itemIndex() * 3600 + ComboBox2.itemIndex() * 60 +
                                                  ComboBox3.itemIndex());
        if (Program.SecondsLeft <= 0) {
            // A wait that ran ends here: the stop button must not stay.
            if (due_.kind() != DueMoment::Kind::None) EndClockWait();
            ActionFallsDue(Program.SelectedMode);
            return;
        }
        const std::uint64_t now = monotonicNow();
        due_.countDown(now, Program.SecondsLeft);
        Timer1.restart(due_.countdown().msToNextTick(now));
        ShowWaitTexts();
        UpdateWarning(Program.SecondsLeft);
    } else {
        TimeOfDay target = BoxesTime();
        const int current = SecondOfDay(platform::os().clock.localTime());
        if ((target.secondOfDay() - current + 86400) % 86400 < grace) {
            target = TimeOfDay::at((current + grace) % 86400);
            ShowTimeOfDay(target);
        }
        due_.waitFor(target);
        Timer1.restart(1000);
        BitBtn5.setCaption(Program.Lang[Text::Cancel]);
        BitBtn5.setHint(Program.Lang[Text::Cancel]);
        TimeChange2();
    }
    StayAwakeWhileWaiting();
}

void TForm1::Timer1Timer() {
    if (due_.kind() == DueMoment::Kind::TimeOfDay) {
        TimeChange2();
        return;
    }
    // The seconds come from the deadline, not from counting ticks, so late
    // ticks never make the action late; the next tick is set for the moment
    // the shown seconds change, the last one a little ahead of the deadline.
    const std::uint64_t now = monotonicNow();
    const Countdown countdown = due_.countdown();
    Program.SecondsLeft = countdown.secondsLeft(now);
    if (countdown.approaching(now)) {
        RestoreFirst();
        platform::os().clock.waitAwakeUntil(countdown.deadline);
        Program.SecondsLeft = 0;
        ActionFallsDue(Program.SelectedMode);
        return;
    }
    Label2.setCaption(CountdownShortText(Program.SecondsLeft));
    TimeChange();
    Timer1.restart(countdown.msToNextTick(now));
    UpdateWarning(Program.SecondsLeft);
}

void TForm1::TimeChange() {
    const std::string t = CountdownTimeText(Program.SecondsLeft, dialogs().Form2.AllInMinutes());
    tk::application.setTitle(Program.Lang[Text::TimeLeft] + ": " + t);
    setCaption("MV " MORVANE_VERSION_TEXT " (" + t + ")");
    Label2.setHint(WaitingHint(CountdownHint(Program.SecondsLeft)));
}

void TForm1::TimeChange2() {
    const platform::SystemTime now = platform::os().clock.localTime();
    const ClockCheck check = due_.checkClock(now, monotonicNow());
    if (check.due) {
        const int target = due_.timeOfDay().secondOfDay();
        EndClockWait();
        if (check.approaching) WaitForSecond(target);
        ActionFallsDue(Program.SelectedMode);
        return;
    }
    ShowClockWait(now);
    if (Timer1.enabled()) Timer1.restart(check.nextTickMs);
    UpdateWarning(due_.secondsLeft(monotonicNow(), now));
}

void TForm1::ShowClockWait(const platform::SystemTime& now) {
    const std::string current = TwoDigits(now.hour) + ":" + TwoDigits(now.minute) + ":" + TwoDigits(now.second);
    Label2.setCaption(" " + current);
    Label2.setHint(WaitingHint(Label2.caption()));
    tk::application.setTitle(current + " -> " + due_.timeOfDay().text());
}

void TForm1::ShowWaitTexts() {
    if (due_.kind() == DueMoment::Kind::Countdown) {
        Label2.setCaption(CountdownShortText(Program.SecondsLeft));
        TimeChange();
    } else {
        ShowClockWait(platform::os().clock.localTime());
    }
    BitBtn5.setCaption(Program.Lang[Text::Cancel]);
    BitBtn5.setHint(Program.Lang[Text::Cancel]);
}

void TForm1::EndClockWait() {
    Timer1.setEnabled(false);
    due_.clear();
    tk::application.setTitle(IdleTitle);
    Label2.setHint(Program.Lang[Text::Waiting]);
    Label2.setCaption(Program.Lang[Text::Waiting]);
    setCaption(IdleTitle);
    BitBtn5.setCaption(Program.Lang[Text::ModeButton]);
    BitBtn5.setHint(Program.Lang[Text::ModeHint]);
}

void TForm1::WaitForSecond(int target) {
    // The wait runs on the sleep-stopping clock; the wall clock has the last
    // word, so a few more milliseconds follow when it is not there yet. A
    // clock set meanwhile ends the wait.
    for (int i = 0; i < 100; ++i) {
        const platform::SystemTime t = platform::os().clock.localTime();
        if ((SecondOfDay(t) + 1) % 86400 != target) return;
        platform::os().clock.waitAwakeUntil(monotonicNow() + std::uint64_t(1000 - t.milliseconds) * 10'000);
    }
}

void TForm1::StopWait() {
    Timer1.setEnabled(false);
    due_.clear();
    StayAwakeWhileWaiting();
    WithdrawWarning();
}

void TForm1::RestoreFirst() {
    StopWait();
    tk::application.setTitle(IdleTitle);
    Label2.setCaption(Program.Lang[Text::Waiting]);
    setCaption(IdleTitle);
    Label2.setHint(Program.Lang[Text::Waiting]);
    BitBtn5.setCaption(Program.Lang[Text::ModeButton]);
    BitBtn5.setHint(Program.Lang[Text::ModeHint]);
    UpDateCombos(Program.ModeWork);
}

// The display may still turn off as the user set it; and a sleep the user
// asks for still comes.
void TForm1::StayAwakeWhileWaiting() { Program.Awake.set(StayAwake::Waiting, due_.kind() != DueMoment::Kind::None); }

void TForm1::BitBtn5Click() {
    const bool waiting = due_.kind() != DueMoment::Kind::None;
    if (BitBtn5.caption() == Program.Lang[Text::ModeButton]) {
        // Stored first: a refused write leaves the kind that the boxes and
        // the clock symbol show, which is the one the start button uses.
        const std::uint8_t kind = Program.ModeWork == 0 ? 1 : 0;
        {
            SettingsScope settings;
            settings->Write(main_settings::ModeWork, kind == 1);
        }
        Program.ModeWork = kind;
        Image1.setVisible(Program.ModeWork != 1);
    }
    RestoreFirst();
    if (waiting) EndIfUnreachable();
}

// The warning follows the wait: it goes as soon as the wait, its moment or
// its action no longer calls for it.
void TForm1::UpdateWarning(std::optional<std::int32_t> secondsLeft) {
    const ActionRow* action = warningAction();
    if (!action || !secondsLeft || *secondsLeft <= 0 || *secondsLeft > Program.WarnSeconds) {
        WithdrawWarning();
        return;
    }
    if (!warning_) {
        warning_ = &tk::application.createForm<TWarningForm>(*this);
        warning_->applyLanguage();
    }
    warning_->Warn(Program.Lang[action->labelText], *secondsLeft, due_.moment(), *this);
}

void TForm1::RefreshWarning() { UpdateWarning(due_.secondsLeft(monotonicNow(), platform::os().clock.localTime())); }

void TForm1::WithdrawWarning() {
    if (warning_) warning_->Withdraw();
}

// As the user's stop: the mode button while a wait runs.
void TForm1::CancelWait() {
    if (due_.kind() == DueMoment::Kind::None) return;
    RestoreFirst();
    EndIfUnreachable();
}

// The stored settings stay as they are: in time-of-day mode the boxes show
// the later time, which is not stored anyway.
void TForm1::PostponeWait() {
    constexpr std::int32_t snooze = 5 * 60;
    if (due_.kind() == DueMoment::Kind::None) return;
    due_.postpone(snooze);
    if (due_.kind() == DueMoment::Kind::Countdown) {
        const std::uint64_t now = monotonicNow();
        Program.SecondsLeft = due_.countdown().secondsLeft(now);
        Label2.setCaption(CountdownShortText(Program.SecondsLeft));
        TimeChange();
        Timer1.restart(due_.countdown().msToNextTick(now));
        UpdateWarning(Program.SecondsLeft);
    } else {
        ShowTimeOfDay(due_.timeOfDay());
        TimeChange2();
    }
}

void TForm1::PerformNow() {
    if (due_.kind() == DueMoment::Kind::Countdown) {
        RestoreFirst();
        Program.SecondsLeft = 0;
    } else if (due_.kind() == DueMoment::Kind::TimeOfDay) {
        EndClockWait();
    } else {
        return;
    }
    ActionFallsDue(Program.SelectedMode);
}

void TForm1::StartFromCommandLine() {
    if (std::exchange(startStopped_, false)) {
        EndIfUnreachable();
        return;
    }
    if (!CommandLineStartPending()) return;
    const bool countdown = commandLine_->countdown.has_value();
    const CommandLineTime t = countdown ? *commandLine_->countdown : *commandLine_->timeOfDay;
    // Begun: a stop request now finds the wait itself.
    commandLine_->countdown.reset();
    commandLine_->timeOfDay.reset();
    Program.ModeWork = countdown ? 1 : 0;
    Image1.setVisible(!countdown);
    UpDateCombos(Program.ModeWork);
    ComboBox1.setItemIndex(t.hours);
    ComboBox2.setItemIndex(t.minutes);
    ComboBox3.setItemIndex(t.seconds);
    BitBtn6Click();
    // A start the button refused (the alarm clock's code, stored) began no
    // wait: a hidden copy without the hot key has nothing left to do.
    if (due_.kind() == DueMoment::Kind::None && Program.SelectedMode == std::uint16_t(ActionCode::AlarmClock)) {
        EndIfUnreachable();
    }
}

// The first activation handles messages before the command line's wait
// begins (a first-run question, the fade-in): a request then stops that
// start, as it would stop the wait.
bool TForm1::CommandLineStartPending() const {
    return commandLine_ && (commandLine_->countdown || commandLine_->timeOfDay);
}

void TForm1::StopRequest(bool& waiting) {
    if (CommandLineStartPending()) {
        commandLine_->countdown.reset();
        commandLine_->timeOfDay.reset();
        startStopped_ = true;
        waiting = true;
        return;
    }
    waiting = due_.kind() != DueMoment::Kind::None;
    CancelWait();
}
