#include "app/main_window.h"

#include "app/main_window_actions.h"

ProgramWindows CreateWindowSet() {
    TForm1& main = tk::application.createForm<TForm1>();
    TForm2& options = tk::application.createForm<TForm2>(main);
    TForm3& task = tk::application.createForm<TForm3>();
    TForm4& pictures = tk::application.createForm<TForm4>();
    TForm5& chooser = tk::application.createForm<TForm5>();
    TForm6& firstRun = tk::application.createForm<TForm6>(options, pictures);
    TForm7& wol = tk::application.createForm<TForm7>();
    TForm8& alarm = tk::application.createForm<TForm8>(main);
    TForm9& ring = tk::application.createForm<TForm9>(alarm);
    const Dialogs dialogs{options, task, pictures, chooser, firstRun, wol, alarm, ring};
    main.connect(dialogs);
    tk::markPhase("the nine forms");
    return {dialogs, main};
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
    BitBtn5.setPopupMenu(&PopupMenu2);
    Countdown1.onClick = [this] { ChooseWaitFor(CountdownWait.modeWork, 0); };
    Timeofday1.onClick = [this] { ChooseWaitFor(TimeOfDayWait.modeWork, 0); };
    Programends1.onClick = [this] { OpenWaitChoice(ProgramEndsWait.waitFor); };
    Noinput1.onClick = [this] { ChooseWaitFor(Program.ModeWork, NoInputWait.waitFor); };
    Quietnetwork1.onClick = [this] { OpenWaitChoice(QuietNetworkWait.waitFor); };
    Quietprocessor1.onClick = [this] { OpenWaitChoice(QuietProcessorWait.waitFor); };
    BitBtn1.onClick = [this] { BitBtn1Click(); };
    BitBtn2.onClick = [this] { BitBtn2Click(); };
    BitBtn3.onClick = [this] { BitBtn3Click(); };
    BitBtn4.onClick = [this] { BitBtn4Click(); };
    BitBtn5.onClick = [this] { BitBtn5Click(); };
    BitBtn6.onClick = [this] { BitBtn6Click(); };
    for (tk::ComboBox* box : {&ComboBox1, &ComboBox2, &ComboBox3}) {
        box->onChange = [this] { TimeBoxesChanged(); };
        box->onExit = [this, box] { TimeBoxLeft(*box); };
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
    onTimeChange = [this] { WMTimeChange(); };
    TrayIcon1.onClick = [this] { TrayIcon1Click(); };
    TrayIcon1.onContextMenu = [this](int x, int y) { TrayIcon1ContextMenu(x, y); };
    for (tk::MenuItem* show : {&Showmorvane1, &Showmorvane2}) show->onClick = [this] { ShowMainWindow(); };
    for (tk::MenuItem* closing : {&Close1, &Close2}) closing->onClick = [this] { close(); };
    Cancel2.onClick = [this] { CancelWait(); };
    Postpone2.onClick = [this] { PostponeWait(); };
    onStopRequest = [this](bool& waiting) { StopRequest(waiting); };
}

void TForm1::BitBtn1Click() { tk::application.minimize(); }

// The secondary windows open without a modal loop, over the main window,
// which takes no input until they close.
void TForm1::BitBtn2Click() {
    TForm2& options = dialogs().Form2;
    options.showOver(*this);
    options.PageControl1.setActivePage(options.TabSheet3);
}

void TForm1::dvsdf1Click() {
    TForm2& options = dialogs().Form2;
    options.showOver(*this);
    options.PageControl1.setActivePage(options.TabSheet1);
}

void TForm1::BitBtn3Click() { close(); }

void TForm1::BitBtn7Click() { dialogs().Form3.showOver(*this); }

void TForm1::BitBtn9Click() { dialogs().Form8.showOver(*this); }

// Every change of the window's state marks what it changes for painting, so
// the second's repaint paints only that, at once: drawing the rest again
// would give the same pixels, and costs a waiting program its quiet seconds.
void TForm1::Timer2Timer() { update(); }

// A resume that the wait's own wake timer caused is the wait's: the alarm
// rings after every other.
void TForm1::WMPowerBroadcast(unsigned event) {
    if (event != platform::pbtApmResumeAutomatic) return;
    const WaitView view = wait_.resumed();
    if (!view.wokenForTheWait) dialogs().Form9.show();
    ShowWait(view);
}

void TForm1::WMTimeChange() { ShowWait(wait_.timeChanged()); }

void TForm1::WMHotKey(int id) {
    if (id != 1) return;
    ShowMainWindow();
}

void TForm1::ShowMainWindow() {
    restoreWindow();
    tk::application.restoreTaskbarWindow();
    if (tk::application.iconic()) tk::application.restore();
    bringToFront();
    FollowTray();
}

void TForm1::PreviewOpacity(int alpha) { setAlphaBlendValue(alpha); }

void TForm1::ApplyLanguage() {
    // The table is loaded first because SelectedMode writes the action label from it; the other
    // way round the label would keep the old language.
    LOADINGLANGUADGE();
    SelectedMode();
}

void TForm1::ApplySkin(int skin) { ChangeSkin(skin); }

tk::ComboBox& TForm1::timeBox(int box) {
    // Box 0 is hours, 1 minutes and 2 seconds. The index is not checked, so callers must stay
    // within 0 to 2.
    tk::ComboBox* boxes[] = {&ComboBox1, &ComboBox2, &ComboBox3};
    return *boxes[box];
}

std::string TForm1::TimeBoxText(int box) const {
    const tk::ComboBox* boxes[] = {&ComboBox1, &ComboBox2, &ComboBox3};
    return boxes[box]->text();
}

// Selecting from code fires nothing: a wait for a time of day is told.
void TForm1::SelectTimeBox(int box, int index) {
    timeBox(box).setItemIndex(index);
    TimeBoxesChanged();
}

// Goes through ActionFallsDue rather than Mode, so the warning is withdrawn and the stay-awake
// request dropped before the computer hibernates. The code is passed directly, and the user's
// chosen mode plays no part.
void TForm1::HibernateNow() { ActionFallsDue(std::uint16_t(ActionCode::Hibernate)); }
