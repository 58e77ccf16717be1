// The main window's first activation, which brings every window into its
// working state, and its close.
#include <algorithm>
#include <array>

#include "actions/task_editor.h"
#include "actions/process_chooser.h"
#include "core/registry_access.h"
#include "core/settings.h"
#include "app/main_window.h"
#include "options/options_dialog.h"
#include "options/first_run.h"
#include "wol/wol_dialog.h"

namespace {

constexpr int HotKeyId = 1;

// The one-time reset of the Explorer policy; true when it was written.
bool resetTurnOffPolicy() {
    try {
        TRegistry reg;
        reg.OpenKey(PoliciesKey, false);
        reg.WriteInteger("NoClose", 0);
        return true;
    } catch (const ERegistryException&) {
        return false;
    }
}

void loadPolicyBox(tk::CheckBox& box) {
    try {
        TRegistry reg;
        reg.OpenKey(PoliciesKey, true);
        box.setChecked(reg.ReadInteger("NoClose") != 0);
    } catch (const ERegistryException&) {
    }
}

void loadAutorunBox(tk::CheckBox& box) {
    try {
        TRegistry reg;
        reg.OpenKey(RunKey, true);
        box.setChecked(AutorunValueMatches(reg.ReadString(RunValueName), platform::os().module.exePath()));
    } catch (const ERegistryException&) {
    }
}

// The windows whose places the View section keeps, as keys Top<n> and
// Left<n>, with their default places, in the order they are written.
struct StoredPlace {
    tk::Form* form;
    const char* n;
    int top;
    int left;
};

std::array<StoredPlace, 4> storedPlaces(TForm1& main) {
    return {{{&main, "1", 246, 249}, {Form2, "2", 326, 375}, {Form3, "3", 320, 329}, {Form5, "5", 205, 295}}};
}

// Puts a window where the View section says, or at its default place when
// that is off every monitor: a monitor removed since, or a hand edit, would
// leave it where nobody can see it or get it back. A place on any monitor
// stays, left of the primary one too.
void placeStored(const StoredPlace& p) {
    p.form->setTop(Program.SettingsIni->ReadInteger("View", std::string("Top") + p.n, p.top));
    p.form->setLeft(Program.SettingsIni->ReadInteger("View", std::string("Left") + p.n, p.left));
    if (!p.form->onScreen()) {
        p.form->setTop(p.top);
        p.form->setLeft(p.left);
    }
}

}  // namespace

void TForm1::FormActivate() {
    if (Program.FirstActivationDone) return;
    Program.FirstActivationDone = true;
    tk::markPhase("waiting for the first activation");
    try {
        setCaption(IdleTitle);
        tk::application.setTitle(IdleTitle);
        SettingsScope ini;

        for (const StoredPlace& p : storedPlaces(*this)) placeStored(p);
        tk::markPhase("settings file, stored places");

        Program.AtFirstForAlarmClock = ini->ReadBool("Options", "AtFirstForAlarmClock", true);
        if (!ini->ReadBool("Options", "OnlyOnePref", false)) {
            Form6->show();
            setEnabled(false);
        }
        if (!ini->ReadBool("Tools", "NoClose", false) && resetTurnOffPolicy()) {
            ini->WriteBool("Tools", "NoClose", true);
        }
        tk::markPhase("first-run check, policy reset");

        LOADINGLANGUADGE();
        tk::ComboBox& languages = Form2->ComboBox1;
        languages.addItem(Program.Lang[41]);
        languages.addItem(Program.Lang[42]);
        languages.addItem(Program.Lang[43]);
        languages.setItemIndex(ini->ReadInteger("Options", "Languadge", 1));
        LOADINGLANGUADGE();
        if (languages.itemIndex() <= 0) languages.setText(Program.Lang[41]);
        tk::markPhase("language");

        tk::ComboBox& skins = Form2->ComboBox2;
        skins.clear();
        for (int slot : {41, 60, 59, 61, 62, 63}) skins.addItem(Program.Lang[std::size_t(slot)]);
        skins.setItemIndex(ini->ReadInteger("Options", "Skin", 1));
        if (skins.itemIndex() <= 0) skins.setText(Program.Lang[41]);
        ChangeSkin(skins.itemIndex());
        tk::markPhase("skin");

        Program.ModeWork = ini->ReadBool("Options", "ModeWork", true) ? 1 : 0;
        Image1.setVisible(Program.ModeWork != 1);
        UpDateCombos(Program.ModeWork);

        Program.SelectedMode = std::uint16_t(ini->ReadInteger("Options", "SelectedMode", 1));
        SelectedMode();
        tk::markPhase("time boxes, action");

        // The program only ever stores what the opacity bar offers; a
        // hand-edited value outside it would leave the window invisible.
        Program.Opacity = std::uint16_t(std::clamp(ini->ReadInteger("Options", "Opacity", 233), Form2->TrackBar1.min(),
                                           Form2->TrackBar1.max()));
        Form2->TrackBar1.setPosition(Program.Opacity);

        Form3->Edit1.setText(ini->ReadString("Options", "ProgPath", "cmd.exe"));
        Form3->Edit2.setText(ini->ReadString("Options", "ProgParam", ""));

        Form2->CheckBox4.setChecked(ini->ReadBool("Options", "HotKey", false));
        if (Form2->CheckBox4.checked() &&
            !platform::os().hotkeys.registerHotKey(handle(), HotKeyId, platform::modAlt | platform::modWin,
                                                   platform::vkF12)) {
            tk::showPlainMessage(Program.Lang[64]);
        }
        Form2->CheckBox3.setChecked(ini->ReadBool("Options", "HideMV", false));
        if (Form2->CheckBox3.checked()) {
            hide();
            tk::application.hideTaskbarWindow();
        }
        Form2->CheckBox5.setChecked(ini->ReadBool("Options", "AllInMinutes", false));
        tk::markPhase("stored options, hot key");

        Form5->Label2.setCaption(ini->ReadString("Options", "LastKillProcc", "-"));
        Form2->Edit1.setText(ini->ReadString("Options", "Text", Program.Lang[66]));
        Form7->Edit1.setText(ini->ReadString("Options", "WOLMAC", "00:00:00:00:00:00"));
        Form7->Edit2.setText(ini->ReadString("Options", "WOLIP ", "192.168.7.255"));

        loadPolicyBox(Form2->CheckBox1);
        loadAutorunBox(Form2->CheckBox2);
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
}

void TForm1::SaveWindowPositions() {
    SettingsScope ini;
    for (const StoredPlace& p : storedPlaces(*this)) {
        ini->WriteInteger("View", std::string("Top") + p.n, p.form->top());
        ini->WriteInteger("View", std::string("Left") + p.n, p.form->left());
    }
}

void TForm1::FormClose(tk::CloseAction&) {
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
