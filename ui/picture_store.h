#pragma once
// The picture store: a window that is never shown; it holds the skins'
// pictures, which other windows copy.

#include "toolkit/application.h"

class TForm4 : public tk::Form {
public:
    TForm4();

    tk::Image Image1{this, {.name = "Image1", .at = {8, 8, 98, 98}}};      // sun, skin 2
    tk::Image Image2{this, {.name = "Image2", .at = {112, 8, 80, 80}}};    // dice, skin 3
    tk::Image Image3{this, {.name = "Image3", .at = {200, 8, 16, 14}}};    // white clock symbol
    tk::Image Image4{this, {.name = "Image4", .at = {224, 8, 16, 14}}};    // blue clock symbol
    tk::Image Image5{this, {.name = "Image5", .at = {248, 8, 16, 14}}};    // orange clock symbol
    tk::Image Image6{this, {.name = "Image6", .at = {8, 112, 98, 98}}};    // butterfly, skin 4
    tk::Image Image7{this, {.name = "Image7", .at = {112, 112, 98, 98}}};  // swirl, skin 5
};
