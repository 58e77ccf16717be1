#include "ui/picture_store.h"

#include "resources/resource_ids.h"

TForm4::TForm4()
    : Form({.name = "Form4", .caption = "Form4", .left = 200, .top = 120, .width = 459, .height = 368,
            .icons = {.systemMenu = true, .minimize = true, .maximize = true}}) {
    // Each is decoded when a skin first takes it. A picture that cannot be
    // decoded stays empty; the program goes on.
    Image1.setPictureResource(res::kSkinSun);
    Image2.setPictureResource(res::kSkinDice);
    Image3.setPictureResource(res::kClockWhite);
    Image4.setPictureResource(res::kClockBlue);
    Image5.setPictureResource(res::kClockOrange);
    Image6.setPictureResource(res::kSkinButterfly);
    Image7.setPictureResource(res::kSkinSwirl);
}
