#pragma once
// The window that chooses what a wait waits for besides a time: the program
// whose end it waits for, or how quiet the network or the processor must be.
// One window for the three; its controls follow the kind.

#include <cstdint>

#include "core/wait.h"
#include "core/window_parts.h"
#include "toolkit/application.h"

// What the window's OK asks of the main window.
class WaitChoiceHost {
public:
    // The user chose to wait for `waitFor`, with `choices`.
    virtual void ChooseCondition(std::uint8_t waitFor, const WaitChoices& choices) = 0;

protected:
    ~WaitChoiceHost() = default;
};

class TWaitChoiceForm : public tk::Form, public Localized {
public:
    explicit TWaitChoiceForm(WaitChoiceHost& host);

    tk::Label Label1{this, {.name = "Label1", .at = {8, 8}, .caption = "Program:"}};
    tk::ListBox ListBox1{this, {.name = "ListBox1", .at = {8, 24, 304, 173}, .itemHeight = 13}};
    tk::BitBtn BitBtn3{this, {.name = "BitBtn3", .at = {8, 203, 67, 21}, .caption = "refresh", .showHint = false}};
    tk::Label Label2{this, {.name = "Label2", .at = {8, 236}, .caption = "Quiet below, KB/s:"}};
    tk::Edit Edit1{this, {.name = "Edit1", .at = {232, 232, 80, 21}}};
    tk::BitBtn BitBtn1{this, {.name = "BitBtn1", .at = {170, 264, 67, 21}, .caption = "OK", .showHint = false}};
    tk::BitBtn BitBtn2{this, {.name = "BitBtn2", .at = {245, 264, 67, 21}, .caption = "cancel", .showHint = false}};
    // The adapters' rates, each second while the window shows them.
    tk::Timer Timer1{this, {.name = "Timer1", .interval = 1000, .enabled = false}};

    void applyLanguage() override;
    // Opens over `over` for the kind `waitFor` (a program's end, a quiet
    // network, a quiet processor), showing `current`.
    void Choose(std::uint8_t waitFor, const WaitChoices& current, tk::Form& over);

    void BitBtn3Click() { FillList(); }
    void BitBtn1Click();
    void BitBtn2Click() { close(); }
    void Timer1Timer() { FillList(); }
    void FormClose(tk::CloseAction& action);

private:
    void FillList();
    std::vector<std::string> ProgramRows();
    std::vector<std::string> AdapterRows();

    WaitChoiceHost& host_;
    std::uint8_t waitFor_ = 0;
    WaitChoices current_;
    // The list's rows: the name each one chooses.
    std::vector<std::string> names_;
    // The adapters' counters at the latest listing, for their rates.
    std::vector<std::pair<std::string, std::uint64_t>> octets_;
    std::uint64_t octetsAt_ = 0;
};
