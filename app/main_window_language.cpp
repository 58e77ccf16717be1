// Writing the current language into every window.
#include "app/main_window.h"
#include "app/main_window_actions.h"

void TForm1::LOADINGLANGUADGE() {
    if (const LanguageTexts* texts = TextsOfItem(dialogs().Form2.ComboBox1.itemIndex())) Program.Lang = TableOf(*texts);
    Dialogs& d = dialogs();
    Localized* const windows[] = {&d.Form5, this, &d.Form8, &d.Form9, &d.Form7, &d.Form3, &d.Form2};
    for (Localized* window : windows) window->applyLanguage();
    if (warning_) warning_->applyLanguage();
}

void TForm1::applyLanguage() {
    if (const ActionRow* action = FindAction(Program.SelectedMode); action && action->extra == ExtraButton::DialogButton) {
        BitBtn8.setCaption(Program.Lang[*action->extraCaption]);
        BitBtn8.setHint(Program.Lang[*action->extraHint]);
    }
    for (const ActionRow& action : Actions) {
        (this->*action.menuItem).setCaption(Program.Lang[action.menuText]);
    }
    BitBtn7.setCaption(Program.Lang[Text::TaskButton]);
    BitBtn7.setHint(Program.Lang[Text::TaskHint]);
    dvsdf1.setCaption(Program.Lang[Text::OptionsItem]);
    const std::pair<tk::MenuItem*, Text> kinds[] = {
        {&Countdown1, Text::WaitCountdownItem},     {&Timeofday1, Text::WaitTimeOfDayItem},
        {&Programends1, Text::WaitProgramEndsItem}, {&Noinput1, Text::WaitNoInputItem},
        {&Quietnetwork1, Text::WaitQuietNetworkItem}, {&Quietprocessor1, Text::WaitQuietProcessorItem}};
    for (const auto& [item, text] : kinds) item->setCaption(Program.Lang[text]);
    const std::pair<tk::MenuItem*, Text> trayItems[] = {
        {&Showmorvane1, Text::ShowMorvaneItem}, {&Close1, Text::CloseItem}, {&Showmorvane2, Text::ShowMorvaneItem},
        {&Cancel2, Text::Cancel}, {&Postpone2, Text::WarningPostpone}, {&Close2, Text::CloseItem}};
    for (const auto& [item, text] : trayItems) item->setCaption(Program.Lang[text]);
    GroupBox1.setCaption(Program.Lang[Text::TimeFrame]);
    Label3.setCaption(Program.Lang[Text::HoursHeading]);
    Label4.setCaption(Program.Lang[Text::MinutesHeading]);
    Label5.setCaption(Program.Lang[Text::SecondsHeading]);
    BitBtn3.setHint(Program.Lang[Text::CloseHint]);
    BitBtn2.setHint(Program.Lang[Text::HelpHint]);
    BitBtn1.setHint(Program.Lang[Text::MinimizeHint]);
    BitBtn4.setCaption(Program.Lang[Text::StatusButton]);
    BitBtn4.setHint(Program.Lang[Text::StatusHint]);
    // The texts of the state the program is in: a wait goes on under them.
    TimeChange();
    BitBtn6.setCaption(Program.Lang[Text::StartButton]);
    BitBtn6.setHint(Program.Lang[Text::StartHint]);
}
