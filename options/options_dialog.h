#pragma once
// The Options dialog: General, Tools and About pages.

#include "core/wait.h"
#include "core/window_parts.h"
#include "toolkit/application.h"
#include "version.h"

// The maker's texts and addresses on the About page.
namespace about {
inline constexpr const char* Subtitle = "Shutdown and wake-up timer";
inline constexpr const char* Maker = "by the Morvane team";
inline constexpr const char* WebLinkText = "our site";
inline constexpr const char* WebAddress = "https://morvane.example/";
inline constexpr const char* UpdateText = "for update.";
inline constexpr const char* ContactText = "Contact:";
inline constexpr const char* MailLinkText = "e-mail us";
inline constexpr const char* MailAddress = "mailto:support@morvane.example";
}  // namespace about

// What the Options dialog needs of the main window.
class OptionsHost {
public:
    // Shows the main window at an opacity, while the bar moves.
    virtual void PreviewOpacity(int alpha) = 0;
    // Writes the chosen language into every window and the action's texts.
    virtual void ApplyLanguage() = 0;
    // Applies skin 0 to 5 to the main window.
    virtual void ApplySkin(int skin) = 0;

protected:
    ~OptionsHost() = default;
};

class TForm2 : public tk::Form, public Localized, public WaitHost {
public:
    explicit TForm2(OptionsHost& host);

    tk::GroupBox GroupBox1{this, {.name = "GroupBox1", .at = {8, 0, 313, 201}, .caption = "Options"}};
    tk::PageControl PageControl1{&GroupBox1, {.name = "PageControl1", .at = {8, 16, 297, 177}}};

    tk::TabSheet TabSheet1{&PageControl1, {.name = "TabSheet1", .caption = "General"}};
    tk::GroupBox GroupBox2{&TabSheet1, {.name = "GroupBox2", .at = {8, 8, 273, 129}}};
    tk::GroupBox GroupBox4{&GroupBox2, {.name = "GroupBox4", .at = {6, 12, 137, 57}, .caption = "Opacity"}};
    tk::Label Label3{&GroupBox4, {.name = "Label3", .at = {11, 12}, .caption = "max."}};
    tk::Label Label2{&GroupBox4, {.name = "Label2", .at = {104, 12}, .caption = "min."}};
    tk::TrackBar TrackBar1{&GroupBox4, {.name = "TrackBar1", .at = {1, 24, 133, 28}, .min = 100, .max = 255,
                                        .position = 255, .ticksTop = true}};
    tk::GroupBox GroupBox5{&GroupBox2, {.name = "GroupBox5", .at = {6, 72, 137, 49}, .caption = "Language"}};
    tk::ComboBox ComboBox1{&GroupBox5, {.name = "ComboBox1", .at = {8, 16, 121, 21}, .text = "Default"}};
    tk::GroupBox GroupBox6{&GroupBox2, {.name = "GroupBox6", .at = {146, 72, 121, 49}, .caption = "Color Theme"}};
    tk::ComboBox ComboBox2{&GroupBox6, {.name = "ComboBox2", .at = {8, 16, 105, 21}, .text = "Default"}};
    tk::GroupBox GroupBox8{&GroupBox2, {.name = "GroupBox8", .at = {146, 12, 120, 57}, .caption = "Текст"}};
    tk::Edit Edit1{&GroupBox8, {.name = "Edit1", .at = {8, 24, 105, 21}, .text = "Ничего не делать :-)"}};

    tk::TabSheet TabSheet2{&PageControl1, {.name = "TabSheet2", .caption = "Tools"}};
    tk::GroupBox GroupBox3{&TabSheet2, {.name = "GroupBox3", .at = {8, 8, 273, 129}}};
    tk::CheckBox CheckBox5{&GroupBox3, {.name = "CheckBox5", .at = {8, 8, 257, 17},
                                        .caption = "View all time in minutes."}};
    tk::CheckBox CheckBox1{&GroupBox3, {.name = "CheckBox1", .at = {8, 32, 257, 17},
                                        .caption = "Remove Turn Off from Start menu *"}};
    tk::CheckBox CheckBox2{&GroupBox3, {.name = "CheckBox2", .at = {8, 56, 257, 17},
                                        .caption = "Autorun automatically with Windows start up.*"}};
    tk::CheckBox CheckBox3{&GroupBox3, {.name = "CheckBox3", .at = {8, 80, 257, 17}, .caption = "Hide Morvane*"}};
    tk::CheckBox CheckBox4{&GroupBox3, {.name = "CheckBox4", .at = {8, 104, 257, 17},
                                        .caption = "Restore Morvane at Win+Alt+F12*"}};

    tk::TabSheet TabSheet3{&PageControl1, {.name = "TabSheet3", .caption = "About..."}};
    tk::GroupBox GroupBox7{&TabSheet3, {.name = "GroupBox7", .at = {8, 8, 273, 129}}};
    // The icon at its own size in the corner of its frame, never stretched.
    tk::Image Image1{&GroupBox7, {.name = "Image1", .at = {16, 24, 41, 41}, .transparent = true,
                                  .resource = "ABOUT_ICON"}};
    tk::Label Label4{&GroupBox7, {.name = "Label4", .at = {80, 16}, .caption = "Morvane " MORVANE_VERSION_TEXT " ",
                                  .fontColor = tk::clNavy, .fontHeight = -16}};
    tk::Label Label8{&GroupBox7, {.name = "Label8", .at = {81, 40}, .caption = about::Subtitle}};
    tk::Label Label12{&GroupBox7, {.name = "Label12", .at = {81, 54}, .caption = about::Maker}};
    tk::Label Label9{&GroupBox7, {.name = "Label9", .at = {81, 73}, .caption = "Please visit"}};
    tk::Label Label6{&GroupBox7, {.name = "Label6", .at = {136, 72}, .caption = about::WebLinkText,
                                  .fontColor = tk::clNavy, .underline = true, .cursor = tk::Cursor::HandPoint}};
    tk::Label Label10{&GroupBox7, {.name = "Label10", .at = {211, 73}, .caption = about::UpdateText}};
    tk::Label Label11{&GroupBox7, {.name = "Label11", .at = {81, 88}, .caption = about::ContactText}};
    tk::Label Label7{&GroupBox7, {.name = "Label7", .at = {128, 88}, .caption = about::MailLinkText,
                                  .fontColor = tk::clNavy, .underline = true, .cursor = tk::Cursor::HandPoint}};

    tk::Label Label1{this, {.name = "Label1", .at = {16, 208}, .caption = "* Restart Windows or Morvane needed."}};
    tk::BitBtn BitBtn1{this, {.name = "BitBtn1", .at = {240, 204, 41, 17}, .caption = "ok", .showHint = false}};
    tk::BitBtn BitBtn2{this, {.name = "BitBtn2", .at = {280, 204, 41, 17}, .caption = "cancel", .showHint = false}};

    static constexpr StoredPlace Place{"2", 326, 375};

    void applyLanguage() override;
    // Fills the language box in the current language and selects the
    // stored language.
    void LoadLanguage(const TIniFile& ini);
    // The box names "Default" in the chosen language when no language is chosen.
    void NameDefaultLanguage();
    // Fills the skin box, selects the stored skin and applies it.
    void LoadSkin(const TIniFile& ini);
    // The stored opacity, preferences, text and the registry's boxes.
    void loadSettings(const TIniFile& ini);
    // The restore hotkey was asked for in the file, before hiding at start
    // (which needs it) checked its box.
    bool HotKeyStored() const { return hotKeyStored_; }
    bool AllInMinutes() const override { return CheckBox5.checked(); }
    // The text that the text action shows.
    const std::string& ActionText() const { return Edit1.text(); }
    // Stores a language (1 English, 2 Russian) or a skin (1 to 5) chosen
    // elsewhere, and applies it as OK does.
    void ChooseLanguage(int language);
    void ChooseSkin(int skin);

    void FormActivate();
    void TrackBar1Change();
    void CheckBox3Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void Label6Click();
    void Label7Click();

private:
    OptionsHost& host_;
    bool hotKeyStored_ = false;
};
