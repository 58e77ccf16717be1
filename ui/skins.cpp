// The main window's six skins: background picture, text colours and the
// clock symbol, taken from the picture store.
#include "app/unit1.h"
#include "ui/unit4.h"

namespace {

constexpr tk::Color violet = tk::rgb(51, 0, 102);
constexpr tk::Color orange = tk::rgb(255, 91, 13);
constexpr tk::Color paleGreen = tk::rgb(240, 255, 240);
constexpr tk::Color darkGreen = tk::rgb(0, 47, 23);
constexpr tk::Color red = tk::rgb(255, 0, 0);
constexpr tk::Color maroon = tk::rgb(128, 0, 0);

struct PictureSkin {
    tk::Image TForm4::*background;
    tk::Color label1, label2, headings;
    tk::Image TForm4::*symbol;
    tk::Color buttons, boxes;
};

// Skins 2 to 5.
const PictureSkin pictureSkins[] = {
    {&TForm4::Image1, violet, violet, violet, &TForm4::Image4, orange, tk::clBlack},
    {&TForm4::Image2, paleGreen, paleGreen, paleGreen, &TForm4::Image5, tk::clBlack, tk::clBlack},
    {&TForm4::Image6, darkGreen, darkGreen, red, &TForm4::Image5, tk::clBlack, tk::clBlack},
    {&TForm4::Image7, red, tk::clBlack, tk::clBlack, &TForm4::Image5, maroon, maroon},
};

}  // namespace

void TForm1::ChangeSkin(int skin) {
    auto buttonsAndBoxes = [this](tk::Color buttons, tk::Color boxes) {
        for (tk::BitBtn* b : {&BitBtn2, &BitBtn3, &BitBtn4, &BitBtn5, &BitBtn6, &BitBtn7, &BitBtn8}) {
            b->setFontColor(buttons);
        }
        for (tk::ComboBox* c : {&ComboBox1, &ComboBox2, &ComboBox3}) c->setFontColor(boxes);
    };
    auto repaintSkin = [this] {
        GroupBox1.repaint();
        repaint();
        for (tk::BitBtn* b : {&BitBtn1, &BitBtn2, &BitBtn3, &BitBtn4, &BitBtn5, &BitBtn6}) b->repaint();
        Label1.repaint();
        Label1.update();
        Label1.refresh();
        Image1.repaint();
    };

    if (skin == 0 || skin == 1) {
        setColor(tk::clBlack);
        for (tk::Label* l : {&Label1, &Label2, &Label3, &Label4, &Label5}) l->setFontColor(tk::clCream);
        Image1.setTransparent(false);
        Image2.hide();
        Image1.setPicture(Form4->Image3.picture());
        buttonsAndBoxes(tk::clBlack, tk::clBlack);
        setBorderStyle(tk::BorderStyle::ToolWindow);
        repaintSkin();
        return;
    }
    if (skin < 2 || skin > 5) return;
    const PictureSkin& s = pictureSkins[skin - 2];
    Image2.setPicture((Form4->*s.background).picture());
    Image2.setStretch(true);
    Label1.setFontColor(s.label1);
    Label2.setFontColor(s.label2);
    for (tk::Label* l : {&Label3, &Label4, &Label5}) l->setFontColor(s.headings);
    Image1.setTransparent(true);
    Image2.show();
    Image1.setPicture((Form4->*s.symbol).picture());
    buttonsAndBoxes(s.buttons, s.boxes);
    repaintSkin();
}
