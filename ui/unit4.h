#pragma once
// The picture store: a window that is never shown; it holds the skins'
// pictures, which other windows copy.

#include "toolkit/application.h"

class TForm4 : public tk::Form {
public:
    TForm4();

    tk::Image Image1{this, {.name = "Image1", .at = {8, 8, 98, 98}}};
    tk::Image Image2{this, {.name = "Image2", .at = {112, 8, 80, 80}}};
    tk::Image Image3{this, {.name = "Image3", .at = {200, 8, 16, 14}}};
    tk::Image Image4{this, {.name = "Image4", .at = {224, 8, 16, 14}}};
    tk::Image Image5{this, {.name = "Image5", .at = {248, 8, 16, 14}}};
    tk::Image Image6{this, {.name = "Image6", .at = {8, 112, 98, 98}}};
    tk::Image Image7{this, {.name = "Image7", .at = {112, 112, 98, 98}}};
};

extern TForm4* Form4;
