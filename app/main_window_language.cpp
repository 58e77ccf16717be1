// Writing the current language into every window.
#include "app/main_window.h"
#include "app/main_window_actions.h"

void TForm1::LOADINGLANGUADGE() {
    switch (dialogs().Form2.ComboBox1.itemIndex()) {
        case -1: case 0: case 1: Program.Lang = TableOf(LangEnglish); break;
        case 2: Program.Lang = TableOf(LangRussian); break;
        default: break;
    }
    Dialogs& d = dialogs();
    Localized* const windows[] = {&d.Form5, this, &d.Form8, &d.Form9, &d.Form7, &d.Form3, &d.Form2};
    for (Localized* window : windows) window->applyLanguage();
    if (warning_) warning_->applyLanguage();
}

void TForm1::applyLanguage() {
    if (const ActionRow* action = FindAction(Program.SelectedMode); action && action->extra == ExtraButton::DialogButton) {
        BitBtn8.setCaption(Program.Lang[std::size_t(action->extraCaptionSlot)]);
        BitBtn8.setHint(Program.Lang[std::size_t(action->extraHintSlot)]);
    }
    for (const ActionRow& action : Actions) {
        (this->*action.menuItem).setCaption(Program.Lang[std::size_t(action.menuSlot)]);
    }
    BitBtn7.setCaption(Program.Lang[38]);
    BitBtn7.setHint(Program.Lang[39]);
    dvsdf1.setCaption(Program.Lang[28]);
    GroupBox1.setCaption(Program.Lang[19]);
    Label3.setCaption(Program.Lang[16]);
    Label4.setCaption(Program.Lang[17]);
    Label5.setCaption(Program.Lang[18]);
    BitBtn3.setHint(Program.Lang[15]);
    BitBtn2.setHint(Program.Lang[14]);
    BitBtn1.setHint(Program.Lang[13]);
    BitBtn4.setCaption(Program.Lang[11]);
    BitBtn4.setHint(Program.Lang[12]);
    // The texts of the state the program is in: a wait goes on under them.
    TimeChange();
    BitBtn6.setCaption(Program.Lang[8]);
    BitBtn6.setHint(Program.Lang[9]);
}
