#pragma once
// The wake-on-LAN dialog: the MAC address to wake and the host to send to.

#include "core/window_parts.h"
#include "toolkit/application.h"

class TForm7 : public tk::Form, public Localized, public StoredSettings {
public:
    TForm7();

    tk::Label Label1{this, {.name = "Label1", .at = {8, 8}, .caption = "MAC:"}};
    tk::Edit Edit1{this, {.name = "Edit1", .at = {8, 24, 121, 21}, .text = "00:00:00:00:00:00", .tabOrder = 0}};
    tk::Label Label2{this, {.name = "Label2", .at = {8, 48}, .caption = "IP:"}};
    tk::Edit Edit2{this, {.name = "Edit2", .at = {8, 64, 121, 21}, .text = "255.255.255.255", .tabOrder = 4}};
    tk::BitBtn BitBtn1{this, {.name = "BitBtn1", .at = {8, 93, 121, 20}, .caption = "information",
                              .showHint = false, .tabOrder = 1}};
    tk::BitBtn BitBtn2{this, {.name = "BitBtn2", .at = {8, 117, 121, 20}, .caption = "Get MAC on this PC",
                              .showHint = false, .tabOrder = 2}};
    tk::BitBtn BitBtn3{this, {.name = "BitBtn3", .at = {7, 141, 121, 20}, .caption = "OK", .showHint = false,
                              .tabOrder = 3}};

    void applyLanguage() override;
    void loadSettings(const TIniFile& ini) override;
    void saveSettings(const TIniFile& ini) const override;
    // The computer to wake and the host the packet goes to, as the fields
    // hold them.
    const std::string& MacText() const { return Edit1.text(); }
    const std::string& Host() const { return Edit2.text(); }

    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
};
