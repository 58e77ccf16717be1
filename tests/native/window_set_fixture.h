#pragma once
// Makes the program's nine windows for one test, on the fake system services,
// and frees them afterwards. Simulated time moves the fake clocks and the
// window timers together.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "actions/task_editor.h"
#include "actions/process_chooser.h"
#include "alarm/alarm_dialog.h"
#include "alarm/ring_window.h"
#include "actions/executor.h"
#include "app/main_window.h"
#include "fakes/fake_platform.h"
#include "options/options_dialog.h"
#include "options/first_run.h"
#include "toolkit/headless/headless.h"
#include "toolkit/input.h"
#include "core/language.h"
#include "ui/picture_store.h"
#include "wol/wol_dialog.h"

class WindowSet : public ::testing::Test {
protected:
    void SetUp() override {
        tk::headless::reset();
        os.install();
        tk::headless::onTimeAdvance([this](std::uint64_t ms) { os.clock.advance(std::chrono::milliseconds(ms)); });
        os.clock.onWait = [](std::uint64_t ms) { tk::headless::block(ms); };
        newProcess();
    }

    // The program's state as a new process has it, with its nine windows.
    void newProcess() {
        Program = {};
        tk::application.initialize();
        const ProgramWindows& w = windows.emplace(CreateWindowSet());
        Form1 = &w.Form1;
        Form2 = &w.Form2;
        Form3 = &w.Form3;
        Form4 = &w.Form4;
        Form5 = &w.Form5;
        Form6 = &w.Form6;
        Form7 = &w.Form7;
        Form8 = &w.Form8;
        Form9 = &w.Form9;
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

    // The requests to stay awake, to end the session and to sleep, in the
    // order made; the last two by name only.
    std::vector<std::string> powerRequests() const {
        std::vector<std::string> requests;
        for (const std::string& call : os.calls("power.")) {
            if (call.starts_with("power.setThreadExecutionState")) {
                requests.push_back(call);
            } else if (call.starts_with("power.exitWindowsEx") || call.starts_with("power.setSuspendState")) {
                requests.push_back(call.substr(0, call.find('(')));
            }
        }
        return requests;
    }
    static std::string executionState(std::uint32_t flags) {
        return "power.setThreadExecutionState(" + std::to_string(flags) + ")";
    }

    fake::FakePlatform os;
    std::optional<ProgramWindows> windows;
    TForm1* Form1 = nullptr;
    TForm2* Form2 = nullptr;
    TForm3* Form3 = nullptr;
    TForm4* Form4 = nullptr;
    TForm5* Form5 = nullptr;
    TForm6* Form6 = nullptr;
    TForm7* Form7 = nullptr;
    TForm8* Form8 = nullptr;
    TForm9* Form9 = nullptr;
};
