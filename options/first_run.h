/*
 * Lays out two groups of radio buttons, one for language and one for skin, and a button that
 * confirms both. The form keeps no answer of its own: the choices live in the buttons until
 * BitBtn1Click reads them. Both groups start with a button checked, so confirming at once chooses
 * Russian and skin 1.
 */
#pragma once
// The first-run preferences: language and skin, asked once.

#include "core/settings.h"
#include "toolkit/application.h"

class TForm2;
class TForm4;

class TForm6 : public tk::Form {
public:
    // The choices go to the Options dialog; the previews come from the
    // picture store.
    TForm6(TForm2& options, const TForm4& pictures);

    // Parents are declared before their children because members are constructed in declaration
    // order and each child is given its parent's address.
    tk::GroupBox GroupBox1{this, {.name = "GroupBox1", .at = {8, 8, 289, 73}, .caption = "Choose language"}};
    tk::RadioButton RadioButton1{&GroupBox1, {.name = "RadioButton1", .at = {16, 24, 113, 17}, .caption = "Russian",
                                              .checked = true}};
    tk::RadioButton RadioButton2{&GroupBox1, {.name = "RadioButton2", .at = {16, 48, 113, 17}, .caption = "English"}};
    tk::GroupBox GroupBox2{this, {.name = "GroupBox2", .at = {8, 88, 289, 169}, .caption = "Choose skin"}};
    tk::RadioButton RadioButton7{&GroupBox2, {.name = "RadioButton7", .at = {8, 16, 113, 17}, .caption = "Standart",
                                              .checked = true}};
    // This button and the three after it have no caption; the image to the right of each serves as
    // its label.
    tk::RadioButton RadioButton3{&GroupBox2, {.name = "RadioButton3", .at = {8, 64, 17, 17}}};
    tk::Image Image1{&GroupBox2, {.name = "Image1", .at = {40, 40, 89, 57}, .stretch = true}};
    tk::RadioButton RadioButton4{&GroupBox2, {.name = "RadioButton4", .at = {144, 64, 17, 17}}};
    tk::Image Image2{&GroupBox2, {.name = "Image2", .at = {176, 40, 89, 57}, .stretch = true}};
    tk::RadioButton RadioButton5{&GroupBox2, {.name = "RadioButton5", .at = {8, 128, 17, 17}}};
    tk::Image Image3{&GroupBox2, {.name = "Image3", .at = {40, 104, 89, 57}, .stretch = true}};
    tk::RadioButton RadioButton6{&GroupBox2, {.name = "RadioButton6", .at = {144, 128, 17, 17}}};
    tk::Image Image4{&GroupBox2, {.name = "Image4", .at = {176, 104, 89, 57}, .stretch = true}};
    tk::BitBtn BitBtn1{this, {.name = "BitBtn1", .at = {240, 263, 51, 18}, .caption = "ok", .showHint = false}};

    // Asks, over the owner, unless the file says the question was answered.
    void AskOnce(const TIniFile& ini, tk::Form& owner);

    void FormActivate();
    void BitBtn1Click();

private:
    // Held by reference, so both forms must outlive this one.
    TForm2& options_;
    const TForm4& pictures_;
};
