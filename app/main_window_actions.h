#pragma once
// The table of actions: for each code, its item in the status menu, its
// label, its extra button and how the main window performs it.

#include <array>
#include <optional>

#include "app/main_window.h"
#include "core/actions.h"
#include "core/texts.h"

// The button beside the action label that opens the action's dialog.
enum class ExtraButton {
    NoButton,
    TaskButton,    // BitBtn7, the task editor
    DialogButton,  // BitBtn8, with the row's caption and hint
};

struct ActionRow {
    ActionCode code;
    tk::MenuItem TForm1::*menuItem;  // chooses the action in the status menu
    Text menuText;                   // the item's text
    Text labelText;                  // the action label's text
    ExtraButton extra;
    std::optional<Text> extraCaption, extraHint;  // BitBtn8's texts, for a DialogButton
    void (TForm1::*openDialog)();         // what BitBtn8 opens
    void (*perform)(TForm1&);
    // The session may end without the program's close, which would store
    // the windows' positions: they are stored first.
    bool storesPositionsFirst;
};

extern const std::array<ActionRow, LastActionCode> Actions;

// The row of a code; null for a code no action has (a hand-edited setting).
const ActionRow* FindAction(std::uint16_t code);
