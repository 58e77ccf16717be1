#include "actions/process_chooser.h"

#include "actions/process_killer.h"
#include "core/program_state.h"
#include "core/stored_controls.h"

namespace {

constexpr StoredControl<TForm5> Stored[] = {
    {TextSetting{"Options", "LastKillProcc", "-"}, &TForm5::Label2},
};

}  // namespace

TForm5::TForm5()
    : Form({.name = "Form5",
            .caption = "KP",
            .left = 295,
            .top = 205,
            .clientWidth = 354,
            .clientHeight = 403,
            .border = tk::BorderStyle::Single}) {
    onShow = [this] { FormShow(); };
    BitBtn2.onClick = [this] { BitBtn2Click(); };
    ListBox1.onClick = [this] { ListBox1Click(); };
    BitBtn1.onClick = [this] { BitBtn1Click(); };
}

void TForm5::applyLanguage() {
    BitBtn2.setCaption(Program.Lang[Text::RefreshButton]);
    Label1.setCaption(Program.Lang[Text::ChosenLabel]);
    GroupBox1.setCaption(Program.Lang[Text::ProcessChooserTitle]);
    setCaption(Program.Lang[Text::ProcessChooserTitle]);
}

void TForm5::loadSettings(const TIniFile& ini) { LoadControls(*this, Stored, ini); }

void TForm5::saveSettings(const TIniFile& ini) const { StoreControls(*this, Stored, ini); }

// The list is built afresh at every opening and refresh.
void TForm5::FormShow() {
    std::vector<std::string> names;
    FillProcessList(names);
    // Only the list is replaced; Label2 keeps its name even when no such process runs now.
    ListBox1.setItems(std::move(names));
}

void TForm5::ListBox1Click() {
    // A click that selects no row takes the first one.
    if (ListBox1.itemIndex() < 0) ListBox1.setItemIndex(0);
    const int chosen = ListBox1.itemIndex();
    if (chosen >= 0) Label2.setCaption(ListBox1.items()[std::size_t(chosen)]);  // an empty list names nothing
}

// Stores the chosen name, which the kill action uses after a restart too.
void TForm5::BitBtn1Click() {
    {
        // The inner block ends the settings scope before the window closes.
        SettingsScope ini;
        saveSettings(*ini);
    }
    close();
}
