#include "wol/wol_dialog.h"

#include "core/settings.h"
#include "core/program_state.h"
#include "wol/local_mac.h"

TForm7* Form7 = nullptr;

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
    onClose = [this](tk::CloseAction& a) { FormClose(a); };
}

void TForm7::BitBtn1Click() { tk::showInformation(Program.Lang[79]); }

// Shows this computer's address only; the MAC field is the computer to wake.
void TForm7::BitBtn2Click() { tk::showInformation(Program.Lang[80] + ": " + GetFirstAdapterMac()); }

// Neither field is checked here: the wake-on-LAN action reports what it
// cannot use. The host's key ends in a blank, as the first activation reads it.
void TForm7::BitBtn3Click() {
    tk::application.mainForm()->setEnabled(true);
    {
        SettingsScope ini;
        ini->WriteString("Options", "WOLMAC", Edit1.text());
        ini->WriteString("Options", "WOLIP ", Edit2.text());
    }
    close();
}

void TForm7::FormClose(tk::CloseAction&) { tk::application.mainForm()->setEnabled(true); }
