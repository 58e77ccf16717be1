/*
 * Declares the window with the process list, its refresh button and the label that shows the pick.
 * ListBox1Click copies a name from the list to the label, and ChosenProgram reads it from there.
 * The settings methods load and store that same caption, so no separate field has to be kept in
 * step.
 */
#pragma once
// The process chooser: picks the executable whose processes the kill action
// ends.

#include "core/window_parts.h"
#include "toolkit/application.h"

class TForm5 : public tk::Form, public Localized, public StoredSettings {
public:
    TForm5();

    tk::GroupBox GroupBox1{this, {.name = "GroupBox1", .at = {8, 0, 337, 393}, .caption = "KP"}};
    tk::ListBox ListBox1{&GroupBox1, {.name = "ListBox1", .at = {8, 16, 321, 321}, .itemHeight = 13}};
    tk::Label Label1{&GroupBox1, {.name = "Label1", .at = {16, 344}, .caption = "Choosed:"}};
    tk::Label Label2{&GroupBox1, {.name = "Label2", .at = {80, 344, 249, 13}, .caption = "-"}};
    tk::BitBtn BitBtn2{&GroupBox1, {.name = "BitBtn2", .at = {8, 364, 67, 21}, .caption = "refresh",
                                    .showHint = false}};
    tk::BitBtn BitBtn1{&GroupBox1, {.name = "BitBtn1", .at = {261, 364, 67, 21}, .caption = "ок",
                                    .showHint = false}};

    // Repeats the constructor's top, 205, and left, 295, in that order.
    static constexpr StoredPlace Place{"5", 205, 295};

    void applyLanguage() override;
    void loadSettings(const TIniFile& ini) override;
    void saveSettings(const TIniFile& ini) const override;
    // The program whose processes the kill action ends.
    const std::string& ChosenProgram() const { return Label2.caption(); }

    void FormShow();
    void BitBtn2Click() { FormShow(); }
    void ListBox1Click();
    void BitBtn1Click();
};
