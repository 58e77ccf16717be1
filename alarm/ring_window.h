#pragma once
// The alarm ring window, shown when the computer wakes.

#include "toolkit/application.h"

class TForm9 : public tk::Form {
public:
    TForm9();

    tk::BitBtn BitBtn1{this, {.name = "BitBtn1", .at = {40, 32, 113, 25}, .caption = "Stop Playing",
                              .showHint = false}};

    void FormActivate();
    void BitBtn1Click();
    void FormClose(tk::CloseAction& action);

private:
    void enableOthers(bool enabled);
    void keepAwake(bool awake);
    bool awake_ = false;
};

extern TForm9* Form9;
