#pragma once
// The warning before an action that ends the session or programs: what comes
// and when, with a last chance to stop it or put it off.

#include <optional>
#include <string>

#include "core/scheduler.h"
#include "core/window_parts.h"
#include "toolkit/application.h"

// What the warning's buttons ask of the main window.
class WarningHost {
public:
    // Stops the wait, as the user's stop does; nothing is performed.
    virtual void CancelWait() = 0;
    // Moves the due moment five minutes later.
    virtual void PostponeWait() = 0;
    // Performs the action at once.
    virtual void PerformNow() = 0;

protected:
    ~WarningHost() = default;
};

class TWarningForm : public tk::Form, public Localized {
public:
    explicit TWarningForm(WarningHost& host);

    tk::Label Label1{this, {.name = "Label1", .at = {12, 12}}};
    tk::BitBtn BitBtn1{this, {.name = "BitBtn1", .at = {12, 40, 80, 23}, .caption = "Cancel", .showHint = false,
                              .tabOrder = 0}};
    tk::BitBtn BitBtn2{this, {.name = "BitBtn2", .at = {98, 40, 80, 23}, .caption = "+5 min", .showHint = false,
                              .tabOrder = 1}};
    tk::BitBtn BitBtn3{this, {.name = "BitBtn3", .at = {184, 40, 80, 23}, .caption = "Now", .showHint = false,
                              .tabOrder = 2}};

    void applyLanguage() override;
    // Shows "<action> in <seconds> s" for the due moment `moment` at the
    // centre of the monitor that holds `over`, unless the user closed the
    // warning for that moment; shown, it stays above every other window.
    // True when it appeared now.
    bool Warn(const std::string& action, int seconds, unsigned moment, tk::Form& over);
    // Tells that the action's moment `at` passed while the computer slept,
    // whether or not the user closed a warning before; the window is as wide
    // as the line needs, and stays until answered.
    void Missed(const std::string& action, const TimeOfDay& at, tk::Form& over);
    // Nothing calls for the warning now: it goes.
    void Withdraw();

    void BitBtn1Click() { host_.CancelWait(); }
    void BitBtn2Click() { host_.PostponeWait(); }
    void BitBtn3Click() { host_.PerformNow(); }
    // The close box only hides the warning; the action still comes.
    void FormClose(tk::CloseAction& action);

private:
    static constexpr int minWidth = 276;  // the three buttons' width and margins
    // Shown, or kept on top when it is.
    void showLine(const std::string& line, tk::Form& over);

    WarningHost& host_;
    unsigned moment_ = 0;                 // the one warned of last
    std::optional<unsigned> dismissedFor_;  // the user closed the warning for it
    std::optional<unsigned> flashedFor_;
};
