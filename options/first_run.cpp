#include "options/first_run.h"

#include "core/settings.h"
#include "options/options_dialog.h"
#include "ui/picture_store.h"

TForm6* Form6 = nullptr;

TForm6::TForm6()
    : Form({.name = "Form6",
            .caption = "Select preferences for Morvane",
            .left = 281,
            .top = 287,
            .width = 311,
            .height = 320,
            .border = tk::BorderStyle::Sizeable}) {
    onActivate = [this] { FormActivate(); };
    BitBtn1.onClick = [this] { BitBtn1Click(); };
    onClose = [this](tk::CloseAction& a) { FormClose(a); };
}

// The previews show the backgrounds of skins 2 to 5 from the picture store.
void TForm6::FormActivate() {
    Image1.setPicture(Form4->Image1.picture());
    Image2.setPicture(Form4->Image2.picture());
    Image3.setPicture(Form4->Image6.picture());
    Image4.setPicture(Form4->Image7.picture());
}

// Stores and applies the choices through the Options dialog's boxes, and
// records that the question was answered.
void TForm6::BitBtn1Click() {
    {
        SettingsScope ini;
        const int language = RadioButton1.checked() ? 2 : RadioButton2.checked() ? 1 : 0;
        if (language != 0) {
            ini->WriteInteger("Options", "Languadge", language);
            Form2->ComboBox1.setItemIndex(language);
            Form2->ApplyLanguage();
        }
        const tk::RadioButton* skins[] = {&RadioButton7, &RadioButton3, &RadioButton4, &RadioButton5, &RadioButton6};
        for (int skin = 1; skin <= 5; ++skin) {
            if (!skins[skin - 1]->checked()) continue;
            ini->WriteInteger("Options", "Skin", skin);
            Form2->ComboBox2.setItemIndex(skin);
            Form2->ApplySkin(Form2->ComboBox2.itemIndex());
            break;
        }
        ini->WriteBool("Options", "OnlyOnePref", true);
    }
    close();
}

void TForm6::FormClose(tk::CloseAction&) { tk::application.mainForm()->setEnabled(true); }
