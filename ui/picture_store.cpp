#include "ui/picture_store.h"

#include <string>

#include "resources/resource_ids.h"

TForm4::TForm4()
    : Form({.name = "Form4", .caption = "Form4", .left = 200, .top = 120, .width = 459, .height = 368,
            .icons = {.systemMenu = true, .minimize = true, .maximize = true}}) {
    // Each is decoded when a skin first takes it. A picture that cannot be
    // decoded stays empty; the program goes on.
    auto load = [](tk::Image& image, std::string_view name) { image.setPictureResource(std::string(name)); };
    load(Image1, res::kSkinSun);
    load(Image2, res::kSkinDice);
    load(Image3, res::kClockWhite);
    load(Image4, res::kClockBlue);
    load(Image5, res::kClockOrange);
    load(Image6, res::kSkinButterfly);
    load(Image7, res::kSkinSwirl);
}
