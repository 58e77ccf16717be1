#include "actions/wait_choice_window.h"

#include <algorithm>

#include "core/program_state.h"

namespace {

constexpr std::uint8_t ProgramEnds = 1, QuietNetwork = 3, QuietProcessor = 4;
constexpr int MaxQuietKBps = 1'000'000, MaxQuietPercent = 99;

// A typed threshold within its bounds; anything else keeps the one before.
int threshold(const std::string& typed, int bound, int before) {
    const std::optional<int> n = TypedWholeNumber(typed);
    return n && *n >= 1 && *n <= bound ? *n : before;
}

}  // namespace

TWaitChoiceForm::TWaitChoiceForm(WaitChoiceHost& host)
    : Form({.name = "FormWaitChoice",
            .caption = "Wait for",
            .clientWidth = 320,
            .clientHeight = 293,
            .border = tk::BorderStyle::ToolWindow,
            .icons = {.systemMenu = true}}),
      host_(host) {
    BitBtn3.onClick = [this] { BitBtn3Click(); };
    BitBtn1.onClick = [this] { BitBtn1Click(); };
    BitBtn2.onClick = [this] { BitBtn2Click(); };
    setKeyButtons(&BitBtn1, &BitBtn2);
}

void TWaitChoiceForm::applyLanguage() {
    setCaption(Program.Lang[Text::WaitChoiceTitle]);
    BitBtn3.setCaption(Program.Lang[Text::RefreshButton]);
    BitBtn2.setCaption(Program.Lang[Text::Cancel]);
    Label1.setCaption(Program.Lang[waitFor_ == QuietNetwork ? Text::AdapterLabel : Text::ProgramLabel]);
    Label2.setCaption(Program.Lang[waitFor_ == QuietProcessor ? Text::QuietBelowPercent : Text::QuietBelowKBps]);
}

// The processor's threshold alone sits at the top; the program's list has
// no threshold.
void TWaitChoiceForm::Choose(std::uint8_t waitFor, const WaitChoices& current, tk::Form& over) {
    waitFor_ = waitFor;
    current_ = current;
    const bool list = waitFor != QuietProcessor, limit = waitFor != ProgramEnds;
    for (tk::Control* c : {static_cast<tk::Control*>(&Label1), static_cast<tk::Control*>(&ListBox1),
                           static_cast<tk::Control*>(&BitBtn3)}) {
        c->setVisible(list);
    }
    Label2.setVisible(limit);
    Edit1.setVisible(limit);
    const int row = list ? 232 : 12;
    Label2.setTop(row + 4);
    Edit1.setTop(row);
    const int buttons = limit ? row + 32 : 232;
    BitBtn1.setTop(buttons);
    BitBtn2.setTop(buttons);
    setClientSize(320, buttons + 29);
    Edit1.setText(std::to_string(waitFor == QuietProcessor ? current.quietPercent : current.quietKBps));
    applyLanguage();
    FillList();
    showOver(over);
}

// The running programs by their executables' names, each once; or the
// adapters, every one but the loopback first.
void TWaitChoiceForm::FillList() {
    names_.clear();
    std::vector<std::string> rows;
    if (waitFor_ == ProgramEnds) {
        if (const auto entries = platform::os().processes.snapshot()) {
            for (const platform::ProcessEntry& e : *entries) {
                if (std::ranges::find(names_, e.exeFile) != names_.end()) continue;
                names_.push_back(e.exeFile);
                rows.push_back(e.exeFile);
            }
        }
    }
    ListBox1.setItems(rows);
    const auto chosen = std::ranges::find(names_, waitFor_ == ProgramEnds ? current_.program : current_.adapter);
    ListBox1.setItemIndex(chosen == names_.end() ? -1 : int(chosen - names_.begin()));
}

// A list with nothing chosen keeps the choice before.
void TWaitChoiceForm::BitBtn1Click() {
    WaitChoices chosen = current_;
    const int row = ListBox1.itemIndex();
    if (row >= 0 && std::size_t(row) < names_.size()) {
        (waitFor_ == ProgramEnds ? chosen.program : chosen.adapter) = names_[std::size_t(row)];
    }
    if (waitFor_ == QuietNetwork) chosen.quietKBps = threshold(Edit1.text(), MaxQuietKBps, current_.quietKBps);
    if (waitFor_ == QuietProcessor) chosen.quietPercent = threshold(Edit1.text(), MaxQuietPercent, current_.quietPercent);
    // No program yet: there is nothing to wait for.
    if (waitFor_ == ProgramEnds && chosen.program.empty()) {
        ListBox1.setFocus();
        return;
    }
    close();
    host_.ChooseCondition(waitFor_, chosen);
}
