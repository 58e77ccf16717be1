#include "app/main_window.h"

#include "actions/process_chooser.h"
#include "actions/task_editor.h"
#include "alarm/alarm_dialog.h"
#include "alarm/ring_window.h"
#include "app/main_window_actions.h"
#include "options/options_dialog.h"
#include "options/first_run.h"
#include "ui/picture_store.h"
#include "wol/wol_dialog.h"

TForm1* Form1 = nullptr;

void CreateWindowSet() {
    tk::application.createForm(Form1);
    tk::application.createForm(Form2);
    tk::application.createForm(Form3);
    tk::application.createForm(Form4);
    tk::application.createForm(Form5);
    tk::application.createForm(Form6);
    tk::application.createForm(Form7);
    tk::application.createForm(Form8);
    tk::application.createForm(Form9);
    Form8->TimeBoxes = {&Form1->ComboBox1, &Form1->ComboBox2, &Form1->ComboBox3};
    Form8->Hibernate = [] { Form1->ActionFallsDue(std::uint16_t(ActionCode::Hibernate)); };
    Form2->ApplyLanguage = [] {
        Form1->LOADINGLANGUADGE();
        Form1->SelectedMode();
    };
    Form2->ApplySkin = [](int skin) { Form1->ChangeSkin(skin); };
    tk::markPhase("the nine forms");
}

TForm1::TForm1()
    : Form({.name = "Form1",
            .caption = "mv 1.xx",
            .left = 281,
            .top = 227,
            .clientWidth = 171,
            .clientHeight = 94,
            .border = tk::BorderStyle::ToolWindow,
            .color = tk::clBlack,
            .alphaBlend = true,
            .alphaBlendValue = 0,
            .visible = true}) {
    BitBtn4.setPopupMenu(&PopupMenu1);
    BitBtn1.onClick = [this] { BitBtn1Click(); };
    BitBtn2.onClick = [this] { BitBtn2Click(); };
    BitBtn3.onClick = [this] { BitBtn3Click(); };
    BitBtn4.onClick = [this] { BitBtn4Click(); };
    BitBtn5.onClick = [this] { BitBtn5Click(); };
    BitBtn6.onClick = [this] { BitBtn6Click(); };
    for (tk::ComboBox* box : {&ComboBox1, &ComboBox2, &ComboBox3}) {
        box->onChange = [this] { TimeBoxesChanged(); };
        box->onExit = [this, box] {
            SelectTypedTime(*box);
            TimeBoxesChanged();
        };
    }
    BitBtn7.onClick = [this] { BitBtn7Click(); };
    BitBtn8.onClick = [this] { BitBtn8Click(); };
    BitBtn9.onClick = [this] { BitBtn9Click(); };
    dvsdf1.onClick = [this] { dvsdf1Click(); };
    for (const ActionRow& action : Actions) {
        (this->*action.menuItem).onClick = [this, code = action.code] { StoreSelectedMode(std::uint16_t(code)); };
    }
    Timer1.onTimer = [this] { Timer1Timer(); };
    Timer2.onTimer = [this] { Timer2Timer(); };
    onActivate = [this] { FormActivate(); };
    onClose = [this](tk::CloseAction& a) { FormClose(a); };
    onHotKey = [this](int id) { WMHotKey(id); };
    onPowerBroadcast = [this](unsigned event) { WMPowerBroadcast(event); };
}

void TForm1::BitBtn1Click() { tk::application.minimize(); }

// The secondary windows open without a modal loop; the main window takes no
// input until the opened window's close handler enables it again.
void TForm1::BitBtn2Click() {
    setEnabled(false);
    Form2->show();
    Form2->PageControl1.setActivePage(Form2->TabSheet3);
}

void TForm1::dvsdf1Click() {
    setEnabled(false);
    Form2->show();
    Form2->PageControl1.setActivePage(Form2->TabSheet1);
}

void TForm1::BitBtn3Click() { close(); }

void TForm1::BitBtn7Click() {
    Form3->show();
    setEnabled(false);
}

void TForm1::BitBtn9Click() {
    Form8->show();
    setEnabled(false);
}

void TForm1::Timer2Timer() { repaint(); }

void TForm1::WMPowerBroadcast(unsigned event) {
    if (event == platform::pbtApmResumeAutomatic) Form9->show();
}

void TForm1::WMHotKey(int id) {
    if (id != 1) return;
    restoreWindow();
    tk::application.restoreTaskbarWindow();
    if (tk::application.iconic()) tk::application.restore();
    bringToFront();
}
