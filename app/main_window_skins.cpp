// Applying a skin to the main window.
#include "app/main_window.h"
#include "ui/skins.h"

// Skins 0 and 1 share the plain black look; higher numbers index PictureSkins from
// FirstPictureSkin on. A number outside both ranges returns before anything is changed.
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
        Image1.setPicture(dialogs().Form4.Image3.picture());
        buttonsAndBoxes(tk::clBlack, tk::clBlack);
        setBorderStyle(tk::BorderStyle::ToolWindow);
        repaintSkin();
        return;
    }
    // Guards the index below: FirstPictureSkin itself takes element 0, and FirstPictureSkin plus
    // the table's size is the first number refused. The size is cast to int so that a negative
    // skin compares as negative.
    if (skin < FirstPictureSkin || skin >= FirstPictureSkin + int(PictureSkins.size())) return;
    const PictureSkin& s = PictureSkins[std::size_t(skin - FirstPictureSkin)];
    // The table holds member pointers into Form4, so the pictures themselves are read from that
    // form at each change.
    Image2.setPicture((dialogs().Form4.*s.background).picture());
    Image2.setStretch(true);
    Label1.setFontColor(s.label1);
    Label2.setFontColor(s.label2);
    for (tk::Label* l : {&Label3, &Label4, &Label5}) l->setFontColor(s.headings);
    Image1.setTransparent(true);
    Image2.show();
    Image1.setPicture((dialogs().Form4.*s.symbol).picture());
    buttonsAndBoxes(s.buttons, s.boxes);
    repaintSkin();
}
