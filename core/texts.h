#pragma once
// The texts of the language tables by name: each name stands for its slot,
// the same in both tables. The names say what a text is for; the comments
// quote the English text where the name does not.

enum class Text {
    // Main window.
    Cancel = 0,  // the cancel buttons; the mode button while waiting
    ModeButton = 1,
    Waiting = 2,  // the status line and its hint when nothing is waited for
    MinutesUnit = 3,  // "min."
    SecondsUnit = 4,  // "sec."
    TimeLeft = 5,  // "Lost": the application title while waiting
    HoursUnit = 6,  // "hour(s)"
    DaysUnit = 7,  // "day(s)"
    StartButton = 8,
    StartHint = 9,  // "applay changes"
    ModeHint = 10,
    StatusButton = 11,  // "stat."
    StatusHint = 12,
    MinimizeHint = 13,
    HelpHint = 14,  // "help & about"
    CloseHint = 15,
    HoursHeading = 16,  // "hh"
    MinutesHeading = 17,
    SecondsHeading = 18,
    TimeFrame = 19,  // "Set time"
    // The status menu's items.
    TurnOffForcedItem = 20,
    TurnOffItem = 21,
    RestartItem = 22,
    LogOffItem = 23,
    HibernateItem = 24,
    SuspendItem = 25,
    TaskItem = 26,
    TextItem = 27,  // "Text": shows the Options dialog's text
    OptionsItem = 28,
    DaysShort = 29,  // "d.": days in the remaining time
    // The action label, by action.
    TurnOffForcedLabel = 30,
    TurnOffLabel = 31,
    RestartLabel = 32,
    LogOffLabel = 33,
    HibernateLabel = 34,
    SuspendLabel = 35,
    TaskLabel = 36,
    TextLabel = 37,
    TaskButton = 38,  // "t"
    TaskHint = 39,
    KillProcessItem = 40,
    // The items of the Options dialog's language box; the first also of
    // its skin box.
    DefaultItem = 41,
    EnglishItem = 42,
    RussianItem = 43,
    // Options dialog.
    LanguageFrame = 44,
    OptionsTitle = 45,  // and its outer frame
    GeneralPage = 46,
    OpacityFrame = 47,
    SkinFrame = 48,  // "Color Theme"
    RestartNeededNote = 49,
    KillProcessLabel = 50,
    OpacityMinLabel = 51,
    OpacityMaxLabel = 52,
    ToolsPage = 53,
    StartMenuPolicyBox = 54,  // "Remove Turn Off from Start menu *"
    AutorunBox = 55,
    HideBox = 56,
    HotKeyBox = 57,  // "Restore Morvane at Win+Alt+F12*"
    AboutPage = 58,
    // The skin box's items, named by the skin's picture.
    SunSkinItem = 59,  // "Pellmira's skin", skin 2
    StandardSkinItem = 60,
    DiceSkinItem = 61,  // "Cube", skin 3
    ButterflySkinItem = 62,
    SwirlSkinItem = 63,  // "x3", skin 5
    HotKeyRefused = 64,
    MinutesBox = 65,  // "View all time in minutes."
    DefaultShownText = 66,  // "Doing nothing! :-)": what the text action shows unless set
    // Task editor.
    TaskEditorTitle = 67,
    ProgramNameLabel = 68,
    ProgramParamsLabel = 69,
    // Killing a process: the main window's extra button, the chooser.
    KillProcessHint = 70,
    KillProcessButton = 71,  // "kp"
    ProcessChooserTitle = 72,  // "KP": and its frame
    ChosenLabel = 73,
    RefreshButton = 74,
    // Wake-on-LAN.
    WakeOnLanItem = 75,  // "WOL": the menu item and the action label
    WakeOnLanFullName = 76,  // never shown
    WakeOnLanButton = 77,  // "w"
    WakeOnLanHint = 78,
    WakeOnLanHelp = 79,
    LocalMac = 80,  // "First Network Adapter MAC address"
    WakeOnLanInfoButton = 81,
    LocalMacButton = 82,  // "Get MAC on this PC"
    // Alarm clock.
    AlarmClock = 83,  // the menu item, the action label, both windows' titles
    AlarmClockButton = 84,  // "ac"
    AlarmClockHint = 85,
    PlaySongButton = 86,
    StopSongButton = 87,
    AlarmStartsByItsButton = 88,  // "Alarm Clock managment realize "ac" button only."
    StopRingButton = 89,
    AlarmOptionsFrame = 90,
    AlarmTimeLabel = 91,  // "Time select to:"
    AlarmDateLabel = 92,
    SongLabel = 93,
    DisarmButton = 94,  // "Deactivate timer"
    ArmButton = 95,  // "Activate timer"
    ArmAndHibernateButton = 96,
    AlarmInfoButton = 97,
    Disarmed = 98,  // "Timer has been deactivated..."
    AlarmHelp = 99,
    NotArmed = 100,  // "Timer not started..."
    AlarmMomentPast = 101,  // "Impossible to set, because time out..."
    ArmingFailed = 102,  // "Impossible set timer..."
    AlarmTimeFromMainWindow = 103,  // "Choose time in main program window..."
    // The warning before an action.
    WarningCancel = 104,
    WarningPostpone = 105,  // "+5 min"
    WarningNow = 106,
    WarningIn = 107,  // "in": "<action> in 57 s"
    WarningSeconds = 108,  // "s"
    // Slot 109 is empty in both tables.
    UnlistedTime = 110,  // "Choose a value from the list.": a time box holds no item
    ProcessesNotEnded = 111,  // "Could not end {} of the processes."
    AwakeRefusedHint = 112,  // "The computer may fall asleep before then."
    // The kinds of wait: the mode button's menu, and what a wait shows.
    WaitCountdownItem = 113,
    WaitTimeOfDayItem = 114,
    WaitProgramEndsItem = 115,  // "When a program ends…"
    WaitNoInputItem = 116,
    WaitQuietNetworkItem = 117,
    WaitQuietProcessorItem = 118,
    NoSuchProgram = 119,  // "No running program has this name.": a start refused
    NoInputSubject = 120,  // "No input": the title while its count runs
    QuietNetworkSubject = 121,
    QuietProcessorSubject = 122,
    RateUnit = 123,  // "KB/s"
    // The window that chooses what a wait waits for.
    WaitChoiceTitle = 124,  // "Wait for"
    ProgramLabel = 125,  // "Program:"
    AdapterLabel = 126,  // "Network adapter:"
    EveryAdapter = 127,  // "Every adapter but loopback"
    QuietBelowKBps = 128,  // "Quiet below, KB/s:"
    QuietBelowPercent = 129,  // "Quiet below, %:"
    // "<action> was due at 23:00:00, while the computer slept."
    MissedDueAt = 130,
    MissedWhileAsleep = 131,
    NoWakeHint = 132,  // "The computer will not wake for the action: ..."
    ShowMorvaneItem = 133,  // the notification-area icon's menu
    CloseItem = 134,
};
