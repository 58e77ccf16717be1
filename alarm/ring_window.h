/*
 * Blocks the program's other windows while the alarm rings; closing it enables them again and
 * drops its hold on keeping the computer awake.
 */
#pragma once
// The alarm ring window, shown when the computer wakes.

#include "core/window_parts.h"
#include "toolkit/application.h"

class TForm8;

class TForm9 : public tk::Form, public Localized {
public:
    explicit TForm9(TForm8& alarm);

    tk::BitBtn BitBtn1{this, {.name = "BitBtn1", .at = {40, 32, 113, 25}, .caption = "Stop Playing",
                              .showHint = false}};

    void FormActivate();
    void BitBtn1Click();
    void FormClose(tk::CloseAction& action);
    void applyLanguage() override;

private:
    void enableOthers(bool enabled);
    void keepAwake(bool awake);
    // Must outlive this window, which keeps only a reference.
    TForm8& alarm_;
};
