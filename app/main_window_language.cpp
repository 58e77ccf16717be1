// Writing the current language into every window.
#include "actions/task_editor.h"
#include "actions/process_chooser.h"
#include "alarm/alarm_dialog.h"
#include "alarm/ring_window.h"
#include "app/main_window.h"
#include "options/options_dialog.h"
#include "ui/language.h"
#include "wol/wol_dialog.h"

void TForm1::LOADINGLANGUADGE() {
    switch (Form2->ComboBox1.itemIndex()) {
        case -1: case 0: case 1: Lang = LangEnglish; break;
        case 2: Lang = LangRussian; break;
        default: break;
    }

    Form5->BitBtn2.setCaption(Lang[74]);
    Form5->Label1.setCaption(Lang[73]);
    Form5->GroupBox1.setCaption(Lang[72]);
    Form5->setCaption(Lang[72]);

    switch (::SelectedMode) {
        case 8: BitBtn8.setCaption(Lang[71]); BitBtn8.setHint(Lang[70]); break;
        case 10: BitBtn8.setCaption(Lang[77]); BitBtn8.setHint(Lang[78]); break;
        case 11: BitBtn8.setCaption(Lang[84]); BitBtn8.setHint(Lang[85]); break;
        default: break;
    }

    Form8->BitBtn7.setCaption(Lang[0]);
    Form8->BitBtn4.setCaption(Lang[97]);
    Form8->BitBtn6.setCaption(Lang[96]);
    Form8->BitBtn1.setCaption(Lang[95]);
    Form8->BitBtn5.setCaption(Lang[94]);
    Form8->Label4.setCaption(Lang[93]);
    Form8->Label1.setCaption(Lang[92]);
    Form8->Label2.setCaption(Lang[91]);
    Form8->GroupBox1.setCaption(Lang[90]);
    Form8->setCaption(Lang[83]);

    Form9->BitBtn1.setCaption(Lang[89]);
    Form9->setCaption(Lang[83]);

    WOL1.setCaption(Lang[75]);
    AlarmClock1.setCaption(Lang[83]);

    Form7->BitBtn1.setCaption(Lang[81]);
    Form7->BitBtn2.setCaption(Lang[82]);

    Form3->Label2.setCaption(Lang[69]);
    Form3->Label1.setCaption(Lang[68]);
    Form3->setCaption(Lang[67]);

    Form2->CheckBox5.setCaption(Lang[65]);
    Form2->TabSheet3.setCaption(Lang[58]);
    Form2->CheckBox1.setCaption(Lang[54]);
    Form2->CheckBox2.setCaption(Lang[55]);
    Form2->CheckBox3.setCaption(Lang[56]);
    Form2->CheckBox4.setCaption(Lang[57]);
    Form2->TabSheet2.setCaption(Lang[53]);
    Form2->BitBtn2.setCaption(Lang[0]);
    Form2->Label2.setCaption(Lang[51]);
    Form2->Label3.setCaption(Lang[52]);
    Form2->Label1.setCaption(Lang[49]);
    Form2->GroupBox6.setCaption(Lang[48]);
    Form2->GroupBox4.setCaption(Lang[47]);
    Form2->TabSheet1.setCaption(Lang[46]);
    Form2->GroupBox1.setCaption(Lang[45]);
    Form2->setCaption(Lang[45]);
    Form2->GroupBox5.setCaption(Lang[44]);

    Killprocess1.setCaption(Lang[40]);
    BitBtn7.setCaption(Lang[38]);
    BitBtn7.setHint(Lang[39]);
    urnOff1.setCaption(Lang[20]);
    urnOff2.setCaption(Lang[21]);
    Restart1.setCaption(Lang[22]);
    LogOff1.setCaption(Lang[23]);
    Hibernate1.setCaption(Lang[24]);
    Suspend1.setCaption(Lang[25]);
    ask1.setCaption(Lang[26]);
    Nothing1.setCaption(Lang[27]);
    dvsdf1.setCaption(Lang[28]);
    GroupBox1.setCaption(Lang[19]);
    Label3.setCaption(Lang[16]);
    Label4.setCaption(Lang[17]);
    Label5.setCaption(Lang[18]);
    BitBtn3.setHint(Lang[15]);
    BitBtn2.setHint(Lang[14]);
    BitBtn1.setHint(Lang[13]);
    BitBtn4.setCaption(Lang[11]);
    BitBtn4.setHint(Lang[12]);
    BitBtn5.setCaption(Lang[1]);
    BitBtn5.setHint(Lang[10]);
    Label2.setCaption(Lang[2]);
    Label2.setHint(Lang[2]);
    BitBtn6.setCaption(Lang[8]);
    BitBtn6.setHint(Lang[9]);
}
