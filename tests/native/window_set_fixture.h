#pragma once
// Makes the program's nine windows for one test and frees them afterwards.

#include <gtest/gtest.h>

#include "actions/unit3.h"
#include "actions/unit5.h"
#include "alarm/unit8.h"
#include "alarm/unit9.h"
#include "app/unit1.h"
#include "options/unit2.h"
#include "options/unit6.h"
#include "toolkit/headless/headless.h"
#include "toolkit/input.h"
#include "ui/unit4.h"
#include "wol/unit7.h"

class WindowSet : public ::testing::Test {
protected:
    void SetUp() override {
        tk::headless::reset();
        FirstActivationDone = false;
        ModeWork = 1;
        SelectedMode = 1;
        Opacity = 255;
        tk::application.initialize();
        CreateWindowSet();
    }
    void TearDown() override { tk::application.destroyForms(); }

    // Starts the message loop as the program does: the main window shows and
    // gets its first activation.
    void start() { tk::application.run(); }

    std::vector<tk::Form*> secondaryWindows() const {
        return {Form2, Form3, Form5, Form6, Form7, Form8};
    }
};
