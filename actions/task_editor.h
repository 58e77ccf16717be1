#pragma once
// The task editor: the program and parameters that the task action starts.

#include "core/window_parts.h"
#include "toolkit/application.h"

class TForm3 : public tk::Form, public Localized, public StoredSettings {
public:
    TForm3();

    tk::Label Label1{this, {.name = "Label1", .at = {4, 4}, .caption = "Enter program name:"}};
    tk::Edit Edit1{this, {.name = "Edit1", .at = {4, 20, 189, 21}, .text = "cmd.exe", .tabOrder = 0}};
    tk::BitBtn BitBtn2{this, {.name = "BitBtn2", .at = {197, 20, 23, 21}, .caption = "...", .showHint = false,
                              .tabOrder = 3}};
    tk::Label Label2{this, {.name = "Label2", .at = {4, 44}, .caption = "Enter program params"}};
    tk::Edit Edit2{this, {.name = "Edit2", .at = {4, 60, 217, 21}, .tabOrder = 1}};
    tk::BitBtn BitBtn1{this, {.name = "BitBtn1", .at = {183, 1, 38, 16}, .caption = "ok", .showHint = false,
                              .tabOrder = 2}};
    tk::OpenDialog OpenDialog1;

    static constexpr StoredPlace Place{"3", 320, 329};

    void applyLanguage() override;
    void loadSettings(const TIniFile& ini) override;
    void saveSettings(const TIniFile& ini) const override;
    // What the task action starts: the program and its parameters, as the
    // fields hold them.
    const std::string& TaskProgram() const { return Edit1.text(); }
    const std::string& TaskParameters() const { return Edit2.text(); }

    void BitBtn1Click();
    void BitBtn2Click();
};
