// Writing the current language into every window.
#include "actions/task_editor.h"
#include "actions/process_chooser.h"
#include "alarm/alarm_dialog.h"
#include "alarm/ring_window.h"
#include "app/main_window.h"
#include "app/main_window_actions.h"
#include "options/options_dialog.h"
#include "core/language.h"
#include "wol/wol_dialog.h"

void TForm1::LOADINGLANGUADGE() {
    switch (Form2->ComboBox1.itemIndex()) {
        case -1: case 0: case 1: Program.Lang = LangEnglish; break;
        case 2: Program.Lang = LangRussian; break;
        default: break;
    }

    Form5->BitBtn2.setCaption(Program.Lang[74]);
    Form5->Label1.setCaption(Program.Lang[73]);
    Form5->GroupBox1.setCaption(Program.Lang[72]);
    Form5->setCaption(Program.Lang[72]);

    if (const ActionRow* action = FindAction(Program.SelectedMode); action && action->extra == ExtraButton::DialogButton) {
        BitBtn8.setCaption(Program.Lang[std::size_t(action->extraCaptionSlot)]);
        BitBtn8.setHint(Program.Lang[std::size_t(action->extraHintSlot)]);
    }

    Form8->BitBtn7.setCaption(Program.Lang[0]);
    Form8->BitBtn4.setCaption(Program.Lang[97]);
    Form8->BitBtn6.setCaption(Program.Lang[96]);
    Form8->BitBtn1.setCaption(Program.Lang[95]);
    Form8->BitBtn5.setCaption(Program.Lang[94]);
    Form8->Label4.setCaption(Program.Lang[93]);
    Form8->Label1.setCaption(Program.Lang[92]);
    Form8->Label2.setCaption(Program.Lang[91]);
    Form8->GroupBox1.setCaption(Program.Lang[90]);
    Form8->setCaption(Program.Lang[83]);

    Form9->BitBtn1.setCaption(Program.Lang[89]);
    Form9->setCaption(Program.Lang[83]);


    Form7->BitBtn1.setCaption(Program.Lang[81]);
    Form7->BitBtn2.setCaption(Program.Lang[82]);

    Form3->Label2.setCaption(Program.Lang[69]);
    Form3->Label1.setCaption(Program.Lang[68]);
    Form3->setCaption(Program.Lang[67]);

    Form2->CheckBox5.setCaption(Program.Lang[65]);
    Form2->TabSheet3.setCaption(Program.Lang[58]);
    Form2->CheckBox1.setCaption(Program.Lang[54]);
    Form2->CheckBox2.setCaption(Program.Lang[55]);
    Form2->CheckBox3.setCaption(Program.Lang[56]);
    Form2->CheckBox4.setCaption(Program.Lang[57]);
    Form2->TabSheet2.setCaption(Program.Lang[53]);
    Form2->BitBtn2.setCaption(Program.Lang[0]);
    Form2->Label2.setCaption(Program.Lang[51]);
    Form2->Label3.setCaption(Program.Lang[52]);
    Form2->Label1.setCaption(Program.Lang[49]);
    Form2->GroupBox6.setCaption(Program.Lang[48]);
    Form2->GroupBox4.setCaption(Program.Lang[47]);
    Form2->TabSheet1.setCaption(Program.Lang[46]);
    Form2->GroupBox1.setCaption(Program.Lang[45]);
    Form2->setCaption(Program.Lang[45]);
    Form2->GroupBox5.setCaption(Program.Lang[44]);

    for (const ActionRow& action : Actions) (this->*action.menuItem).setCaption(Program.Lang[std::size_t(action.menuSlot)]);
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
    BitBtn5.setCaption(Program.Lang[1]);
    BitBtn5.setHint(Program.Lang[10]);
    Label2.setCaption(Program.Lang[2]);
    Label2.setHint(Program.Lang[2]);
    BitBtn6.setCaption(Program.Lang[8]);
    BitBtn6.setHint(Program.Lang[9]);
}
