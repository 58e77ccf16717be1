#include "options/first_run.h"

#include "core/language.h"
#include "core/settings.h"
#include "options/options_dialog.h"
#include "ui/picture_store.h"

namespace {

constexpr BoolSetting OnlyOnePref{"Options", "OnlyOnePref", false};

}  // namespace

TForm6::TForm6(TForm2& options, const TForm4& pictures)
    : Form({.name = "Form6",
            .caption = "Select preferences for Morvane",
            .left = 281,
            .top = 287,
            .width = 311,
            .height = 320,
            .border = tk::BorderStyle::Sizeable}),
      options_(options),
      pictures_(pictures) {
    onActivate = [this] { FormActivate(); };
    BitBtn1.onClick = [this] { BitBtn1Click(); };
}

void TForm6::AskOnce(const TIniFile& ini, tk::Form& owner) {
    if (!ini.Read(OnlyOnePref)) showOver(owner);
}

// The previews show the backgrounds of skins 2 to 5 from the picture store.
void TForm6::FormActivate() {
    Image1.setPicture(pictures_.Image1.picture());
    Image2.setPicture(pictures_.Image2.picture());
    Image3.setPicture(pictures_.Image6.picture());
    Image4.setPicture(pictures_.Image7.picture());
}

// Stores and applies the choices through the Options dialog's boxes, and
// records that the question was answered.
void TForm6::BitBtn1Click() {
    {
        SettingsScope ini;
        // The language frame's buttons, top first, as the table of languages
        // counts them.
        const tk::RadioButton* languageButtons[] = {&RadioButton1, &RadioButton2};
        for (std::size_t language = 0; language < Languages.size(); ++language) {
            const int button = Languages[language].firstRunButton;
            if (button == NoFirstRunButton || !languageButtons[std::size_t(button)]->checked()) continue;
            options_.ChooseLanguage(int(language));
            break;
        }
        const tk::RadioButton* skins[] = {&RadioButton7, &RadioButton3, &RadioButton4, &RadioButton5, &RadioButton6};
        for (int skin = 1; skin <= 5; ++skin) {
            if (!skins[skin - 1]->checked()) continue;
            options_.ChooseSkin(skin);
            break;
        }
        ini->Write(OnlyOnePref, true);
    }
    close();
}
