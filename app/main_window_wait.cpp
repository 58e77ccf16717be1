// The wait's handlers: the start and mode buttons, the tick, the time boxes
// and the warning's buttons hand their events to the wait, and ShowWait
// renders what it gives. Nothing here knows about time.
#include <algorithm>
#include <utility>

#include "app/main_window.h"
#include "app/main_window_actions.h"
#include "app/main_window_settings.h"
#include "core/settings.h"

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
    fill(ComboBox1, WaitKindOf(kind, Program.WaitFor).hourItems);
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

void TForm1::TimeBoxesChanged() { ShowWait(wait_.boxesChanged(BoxesTime())); }

void TForm1::TimeBoxLeft(tk::ComboBox& box) {
    SelectTypedTime(box);
    ShowWait(wait_.boxesChanged(BoxesTime(), box.itemIndex() < 0));
}

// Without an item a box would count as no time at all, and the action would
// come at once.
void TForm1::RefuseUnlistedTime(tk::ComboBox& box) {
    tk::showInformation(Program.Lang[Text::UnlistedTime]);
    box.setFocus();
    box.dropDown();
}

// The alarm clock is managed by its own button only; a wait that runs goes
// on.
bool TForm1::StartRefused() {
    if (Program.SelectedMode != std::uint16_t(ActionCode::AlarmClock)) return false;
    tk::showInformation(Program.Lang[Text::AlarmStartsByItsButton]);
    return true;
}

void TForm1::BitBtn6Click() {
    if (StartRefused()) return;
    for (tk::ComboBox* box : {&ComboBox1, &ComboBox2, &ComboBox3}) SelectTypedTime(*box);
    for (tk::ComboBox* box : {&ComboBox1, &ComboBox2, &ComboBox3}) {
        if (box->itemIndex() < 0) {
            RefuseUnlistedTime(*box);
            return;
        }
    }
    ShowWait(wait_.start({.kind = Program.ModeWork, .time = BoxesTime(), .waitFor = Program.WaitFor}));
}

// Every tick is one check of the moment, whatever the wait waits for.
void TForm1::Timer1Timer() { ShowWait(wait_.tick()); }

void TForm1::TimeChange() { ShowWait(wait_.shown()); }

void TForm1::TimeChange2() { ShowWait(wait_.tick()); }

void TForm1::RestoreFirst() { ShowWait(wait_.stop()); }

// The texts first, then the boxes, the timer and the warning; an action
// comes last, after the idle display is back.
void TForm1::ShowWait(const WaitView& view) {
    if (view.refusal) tk::showInformation(Program.Lang[*view.refusal]);
    if (view.texts) {
        const WaitView::Texts& t = *view.texts;
        if (!t.title.empty()) tk::application.setTitle(t.title);
        Label2.setCaption(t.status);
        if (!t.caption.empty()) setCaption(t.caption);
        Label2.setHint(t.statusHint);
        BitBtn5.setCaption(t.modeCaption);
        BitBtn5.setHint(t.modeHint);
    }
    if (view.texts) ShowTrayTip();
    if (view.clockSymbol) Image1.setVisible(*view.clockSymbol);
    switch (view.boxes) {
        case WaitView::Boxes::AsTheyAre: break;
        case WaitView::Boxes::Cleared: UpDateCombos(Program.ModeWork); break;
        case WaitView::Boxes::Moment: ShowTimeOfDay(view.moment); break;
    }
    if (view.tick == WaitView::Tick::Stop) Timer1.setEnabled(false);
    if (view.tick == WaitView::Tick::Next) Timer1.restart(view.nextTickMs);
    if (view.warning == WaitView::Warning::Withdraw) WithdrawWarning();
    if (view.warning == WaitView::Warning::Show) Warn(view.warnSeconds, view.warnMoment);
    if (view.warning == WaitView::Warning::Missed) TellMissed(view.missedAt);
    ShowWaitMenu();
    if (!view.act) return;
    WaitOut(platform::os().clock, view.arrival);
    ActionFallsDue(Program.SelectedMode);
}

void TForm1::BitBtn5Click() {
    const bool waiting = wait_.running();
    if (BitBtn5.caption() == Program.Lang[Text::ModeButton]) {
        // Stored first: a refused write leaves the kind that the boxes and
        // the clock symbol show, which is the one the start button uses.
        const std::uint8_t kind = Program.ModeWork == 0 ? 1 : 0;
        StoreWaitFor(kind, 0);
        ShowWait(wait_.chooseKind(kind));
    }
    RestoreFirst();
    if (waiting) EndIfUnreachable();
}

// As the mode button chooses the countdown or the time of day, which also
// leaves the kinds that wait for something else.
void TForm1::ChooseWaitFor(std::uint8_t modeWork, std::uint8_t waitFor) {
    if (wait_.running()) return;
    StoreWaitFor(modeWork, waitFor);
    ShowWait(wait_.chooseKind(modeWork, waitFor));
    RestoreFirst();
}

// WaitFor is written only when it changes, so a settings file that never
// had a kind of wait chosen keeps its keys.
void TForm1::StoreWaitFor(std::uint8_t modeWork, std::uint8_t waitFor) {
    SettingsScope settings;
    settings->Write(main_settings::ModeWork, modeWork == CountdownWait.modeWork);
    if (waitFor != Program.WaitFor) settings->Write(main_settings::WaitFor, waitFor);
}

void TForm1::OpenWaitChoice(std::uint8_t waitFor) {
    if (wait_.running()) return;
    if (!waitChoice_) waitChoice_ = &tk::application.createForm<TWaitChoiceForm>(*this);
    waitChoice_->Choose(waitFor, wait_.choices(), *this);
}

// Stored before it counts, as the mode button stores its kind.
void TForm1::ChooseCondition(std::uint8_t waitFor, const WaitChoices& choices) {
    {
        SettingsScope settings;
        if (waitFor == ProgramEndsWait.waitFor) settings->Write(main_settings::WaitForProgram, choices.program);
        if (waitFor == QuietNetworkWait.waitFor) {
            settings->Write(main_settings::WaitForAdapter, choices.adapter);
            settings->Write(main_settings::QuietKBps, choices.quietKBps);
        }
        if (waitFor == QuietProcessorWait.waitFor) settings->Write(main_settings::QuietPercent, choices.quietPercent);
    }
    wait_.setChoices(choices);
    ChooseWaitFor(Program.ModeWork, waitFor);
}

void TForm1::ShowWaitMenu() {
    const WaitKind* chosen = &WaitKindOf(Program.ModeWork, Program.WaitFor);
    const std::pair<tk::MenuItem*, const WaitKind*> items[] = {
        {&Countdown1, &CountdownWait}, {&Timeofday1, &TimeOfDayWait}, {&Programends1, &ProgramEndsWait},
        {&Noinput1, &NoInputWait}, {&Quietnetwork1, &QuietNetworkWait}, {&Quietprocessor1, &QuietProcessorWait}};
    for (const auto& [item, kind] : items) {
        item->setChecked(kind == chosen);
        item->setEnabled(!wait_.running());
    }
}

// Made when first needed, in the program's language.
TWarningForm& TForm1::WarningForm() {
    if (!warning_) {
        warning_ = &tk::application.createForm<TWarningForm>(*this);
        warning_->applyLanguage();
    }
    return *warning_;
}

// Shown at most once per moment: the window knows which one it warned of.
void TForm1::Warn(std::int32_t seconds, unsigned moment) {
    const bool appeared = WarningForm().Warn(ActionLabel(), seconds, moment, *this);
    // Seen from the notification area too, when the main window is not.
    if (appeared && !visible()) TrayIcon1.showBalloon("Morvane", warning_->Label1.caption());
}

// The line names the action that "Now" and "+5 min" would bring.
void TForm1::TellMissed(const TimeOfDay& at) { WarningForm().Missed(ActionLabel(), at, *this); }

void TForm1::RefreshWarning() { ShowWait(wait_.actionChanged()); }

void TForm1::WithdrawWarning() {
    if (warning_) warning_->Withdraw();
}

// As the user's stop: the mode button while a wait runs; and the answer to
// a moment missed while the computer slept.
void TForm1::CancelWait() {
    if (!wait_.running() && !wait_.missed()) return;
    RestoreFirst();
    EndIfUnreachable();
}

void TForm1::PostponeWait() { ShowWait(wait_.postpone()); }

void TForm1::PerformNow() { ShowWait(wait_.performNow()); }

void TForm1::StartFromCommandLine() {
    if (wait_.takeWithdrawal()) {
        EndIfUnreachable();
        return;
    }
    const std::optional<WaitStart> start = wait_.takeStartAsked();
    if (!start) return;
    ShowWait(wait_.chooseKind(start->kind, start->waitFor));
    ShowTimeOfDay(start->time);
    // A start the button would refuse (the alarm clock's code, stored)
    // begins no wait: a hidden copy without the hot key has nothing left to do.
    if (StartRefused()) {
        EndIfUnreachable();
        return;
    }
    const WaitView begun = wait_.start(*start);
    ShowWait(begun);
    if (begun.refusal) EndIfUnreachable();
}

// The first activation handles messages before the command line's wait
// begins (a first-run question, the fade-in): a request then stops that
// start, as it would stop the wait.
void TForm1::StopRequest(bool& waiting) {
    if (wait_.withdrawStartAsked()) {
        waiting = true;
        return;
    }
    waiting = wait_.running();
    CancelWait();
}
