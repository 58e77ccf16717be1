#pragma once
// The alarm ring window, shown when the computer wakes.

#include "toolkit/application.h"

class TForm9 : public tk::Form {
public:
    TForm9();

    tk::BitBtn BitBtn1{this, {.name = "BitBtn1", .at = {40, 32, 113, 25}, .caption = "Stop Playing",
                              .showHint = false}};
};

extern TForm9* Form9;
