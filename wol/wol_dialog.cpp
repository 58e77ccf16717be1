#include "wol/wol_dialog.h"

#include "core/settings.h"
#include "core/program_state.h"
#include "core/stored_controls.h"
#include "wol/local_mac.h"

namespace {

constexpr StoredControl<TForm7> Stored[] = {
    {TextSetting{"Options", "WOLMAC", "00:00:00:00:00:00"}, &TForm7::Edit1},
    // The key ends in a blank, as the program has always stored it.
    {TextSetting{"Options", "WOLIP ", "192.168.7.255"}, &TForm7::Edit2},
};

}  // namespace

TForm7::TForm7()
    : Form({.name = "Form7",
            .caption = "WOL",
            .left = 317,
            .top = 249,
            .clientWidth = 136,
            .clientHeight = 167,
            .border = tk::BorderStyle::ToolWindow,
            .icons = {.systemMenu = true}}) {
    BitBtn1.onClick = [this] { BitBtn1Click(); };
    BitBtn2.onClick = [this] { BitBtn2Click(); };
    BitBtn3.onClick = [this] { BitBtn3Click(); };
}

void TForm7::applyLanguage() {
    BitBtn1.setCaption(Program.Lang[Text::WakeOnLanInfoButton]);
    BitBtn2.setCaption(Program.Lang[Text::LocalMacButton]);
}

void TForm7::loadSettings(const TIniFile& ini) { LoadControls(*this, Stored, ini); }

void TForm7::saveSettings(const TIniFile& ini) const { StoreControls(*this, Stored, ini); }

void TForm7::BitBtn1Click() { tk::showInformation(Program.Lang[Text::WakeOnLanHelp]); }

// Shows this computer's address only; the MAC field is the computer to wake.
void TForm7::BitBtn2Click() { tk::showInformation(Program.Lang[Text::LocalMac] + ": " + GetFirstAdapterMac()); }

// Neither field is checked here: the wake-on-LAN action reports what it
// cannot use. The main window takes input again before the fields are
// stored, even when the file refuses them.
void TForm7::BitBtn3Click() {
    releaseOwner();
    {
        SettingsScope ini;
        saveSettings(*ini);
    }
    close();
}
