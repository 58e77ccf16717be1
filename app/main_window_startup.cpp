// The main window's first activation, which brings every window into its
// working state, and its close.
#include <algorithm>
#include <array>

#include "app/main_window.h"
#include "app/main_window_settings.h"
#include "core/registry_access.h"
#include "core/settings.h"

namespace {

// Registration and removal must use the same id with the same window handle.
constexpr int HotKeyId = 1;

// The one-time reset of the Explorer policy; true when it was written.
bool resetTurnOffPolicy() {
    // An exception from the registry becomes false, so the caller leaves the NoClose mark unset
    // and the next start tries again.
    try {
        TRegistry reg;
        reg.OpenKey(PoliciesKey, false);
        reg.WriteInteger("NoClose", 0);
        return true;
    } catch (const ERegistryException&) {
        return false;
    }
}

}  // namespace

// Loading and saving both walk this list, so a window added here gets its place restored and
// stored alike.
std::array<std::pair<tk::Form*, StoredPlace>, 4> TForm1::storedPlaces() {
    Dialogs& d = dialogs();
    return {{{this, Place}, {&d.Form2, TForm2::Place}, {&d.Form3, TForm3::Place}, {&d.Form5, TForm5::Place}}};
}

void TForm1::FormActivate() {
    if (Program.FirstActivationDone) return;
    Program.FirstActivationDone = true;
    tk::markPhase("waiting for the first activation");
    Dialogs& d = dialogs();
    try {
        setCaption(IdleTitle);
        tk::application.setTitle(IdleTitle);
        SettingsScope ini;

        for (const auto& [form, place] : storedPlaces()) LoadPlace(*form, place, *ini);
        tk::markPhase("settings file, stored places");

        Program.AtFirstForAlarmClock = ini->Read(main_settings::AtFirstForAlarmClock);
        d.Form6.AskOnce(*ini, *this);
        if (!ini->Read(main_settings::NoClose) && resetTurnOffPolicy()) ini->Write(main_settings::NoClose, true);
        tk::markPhase("first-run check, policy reset");

        LOADINGLANGUADGE();
        d.Form2.LoadLanguage(*ini);
        LOADINGLANGUADGE();
        d.Form2.NameDefaultLanguage();
        tk::markPhase("language");

        d.Form2.LoadSkin(*ini);
        tk::markPhase("skin");

        wait_.setChoices({.program = ini->Read(main_settings::WaitForProgram),
                          .adapter = ini->Read(main_settings::WaitForAdapter),
                          .quietKBps = std::clamp(ini->Read(main_settings::QuietKBps), 1, MostQuietKBps),
                          .quietPercent =
                              std::clamp(ini->Read(main_settings::QuietPercent), 1, MostQuietPercent)});
        // A WaitFor no kind has (a hand-edited one) waits for a time.
        const int waitFor = ini->Read(main_settings::WaitFor);
        const std::uint8_t modeWork = ini->Read(main_settings::ModeWork) ? CountdownWait.modeWork : TimeOfDayWait.modeWork;
        const bool known = waitFor > 0 && waitFor <= 255 && WaitKindOf(modeWork, std::uint8_t(waitFor)).waitFor == waitFor;
        ShowWait(wait_.chooseKind(modeWork, known ? std::uint8_t(waitFor) : 0));

        Program.SelectedMode = std::uint16_t(ini->Read(main_settings::SelectedMode));
        SelectedMode();
        Program.WarnSeconds = std::clamp(ini->Read(main_settings::WarnSeconds), 0, main_settings::MaxWarnSeconds);
        if (commandLine_ && commandLine_->action) {
            Program.SelectedMode = *commandLine_->action;
            SelectedMode();
        }
        if (commandLine_ && commandLine_->warnSeconds) Program.WarnSeconds = *commandLine_->warnSeconds;
        tk::markPhase("time boxes, action");

        d.Form2.loadSettings(*ini);
        // /hide takes the hot key for this run, as "Hide Morvane" checks its
        // box, and stores nothing. Its start may be a scheduled one, with
        // nobody to answer a box in front of it: a refusal goes unsaid.
        const bool hiddenForThisRun = commandLine_ && commandLine_->hide;
        if (d.Form2.HotKeyStored() || hiddenForThisRun) {
            hotKeyHeld_ = platform::os().hotkeys.registerHotKey(handle(), HotKeyId, platform::modAlt | platform::modWin,
                                                                platform::vkF12);
            if (!hotKeyHeld_ && !hiddenForThisRun) tk::showPlainMessage(Program.Lang[Text::HotKeyRefused]);
        }
        if (d.Form2.CheckBox3.checked() || hiddenForThisRun) {
            hide();
            tk::application.hideTaskbarWindow();
        }
        trayAsked_ = ini->Read(main_settings::TrayIcon) || (commandLine_ && commandLine_->tray);
        FollowTray();
        tk::markPhase("stored options, hot key");

        StoredSettings* const windows[] = {&d.Form3, &d.Form5, &d.Form7};
        for (StoredSettings* window : windows) window->loadSettings(*ini);
        tk::markPhase("stored texts, registry boxes");
    } catch (...) {
        // The error is reported; the window must not stay invisible behind it.
        setAlphaBlendValue(Program.Opacity);
        throw;
    }

    for (int v = 0; v <= Program.Opacity; ++v) {
        setAlphaBlendValue(v);
        tk::application.processMessages();
    }
    tk::markPhase("fade in");
    StartFromCommandLine();
}

// Hidden without the hot key, the program has no window, no task-bar button
// and no key that shows it: once a wait it ran has stopped without an
// action, nothing is left for it to do, and it ends as a close would.
void TForm1::EndIfUnreachable() {
    if (!visible() && !hotKeyHeld_ && !TrayIcon1.added()) close();
}

void TForm1::SaveWindowPositions() {
    SettingsScope ini;
    for (const auto& [form, place] : storedPlaces()) SavePlace(*form, place, *ini);
}

void TForm1::FormClose(tk::CloseAction&) {
    // The fade below lets timers tick: nothing may fall due while the
    // program closes.
    ShowWait(wait_.close());
    TrayIcon1.setVisible(false);
    try {
        SaveWindowPositions();
    } catch (...) {
        // Reported, and the close goes on: a settings file that cannot be
        // written must not keep the user from closing the program.
        tk::application.handleException(std::current_exception());
    }
    // Nobody sees a hidden window fade, and an ending session must not wait
    // for it.
    if (visible() && !tk::application.sessionEnding()) {
        for (int v = Program.Opacity; v >= 0; --v) {
            setAlphaBlendValue(v);
            tk::application.processMessages();
        }
    }
    platform::os().hotkeys.unregisterHotKey(handle(), HotKeyId);
}
