#pragma once
// Makes the program's nine windows for one test, on the fake system services,
// and frees them afterwards. Simulated time moves the fake clocks and the
// window timers together.

#include <gtest/gtest.h>

#include <chrono>

#include "actions/unit3.h"
#include "actions/unit5.h"
#include "alarm/unit8.h"
#include "alarm/unit9.h"
#include "actions/executor.h"
#include "app/unit1.h"
#include "fakes/fake_platform.h"
#include "options/unit2.h"
#include "options/unit6.h"
#include "toolkit/headless/headless.h"
#include "toolkit/input.h"
#include "ui/language.h"
#include "ui/unit4.h"
#include "wol/unit7.h"

class WindowSet : public ::testing::Test {
protected:
    void SetUp() override {
        tk::headless::reset();
        os.install();
        tk::headless::onTimeAdvance([this](std::uint64_t ms) { os.clock.advance(std::chrono::milliseconds(ms)); });
        newProcess();
    }

    // The program's state as a new process has it, with its nine windows.
    void newProcess() {
        Lang = LanguageTable{};
        FirstActivationDone = false;
        ModeWork = 1;
        SelectedMode = 1;
        Opacity = 255;
        SecondsLeft = 0;
        LanguageChoice = 0;
        AtFirstForAlarmClock = false;
        SetSuspendStateEntry = 0;
        tk::application.initialize();
        CreateWindowSet();
    }

    // Ends the program and starts it again on the same settings and registry.
    void restart(bool firstRun = false) {
        tk::application.destroyForms();
        newProcess();
        start(firstRun);
    }
    void TearDown() override { tk::application.destroyForms(); }

    // Starts the message loop as the program does: the main window shows and
    // gets its first activation. Unless asked for a first run, the settings
    // file says the first-run preferences were chosen.
    void start(bool firstRun = false) {
        if (!firstRun) os.profile.set(IniFileName, "Options", "OnlyOnePref", "1");
        tk::application.run();
    }

    fake::FakePlatform os;
};
