/*
 * Describes the picture skins through pointers to TForm4 members, so the table needs no form to
 * exist until an entry is applied to one.
 */
#include "ui/skins.h"

namespace {

constexpr tk::Color violet = tk::rgb(51, 0, 102);
constexpr tk::Color orange = tk::rgb(255, 91, 13);
constexpr tk::Color paleGreen = tk::rgb(240, 255, 240);
constexpr tk::Color darkGreen = tk::rgb(0, 47, 23);
constexpr tk::Color red = tk::rgb(255, 0, 0);
constexpr tk::Color maroon = tk::rgb(128, 0, 0);

}  // namespace

// Skin n is entry n - FirstPictureSkin, so skin 5 is entry 3.
const std::array<PictureSkin, 4> PictureSkins = {{
    {&TForm4::Image1, violet, violet, violet, &TForm4::Image4, orange, tk::clBlack},
    {&TForm4::Image2, paleGreen, paleGreen, paleGreen, &TForm4::Image5, tk::clBlack, tk::clBlack},
    {&TForm4::Image6, darkGreen, darkGreen, red, &TForm4::Image5, tk::clBlack, tk::clBlack},
    {&TForm4::Image7, red, tk::clBlack, tk::clBlack, &TForm4::Image5, maroon, maroon},
}};
