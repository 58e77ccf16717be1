#pragma once
// The main window: three time boxes, the start and mode buttons, the status
// button with the action menu and the status line.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/actions.h"
#include "core/command_line.h"
#include "core/program_state.h"
#include "core/wait.h"
#include "core/window_parts.h"
#include "platform/platform.h"
#include "toolkit/application.h"

#include "actions/process_chooser.h"
#include "actions/task_editor.h"
#include "actions/wait_choice_window.h"
#include "actions/warning_window.h"
#include "alarm/alarm_dialog.h"
#include "alarm/ring_window.h"
#include "options/first_run.h"
#include "options/options_dialog.h"
#include "ui/picture_store.h"
#include "wol/wol_dialog.h"

// The other windows of the set: the main window opens them, performs the
// actions with what they hold, and writes its language into them.
struct Dialogs {
    TForm2& Form2;
    TForm3& Form3;
    TForm4& Form4;
    TForm5& Form5;
    TForm6& Form6;
    TForm7& Form7;
    TForm8& Form8;
    TForm9& Form9;
};

class TForm1 : public tk::Form, public Localized, public OptionsHost, public AlarmHost, public WarningHost,
               public WaitChoiceHost {
public:
    TForm1();
    // Made after the main window, the others are connected to it at once.
    void connect(const Dialogs& dialogs) {
        dialogs_.emplace(dialogs);
        wait_.readSettingsFrom(dialogs.Form2);
    }

    static constexpr StoredPlace Place{"1", 246, 249};

    // The design look: the dice and the white clock symbol, until a skin is applied.
    tk::Image Image2{this, {.name = "Image2", .at = {0, 0, 171, 94}, .stretch = true, .fillParent = true,
                            .resource = "SKIN_DICE"}};
    tk::Label Label1{this, {.name = "Label1", .at = {32, 4}, .caption = "Label1", .color = tk::clBlack,
                            .fontColor = tk::rgb(255, 91, 13)}};
    tk::Label Label2{this, {.name = "Label2", .at = {49, 78}, .caption = "Label2", .showHint = true,
                            .color = tk::clBlack, .fontColor = tk::rgb(0, 47, 23)}};
    tk::BitBtn BitBtn1{this, {.name = "BitBtn1", .at = {116, 1, 17, 17}, .hint = "minimize",
                              .glyph = "GLYPH_MINIMIZE", .numGlyphs = 2}};
    tk::BitBtn BitBtn2{this, {.name = "BitBtn2", .at = {132, 1, 17, 17}, .caption = "?",
                              .hint = "help & about", .fontColor = tk::rgb(255, 91, 13)}};
    tk::BitBtn BitBtn3{this, {.name = "BitBtn3", .at = {148, 1, 17, 17}, .caption = "x",
                              .hint = "close program"}};
    tk::GroupBox GroupBox1{this, {.name = "GroupBox1", .at = {4, 19, 161, 54}, .caption = "Set Time",
                                  .color = tk::clBlack, .fontColor = tk::clCream}};
    tk::Label Label3{&GroupBox1, {.name = "Label3", .at = {23, 11}, .caption = "hh", .color = tk::clBlack,
                                  .fontColor = tk::rgb(0, 0, 251)}};
    tk::Label Label4{&GroupBox1, {.name = "Label4", .at = {70, 11}, .caption = "mm", .color = tk::clBlack,
                                  .fontColor = tk::clCream}};
    tk::Label Label5{&GroupBox1, {.name = "Label5", .at = {123, 10}, .caption = "ss", .color = tk::clBlack,
                                  .fontColor = tk::clCream}};
    tk::Image Image1{&GroupBox1, {.name = "Image1", .at = {141, 9, 16, 14}, .transparent = true,
                                  .resource = "CLOCK_WHITE"}};
    tk::ComboBox ComboBox1{&GroupBox1, {.name = "ComboBox1", .at = {11, 27, 42, 21}, .text = "00",
                                        .fontColor = tk::clBlack}};
    tk::ComboBox ComboBox2{&GroupBox1, {.name = "ComboBox2", .at = {60, 27, 42, 21}, .text = "00",
                                        .fontColor = tk::clBlack}};
    tk::ComboBox ComboBox3{&GroupBox1, {.name = "ComboBox3", .at = {109, 26, 42, 21}, .text = "00",
                                        .fontColor = tk::clBlack}};
    tk::BitBtn BitBtn4{this, {.name = "BitBtn4", .at = {4, 1, 27, 17}, .caption = "stat.", .hint = "status"}};
    tk::BitBtn BitBtn5{this, {.name = "BitBtn5", .at = {5, 75, 44, 17}, .caption = "mode", .hint = "mode"}};
    tk::BitBtn BitBtn6{this, {.name = "BitBtn6", .at = {120, 75, 44, 17}, .caption = "start",
                              .hint = "applay changes", .fontColor = tk::clBlack}};
    tk::BitBtn BitBtn7{this, {.name = "BitBtn7", .at = {92, 1, 21, 20}, .caption = "t", .visible = false}};
    tk::BitBtn BitBtn8{this, {.name = "BitBtn8", .at = {92, 1, 21, 20}, .caption = "kp",
                              .hint = "Kill Process", .visible = false}};
    // Lies below the client area; reached only by keyboard navigation.
    tk::BitBtn BitBtn9{this, {.name = "BitBtn9", .at = {8, 112, 153, 25},
                              .caption = "Start timer in 1 minutes"}};

    tk::PopupMenu PopupMenu1{this, {.name = "PopupMenu1"}};
    tk::MenuItem urnOff1{&PopupMenu1, {.name = "urnOff1", .caption = "Turn Off AM (agressive mode)",
                                       .picture = "MENU_1"}};
    tk::MenuItem urnOff2{&PopupMenu1, {.name = "urnOff2", .caption = "Turn Off", .picture = "MENU_2"}};
    tk::MenuItem Restart1{&PopupMenu1, {.name = "Restart1", .caption = "Restart", .picture = "MENU_3"}};
    tk::MenuItem LogOff1{&PopupMenu1, {.name = "LogOff1", .caption = "Log Off", .picture = "MENU_4"}};
    tk::MenuItem Hibernate1{&PopupMenu1, {.name = "Hibernate1", .caption = "Hibernate", .picture = "MENU_5"}};
    tk::MenuItem Suspend1{&PopupMenu1, {.name = "Suspend1", .caption = "Suspend", .picture = "MENU_6"}};
    tk::MenuItem ask1{&PopupMenu1, {.name = "ask1", .caption = "Task", .picture = "MENU_7"}};
    tk::MenuItem Killprocess1{&PopupMenu1, {.name = "Killprocess1", .caption = "Kill process", .picture = "MENU_8"}};
    tk::MenuItem Nothing1{&PopupMenu1, {.name = "Nothing1", .caption = "Nothing", .picture = "MENU_9"}};
    tk::MenuItem WOL1{&PopupMenu1, {.name = "WOL1", .caption = "WOL", .picture = "MENU_10"}};
    tk::MenuItem AlarmClock1{&PopupMenu1, {.name = "AlarmClock1", .caption = "Alarm Clock", .picture = "MENU_11"}};
    tk::MenuItem N1{&PopupMenu1, {.name = "N1", .caption = "-"}};
    tk::MenuItem dvsdf1{&PopupMenu1, {.name = "dvsdf1", .caption = "Options", .picture = "MENU_OPTIONS"}};

    // The kinds of wait, on a context click on the mode button.
    tk::PopupMenu PopupMenu2{this, {.name = "PopupMenu2"}};
    tk::MenuItem Countdown1{&PopupMenu2, {.name = "Countdown1", .caption = "Countdown"}};
    tk::MenuItem Timeofday1{&PopupMenu2, {.name = "Timeofday1", .caption = "Time of day"}};
    tk::MenuItem Programends1{&PopupMenu2, {.name = "Programends1", .caption = "When a program ends…"}};
    tk::MenuItem Noinput1{&PopupMenu2, {.name = "Noinput1", .caption = "After no input"}};
    tk::MenuItem Quietnetwork1{&PopupMenu2, {.name = "Quietnetwork1", .caption = "When the network is quiet…"}};
    tk::MenuItem Quietprocessor1{&PopupMenu2, {.name = "Quietprocessor1", .caption = "When the processor is quiet…"}};

    // The icon in the notification area, and its menus while idle and while
    // a wait runs.
    tk::TrayIcon TrayIcon1{this, {.name = "TrayIcon1", .icon = "MAINICON", .busyIcon = "WAITICON"}};
    tk::PopupMenu PopupMenu3{nullptr, {.name = "PopupMenu3"}};
    tk::MenuItem Showmorvane1{&PopupMenu3, {.name = "Showmorvane1", .caption = "Show Morvane"}};
    tk::MenuItem Close1{&PopupMenu3, {.name = "Close1", .caption = "Close"}};
    tk::PopupMenu PopupMenu4{nullptr, {.name = "PopupMenu4"}};
    tk::MenuItem Showmorvane2{&PopupMenu4, {.name = "Showmorvane2", .caption = "Show Morvane"}};
    tk::MenuItem Cancel2{&PopupMenu4, {.name = "Cancel2", .caption = "cancel"}};
    tk::MenuItem Postpone2{&PopupMenu4, {.name = "Postpone2", .caption = "+5 min"}};
    tk::MenuItem Close2{&PopupMenu4, {.name = "Close2", .caption = "Close"}};

    tk::Timer Timer1{this, {.name = "Timer1", .interval = 1000, .enabled = false}};
    tk::Timer Timer2{this, {.name = "Timer2", .interval = 1000, .enabled = true}};
    // The wake-on-LAN socket, made at the first send and kept.
    platform::Owned<platform::Udp> IdUDPClient1;

    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void OpenProcessChooser();
    void OpenWakeOnLan();
    void OpenAlarmClock();
    void BitBtn9Click();
    void dvsdf1Click();
    void Timer2Timer();
    void FormActivate();
    void FormClose(tk::CloseAction& action);
    // Writes the stored windows' positions to the View section.
    void SaveWindowPositions();
    void WMHotKey(int id);
    // The icon in the notification area: a click shows the main window as
    // the hot key does, a context click opens its menu.
    void TrayIcon1Click();
    void TrayIcon1ContextMenu(int x, int y);
    // After a resume the ring window comes up.
    void WMPowerBroadcast(unsigned event);
    void WMTimeChange();

    // Applies the current action code: the action label and its extra button.
    void SelectedMode();
    void StoreSelectedMode(std::uint16_t code);
    void BitBtn4Click();

    // Chooses the language table from the Options language box and writes
    // its texts into every window.
    void LOADINGLANGUADGE();
    void applyLanguage() override;
    void PreviewOpacity(int alpha) override;
    void ApplyLanguage() override;
    void ApplySkin(int skin) override;
    std::string TimeBoxText(int box) const override;
    void SelectTimeBox(int box, int index) override;
    void HibernateNow() override;
    // Applies skin 0 to 5; any other number changes nothing.
    void ChangeSkin(int skin);

    void UpDateCombos(std::uint8_t kind);
    // A time box whose typed text names one of its items selects that item.
    static void SelectTypedTime(tk::ComboBox& box);
    // The time of day the boxes show; a box without a selection gives -1.
    TimeOfDay BoxesTime() const;
    // A wait for a time of day follows the boxes while it runs.
    void TimeBoxesChanged();
    // The focus left a box: a typed number selects its item; a text that
    // names none is put back to the moment waited for.
    void TimeBoxLeft(tk::ComboBox& box);
    void BitBtn5Click();
    // An item of the mode button's menu: the kind of wait by its ModeWork
    // and WaitFor values.
    void ChooseWaitFor(std::uint8_t modeWork, std::uint8_t waitFor);
    // A kind of wait that needs a choice opens the window that makes it.
    void OpenWaitChoice(std::uint8_t waitFor);
    // The window that chooses what a wait waits for, made when first needed.
    TWaitChoiceForm* waitChoiceWindow() const { return waitChoice_; }
    void BitBtn6Click();
    void Timer1Timer();
    // The wait's texts, written again as they are now.
    void TimeChange();
    // One check of the moment.
    void TimeChange2();
    // Stops waiting and puts the idle display back.
    void RestoreFirst();

    // Every path on which an action falls due (the end of a wait, a start
    // with nothing to wait for, the alarm's hibernation) performs it here.
    void ActionFallsDue(std::uint16_t code);
    // Performs an action now: code 1 to 11 (the table of actions); other
    // codes do nothing.
    void Mode(std::uint16_t code);
    void RunTask();
    void KillChosenProcess();
    void ShowText();
    void AlarmClock();
    // Sends the magic packet for the wake-on-LAN dialog's address and host.
    void WOL();

    // What the command line asks of this run: an action, a start, a warning
    // time, a hidden start; nothing of it is stored.
    void UseCommandLine(const CommandLine& line) {
        commandLine_ = line;
        wait_.askStart(line);
    }
    // Another copy asks this one to stop waiting.
    void StopRequest(bool& waiting);

    // What the program waits for, and when the chosen action falls due.
    const Wait& wait() const { return wait_; }

    // The warning before an action that ends the session or programs, made
    // when first needed; null until then.
    TWarningForm* warningWindow() const { return warning_; }
    // The chosen action changed: a warning shown names it, or goes.
    void RefreshWarning();
    void ChooseCondition(std::uint8_t waitFor, const WaitChoices& choices) override;
    void CancelWait() override;
    void PostponeWait() override;
    void PerformNow() override;

private:
    Dialogs& dialogs() { return *dialogs_; }
    // The windows whose places the View section keeps, in the order written.
    std::array<std::pair<tk::Form*, StoredPlace>, 4> storedPlaces();
    tk::ComboBox& timeBox(int box);

    // Renders what the wait gives after an event.
    void ShowWait(const WaitView& view);
    // The mode button's menu marks the kind chosen, and takes no choice while
    // a wait runs.
    void ShowWaitMenu();
    // ModeWork and WaitFor as a choice of the mode button or its menu.
    void StoreWaitFor(std::uint8_t modeWork, std::uint8_t waitFor);
    void ShowTimeOfDay(const TimeOfDay& t);
    void RefuseUnlistedTime(tk::ComboBox& box);
    // The start button's refusal of the chosen action, shown; true when refused.
    bool StartRefused();
    // Starts the wait the command line asks for, as the boxes and the start
    // button would.
    void StartFromCommandLine();
    TWarningForm& WarningForm();
    void Warn(std::int32_t seconds, unsigned moment);
    void TellMissed(const TimeOfDay& at);
    // The chosen action as the warning, the icon's tooltip and a moment
    // slept through name it.
    std::string ActionLabel() const;
    void WithdrawWarning();
    // Closes the program when it is hidden and nothing brings it back (no hot
    // key, no icon in the notification area); the stops of a wait call it.
    void EndIfUnreachable();
    // The main window shown from hiding, or brought to the front.
    void ShowMainWindow();
    // The icon shows when asked for, and while the program is hidden with no
    // hot key.
    void FollowTray();
    // Its tooltip and picture follow the wait.
    void ShowTrayTip();

    std::optional<Dialogs> dialogs_;
    Wait wait_;
    TWarningForm* warning_ = nullptr;
    TWaitChoiceForm* waitChoice_ = nullptr;
    std::optional<CommandLine> commandLine_;
    bool hotKeyHeld_ = false;
    bool trayAsked_ = false;  // TrayIcon=1 or /tray
};

// The whole set: the dialogs, and the main window they are connected to.
struct ProgramWindows : Dialogs {
    TForm1& Form1;
};

// Makes the nine windows, in order, and connects them.
ProgramWindows CreateWindowSet();
