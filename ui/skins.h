#pragma once
// The main window's skins 2 to 5: background picture, text colours and the
// clock symbol, taken from the picture store. Skins 0 and 1 are the plain
// black look.

#include <array>

#include "ui/picture_store.h"

struct PictureSkin {
    tk::Image TForm4::*background;
    tk::Color label1, label2, headings;
    tk::Image TForm4::*symbol;
    tk::Color buttons, boxes;
};

inline constexpr int FirstPictureSkin = 2;
extern const std::array<PictureSkin, 4> PictureSkins;
