#include "actions/wait_choice_window.h"

#include <algorithm>

#include "core/program_state.h"
#include "core/wait_for.h"
#include "core/wait_quiet.h"

namespace {

constexpr std::uint8_t ProgramEnds = std::uint8_t(WaitFor::ProgramEnds), QuietNetwork = std::uint8_t(WaitFor::QuietNetwork),
                        QuietProcessor = std::uint8_t(WaitFor::QuietProcessor);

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
    Timer1.onTimer = [this] { Timer1Timer(); };
    onClose = [this](tk::CloseAction& a) { FormClose(a); };
    setKeyButtons(&BitBtn1, &BitBtn2);
}

void TWaitChoiceForm::FormClose(tk::CloseAction&) { Timer1.setEnabled(false); }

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
    ListBox1.setItemIndex(-1);
    names_.clear();
    octets_.clear();
    showOver(over);
    FillList();
}

// The running programs by their executables' names, each once, with the
// title of a window of theirs that shows, where they have one.
std::vector<std::string> TWaitChoiceForm::ProgramRows() {
    std::vector<std::string> rows;
    auto& os = platform::os();
    const auto entries = os.processes.snapshot();
    if (!entries) return rows;
    const std::vector<platform::TopWindow> windows = os.desktop.topLevelWindows();
    for (const platform::ProcessEntry& e : *entries) {
        const auto known = std::ranges::find(names_, e.exeFile);
        const std::size_t at = std::size_t(known - names_.begin());
        if (known == names_.end()) {
            names_.push_back(e.exeFile);
            rows.push_back(e.exeFile);
        }
        const auto titled = std::ranges::find_if(
            windows, [&](const platform::TopWindow& w) { return w.process == e.pid && w.visible && !w.title.empty(); });
        if (titled != windows.end() && rows[at] == e.exeFile) rows[at] += " — " + titled->title;
    }
    return rows;
}

// Every adapter but the loopback first, then each by its alias with its
// rate since the latest listing.
std::vector<std::string> TWaitChoiceForm::AdapterRows() {
    names_.push_back("");
    std::vector<std::string> rows{Program.Lang[Text::EveryAdapter]};
    auto& os = platform::os();
    const auto adapters = os.activity.networkAdapters();
    const std::uint64_t at = os.clock.unbiasedInterruptTime();
    std::vector<std::pair<std::string, std::uint64_t>> octets;
    if (adapters) {
        for (const platform::NetworkAdapter& a : *adapters) {
            const std::uint64_t sum = a.inOctets + a.outOctets;
            octets.emplace_back(a.alias, sum);
            std::string row = a.alias;
            const auto before = std::ranges::find(octets_, a.alias, &std::pair<std::string, std::uint64_t>::first);
            if (before != octets_.end() && at > octetsAt_ && sum >= before->second) {
                row += " — " + RateText(BytesPerSecond(sum - before->second, at - octetsAt_));
            }
            names_.push_back(a.alias);
            rows.push_back(std::move(row));
        }
    }
    octets_ = std::move(octets);
    octetsAt_ = at;
    return rows;
}

// Built afresh at each refresh; the row chosen stays chosen.
void TWaitChoiceForm::FillList() {
    const int row = ListBox1.itemIndex();
    const std::string chosen =
        row >= 0 && std::size_t(row) < names_.size() ? names_[std::size_t(row)]
                                                      : (waitFor_ == ProgramEnds ? current_.program : current_.adapter);
    names_.clear();
    ListBox1.setItems(waitFor_ == QuietNetwork ? AdapterRows() : waitFor_ == ProgramEnds ? ProgramRows()
                                                                                         : std::vector<std::string>{});
    const auto at = std::ranges::find_if(names_, [&](const std::string& n) {
        return waitFor_ == QuietNetwork ? SameName(n, chosen) : n == chosen;
    });
    ListBox1.setItemIndex(at == names_.end() ? -1 : int(at - names_.begin()));
    Timer1.setEnabled(waitFor_ == QuietNetwork && visible());
}

// A list with nothing chosen keeps the choice before.
void TWaitChoiceForm::BitBtn1Click() {
    WaitChoices chosen = current_;
    const int row = ListBox1.itemIndex();
    if (row >= 0 && std::size_t(row) < names_.size()) {
        (waitFor_ == ProgramEnds ? chosen.program : chosen.adapter) = names_[std::size_t(row)];
    }
    if (waitFor_ == QuietNetwork) chosen.quietKBps = threshold(Edit1.text(), MostQuietKBps, current_.quietKBps);
    if (waitFor_ == QuietProcessor) chosen.quietPercent = threshold(Edit1.text(), MostQuietPercent, current_.quietPercent);
    // No program yet: there is nothing to wait for.
    if (waitFor_ == ProgramEnds && chosen.program.empty()) {
        ListBox1.setFocus();
        return;
    }
    close();
    host_.ChooseCondition(waitFor_, chosen);
}
