// The alarm clock: the dialog that arms a wake-up timer and chooses the
// song, and the ring window that plays it when the computer wakes.
#include "native/window_set_fixture.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "core/local_time.h"
#include "core/scheduler.h"
#include "platform/datetime.h"

namespace {

using tk::input;

double at(int year, int month, int day, int hour, int minute, int second = 0) {
    return platform::encodeDateTime({year, month, 0, day, hour, minute, second, 0});
}

// The clock stands at 2024-01-15 15:00:00.250.
class Alarm : public WindowSet {
protected:
    void SetUp() override {
        WindowSet::SetUp();
        os.clock.setLocalTime(2024, 1, 15, 15, 0, 0, 250);
        os.profile.set(IniFileName, "Options", "AtFirstForAlarmClock", "0");  // the usage note was seen
        start();
        input::chooseMenuItem(Form1->AlarmClock1);
    }
    void open() {
        input::click(Form1->BitBtn8);
        ASSERT_TRUE(Form8->visible());
    }
    void setBoxes(int h, int m, int s) {
        input::select(Form1->ComboBox1, h);
        input::select(Form1->ComboBox2, m);
        input::select(Form1->ComboBox3, s);
    }
    std::optional<std::string> ini(const std::string& key) const {
        return os.profile.stored(IniFileName, "Options", key);
    }
    std::vector<std::string> shown() const {
        std::vector<std::string> texts;
        for (const auto& box : tk::headless::messageBoxes()) texts.push_back(box.text);
        return texts;
    }
    // The texts shown after the first `before`.
    std::vector<std::string> shownSince(std::size_t before) const {
        const std::vector<std::string> all = shown();
        return {all.begin() + std::ptrdiff_t(std::min(before, all.size())), all.end()};
    }
};

// The alarm's moment as the settings file stores it: the user's short date
// and long time, as the system writes them (the fake: English (United
// States)); a moment the system will not take, in numbers.
TEST(DateTimeText, TheUsersShortDateAndLongTimeOrNumbersWhereTheSystemRefuses) {
    fake::FakePlatform os;
    os.install();
    const std::pair<double, const char*> cases[] = {
        {at(2030, 12, 31, 7, 0), "12/31/2030 7:00:00 AM"},
        {at(2024, 1, 5, 19, 3, 9), "1/5/2024 7:03:09 PM"},
        {at(2024, 1, 5, 0, 0), "1/5/2024 12:00:00 AM"},
        {at(1601, 1, 1, 0, 0), "1/1/1601 12:00:00 AM"},
        {at(30827, 12, 31, 23, 59, 59), "12/31/30827 11:59:59 PM"},
        // Years the system's fields do not hold.
        {at(1600, 12, 31, 23, 0), "31.12.1600 23:00:00"},
        {at(30828, 1, 1, 0, 0), "01.01.30828 00:00:00"},
        {0.0, "12/30/1899 12:00:00 AM"},
        {std::numeric_limits<double>::quiet_NaN(), "12/30/1899 12:00:00 AM"},  // day 0
        {std::numeric_limits<double>::infinity(), "31.12.32767 23:59:59"},
    };
    for (auto [value, text] : cases) EXPECT_EQ(DateTimeToStr(value), text) << value;
}

// Every field with zeros in front, a sign before them for years before the era.
TEST(NumericDateTimeText, FieldsPaddedWithZerosAsPrintfWouldPadThem) {
    const std::pair<double, const char*> cases[] = {
        {at(2024, 1, 5, 7, 3, 9), "05.01.2024 07:03:09"},
        {at(1999, 12, 31, 23, 59, 59), "31.12.1999 23:59:59"},
        {at(812, 6, 15, 0, 0), "15.06.0812 00:00:00"},
        {at(7, 10, 20, 10, 0), "20.10.0007 10:00:00"},
        {at(12345, 3, 1, 12, 0), "01.03.12345 12:00:00"},
        {at(-5, 2, 3, 4, 5, 6), "03.02.-005 04:05:06"},
        {at(-1234, 2, 3, 4, 5, 6), "03.02.-1234 04:05:06"},
        {0.0, "30.12.1899 00:00:00"},
        {-1.25, "29.12.1899 06:00:00"},             // days count down, the time of day up
        {45306.9999999999, "16.01.2024 00:00:00"},  // rounds to the next day's first millisecond
        // Beyond the calendar's years, their nearest end; NaN is day 0.
        {at(32767, 12, 31, 23, 0), "31.12.32767 23:00:00"},
        {1e300, "31.12.32767 23:59:59"},
        {std::numeric_limits<double>::infinity(), "31.12.32767 23:59:59"},
        {at(-32767, 1, 1, 1, 0), "01.01.-32767 01:00:00"},
        {-1e300, "01.01.-32767 23:59:59"},
        {-std::numeric_limits<double>::infinity(), "01.01.-32767 23:59:59"},
        {std::numeric_limits<double>::quiet_NaN(), "30.12.1899 00:00:00"},
    };
    for (auto [value, text] : cases) EXPECT_EQ(NumericDateTimeText(value), text) << value;
}

TEST(AlarmBoxNumber, ReadsTheBoxTextsAsNumbers) {
    const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
        {"07", 7},        {"  7", 7},        {"+7", 7},          {"-5", -5},         {"$1F", 31},
        {"x1f", 31},      {"X1F", 31},       {"0x1F", 31},       {"0X1f", 31},       {"-$10", -16},
        {"$FFFFFFFF", -1}, {"2147483647", 2147483647},           {"ab", std::nullopt}, {"", std::nullopt},
        {"   ", std::nullopt}, {"7 ", std::nullopt}, {"99999999999", std::nullopt}, {"2147483648", std::nullopt},
        {"$100000000", std::nullopt}, {"$", std::nullopt}, {"0x", std::nullopt}, {"1.5", std::nullopt},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(BoxNumber(text), value) << '"' << text << '"';
}

TEST(AlarmRemainingTime, FourShapes) {
    Program.Lang = TableOf(LangEnglish);
    const double hour = 1.0 / 24;
    const std::pair<double, const char*> cases[] = {
        {12 * hour, "12:00:00"},
        {2 + hour + 61.0 / 86400, "02d.01:01:01"},
        {45, "01 m. 15d.00:00:00"},
        {400 + 3 * hour, "01 y. 01 m. 05d.03:00:00"},
        {365, ""},  // years without months
        {-0.5, "00:00:00"},
        {1e12, "2739726027 y. 04 m. 25d.00:00:00"},  // more years than an int holds
        // Beyond what the seconds hold they stop at 2^63 - 1; NaN is past.
        {1e300, "292471208677 y. 06 m. 15d.15:30:07"},
        {std::numeric_limits<double>::infinity(), "292471208677 y. 06 m. 15d.15:30:07"},
        {-std::numeric_limits<double>::infinity(), "00:00:00"},
        {std::numeric_limits<double>::quiet_NaN(), "00:00:00"},
    };
    for (const auto& [span, text] : cases) EXPECT_EQ(RemainingTimeText(span), text) << span;
}

// Each box beyond its bound gives the bound and selects its item; the others
// keep what they hold.
TEST_F(Alarm, EachBoxBeyondItsBoundIsClampedAndSelectsItsLastItem) {
    struct Row {
        int box;
        const char* typed;
        int bound;
        const char* label;
    };
    const Row rows[] = {
        {0, "24", 23, "23:05:07"},
        {1, "60", 59, "04:59:07"},
        {1, "$FF", 59, "04:59:07"},
        {2, "75", 59, "04:05:59"},
        {2, "2147483647", 59, "04:05:59"},
    };
    for (const Row& row : rows) {
        setBoxes(4, 5, 7);
        tk::ComboBox* boxes[] = {&Form1->ComboBox1, &Form1->ComboBox2, &Form1->ComboBox3};
        tk::ComboBox* box = boxes[row.box];
        input::type(*box, row.typed);
        open();
        EXPECT_EQ(Form8->Label3.caption(), row.label) << row.typed;
        EXPECT_EQ(box->itemIndex(), row.bound) << row.typed;
        EXPECT_EQ(box->text(), TwoDigits(row.bound)) << row.typed;
        Form8->close();
    }
}

TEST_F(Alarm, ActivationTakesTheBoxesClampingAndCorrectingThem) {
    setBoxes(30, 5, 7);  // countdown mode: hours run to 99
    open();
    EXPECT_EQ(Form8->Label3.caption(), "23:05:07");
    EXPECT_EQ(Form1->ComboBox1.itemIndex(), 23);
    EXPECT_EQ(Form1->ComboBox1.text(), "23");
    // Today at that time, with the milliseconds of the clock.
    EXPECT_EQ(platform::decodeDateTime(Form8->DateTimePicker1.value()),
              (platform::SystemTime{2024, 1, 1, 15, 23, 5, 7, 250}));

    Form8->close();
    input::type(Form1->ComboBox2, "ab");
    input::type(Form1->ComboBox3, "-5");
    open();
    EXPECT_EQ(Form8->Label3.caption(), "23:00:00");
    EXPECT_EQ(Form1->ComboBox2.text(), "ab");
    EXPECT_EQ(Form1->ComboBox3.text(), "-5");
}

TEST_F(Alarm, APastMomentIsRefusedAndTomorrowArms) {
    setBoxes(7, 0, 0);
    open();
    input::click(Form8->BitBtn1);
    EXPECT_EQ(shown(), std::vector<std::string>{Program.Lang[Text::AlarmMomentPast]});
    EXPECT_EQ(ini("SetWaitbleTimer"), "1/14/2024 3:00:00 PM");  // now minus one day
    EXPECT_TRUE(os.timers.timers.empty());
    EXPECT_FALSE(Program.AlarmArmed);

    input::pick(Form8->DateTimePicker1, at(2024, 1, 16, 7, 0));
    input::click(Form8->BitBtn1);
    EXPECT_EQ(shown().size(), 1u);  // a successful arming shows nothing
    EXPECT_TRUE(Program.AlarmArmed);
    ASSERT_EQ(os.timers.timers.size(), 1u);
    const auto& timer = os.timers.timers.begin()->second;
    EXPECT_TRUE(timer.armed);
    EXPECT_TRUE(timer.resume);
    EXPECT_EQ(timer.period, 0);
    EXPECT_EQ(timer.due, *os.timers.localToUtcFileTime({2024, 1, 2, 16, 7, 0, 0, 0}));
    EXPECT_EQ(ini("SetWaitbleTimer"), "1/16/2024 7:00:00 AM");
    EXPECT_EQ(ini("PlaySongOnWakeUpOrNo"), "1");
}

// The boundary of the past-moment check: the picker holds the clock's
// milliseconds, so the boxes at the clock's second make a moment equal to now.
TEST_F(Alarm, AMomentEqualToNowArmsAndOneASecondEarlierIsRefused) {
    const std::tuple<int, int, int, bool> rows[] = {
        {14, 59, 59, false},
        {15, 0, 0, true},
        {15, 0, 1, true},
    };
    for (const auto& [h, m, s, arms] : rows) {
        const std::size_t before = shown().size();
        Program.AlarmArmed = false;
        setBoxes(h, m, s);
        open();
        ASSERT_EQ(Form8->DateTimePicker1.value() == Now(), h == 15 && s == 0);
        input::click(Form8->BitBtn1);
        EXPECT_EQ(Program.AlarmArmed, arms) << h << ":" << m << ":" << s;
        EXPECT_EQ(shownSince(before),
                  arms ? std::vector<std::string>{} : std::vector<std::string>{Program.Lang[Text::AlarmMomentPast]});
        Form8->close();
    }
}

TEST_F(Alarm, FarDatesArmOrAreRefusedAsAnyOther) {
    setBoxes(7, 0, 0);
    open();
    input::pick(Form8->DateTimePicker1, at(1899, 12, 29, 7, 0));
    input::click(Form8->BitBtn1);
    input::pick(Form8->DateTimePicker1, at(9999, 12, 31, 7, 0));
    input::click(Form8->BitBtn1);
    EXPECT_EQ(shown(), std::vector<std::string>{Program.Lang[Text::AlarmMomentPast]});
    EXPECT_TRUE(Program.AlarmArmed);
    EXPECT_EQ(ini("SetWaitbleTimer"), "12/31/9999 7:00:00 AM");
}

TEST_F(Alarm, DeactivationCancelsOnlyTheLatestArming) {
    setBoxes(7, 0, 0);
    open();
    input::pick(Form8->DateTimePicker1, at(2024, 1, 16, 7, 0));
    input::click(Form8->BitBtn1);
    input::click(Form8->BitBtn1);
    ASSERT_EQ(os.timers.timers.size(), 2u);
    input::click(Form8->BitBtn5);
    input::click(Form8->BitBtn5);
    EXPECT_EQ(shown(), (std::vector<std::string>{Program.Lang[Text::Disarmed], Program.Lang[Text::NotArmed]}));
    EXPECT_TRUE(os.timers.timers.begin()->second.armed);  // the first still wakes the computer
    EXPECT_FALSE(std::next(os.timers.timers.begin())->second.armed);
    EXPECT_EQ(ini("SetWaitbleTimer"), "1/14/2024 3:00:00 PM");
    EXPECT_EQ(ini("PlaySongOnWakeUpOrNo"), "1");  // deactivation leaves the song flag
}

TEST_F(Alarm, ATimerTheSystemRefusesIsNoArming) {
    setBoxes(7, 0, 0);
    open();
    input::pick(Form8->DateTimePicker1, at(2024, 1, 16, 7, 0));
    os.timers.sets.then(false);
    input::click(Form8->BitBtn1);
    os.timers.creates.then(false);
    input::click(Form8->BitBtn1);
    EXPECT_EQ(shown(), (std::vector<std::string>{Program.Lang[Text::ArmingFailed], Program.Lang[Text::ArmingFailed]}));
    EXPECT_FALSE(Program.AlarmArmed);
    EXPECT_EQ(ini("SetWaitbleTimer"), "1/14/2024 3:00:00 PM");
    EXPECT_FALSE(ini("PlaySongOnWakeUpOrNo"));
    input::click(Form8->BitBtn5);
    EXPECT_EQ(shown().back(), Program.Lang[Text::NotArmed]);
}

// The timer was set before the write failed: the user is told nothing was
// armed, so nothing may wake the computer.
TEST_F(Alarm, AReadOnlySettingsFileFailsTheArmingAndLosesNothing) {
    setBoxes(7, 0, 0);
    open();
    input::pick(Form8->DateTimePicker1, at(2024, 1, 16, 7, 0));
    os.profile.failWrites = true;
    input::click(Form8->BitBtn1);
    EXPECT_EQ(shown(), std::vector<std::string>{Program.Lang[Text::ArmingFailed]});
    EXPECT_FALSE(Program.AlarmArmed);
    ASSERT_EQ(os.timers.timers.size(), 1u);
    EXPECT_FALSE(os.timers.timers.begin()->second.armed) << "the failed arming left its timer armed";
    EXPECT_EQ(ini("OnlyOnePref"), "1");
}

// A write refused before anything was armed: the handler stops at the
// reported write, as every handler does.
TEST_F(Alarm, APastMomentWithAReadOnlySettingsFileReportsTheWriteAndArmsNothing) {
    setBoxes(7, 0, 0);
    open();
    os.profile.failWrites = true;
    input::click(Form8->BitBtn1);
    EXPECT_EQ(shown(), std::vector<std::string>{"Unable to write to Morvane7.ini"});
    EXPECT_TRUE(os.timers.timers.empty());
    EXPECT_FALSE(Program.AlarmArmed);
    EXPECT_FALSE(ini("SetWaitbleTimer"));
}

TEST_F(Alarm, ADeactivationTheSystemRefusesIsReportedAndCanBeTriedAgain) {
    setBoxes(7, 0, 0);
    open();
    input::pick(Form8->DateTimePicker1, at(2024, 1, 16, 7, 0));
    input::click(Form8->BitBtn1);
    ASSERT_TRUE(Program.AlarmArmed);
    os.timers.cancelErrors.then({5, "Access is denied."}).then({87, ""});
    input::click(Form8->BitBtn5);
    input::click(Form8->BitBtn5);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Unable to deactivate the timer: Access is denied.",
                                                 "Unable to deactivate the timer (error 87)"}));
    EXPECT_TRUE(os.timers.timers.begin()->second.armed);
    EXPECT_TRUE(Program.AlarmArmed);
    input::click(Form8->BitBtn5);
    EXPECT_EQ(shown().back(), Program.Lang[Text::Disarmed]);
    EXPECT_FALSE(os.timers.timers.begin()->second.armed);
    EXPECT_FALSE(Program.AlarmArmed);
}

TEST_F(Alarm, TheDueTimeFollowsTheZonesRulesOnTheDayItComes) {
    // Central European rules: UTC+1, and UTC+2 from 2026-03-29 02:00 local.
    os.timers.utcOffsetAt = [](const platform::SystemTime& t) {
        const bool summer =
            t.year == 2026 && (t.month > 3 || (t.month == 3 && (t.day > 29 || (t.day == 29 && t.hour >= 2))));
        return summer ? 120 : 60;
    };
    os.clock.setLocalTime(2026, 3, 28, 22, 0, 0);
    setBoxes(7, 0, 0);
    open();
    input::pick(Form8->DateTimePicker1, at(2026, 3, 29, 7, 0));
    input::click(Form8->BitBtn1);
    ASSERT_TRUE(Program.AlarmArmed);
    // 07:00 summer time is 05:00 UTC, although it is winter time when armed.
    constexpr std::int64_t day = 864000000000, hour = 36000000000;
    const std::int64_t midnightUtc = 116444736000000000 + std::int64_t(20541) * day;  // 2026-03-29
    EXPECT_EQ(os.timers.timers.begin()->second.due, midnightUtc + 5 * hour);
    EXPECT_EQ(ini("SetWaitbleTimer"), "3/29/2026 7:00:00 AM");
}

// Whatever the arming gave is reported, and then the computer hibernates.
TEST_F(Alarm, ArmAndHibernateHibernatesAfterARefusalOrAFailureToo) {
    struct Row {
        const char* what;
        double moment;
        bool readOnly;
        std::vector<std::string> shown;
    };
    const Row rows[] = {
        {"a past moment", at(2024, 1, 15, 7, 0), false, {Program.Lang[Text::AlarmMomentPast]}},
        {"a read-only settings file", at(2024, 1, 16, 7, 0), true, {Program.Lang[Text::ArmingFailed]}},
        {"a past moment and a read-only settings file", at(2024, 1, 15, 7, 0), true,
         {"Unable to write to Morvane7.ini"}},
    };
    for (const Row& row : rows) {
        const std::size_t before = shown().size();
        os.power.suspendRequests.clear();
        os.profile.failWrites = row.readOnly;
        setBoxes(7, 0, 0);
        open();
        input::pick(Form8->DateTimePicker1, row.moment);
        input::click(Form8->BitBtn6);
        EXPECT_EQ(shownSince(before), row.shown) << row.what;
        EXPECT_FALSE(Program.AlarmArmed) << row.what;
        for (const auto& [handle, timer] : os.timers.timers) EXPECT_FALSE(timer.armed) << row.what;
        EXPECT_EQ(os.power.suspendRequests.size(), 1u) << row.what;
        if (!os.power.suspendRequests.empty()) {
            EXPECT_TRUE(os.power.suspendRequests[0].hibernate) << row.what;
            EXPECT_FALSE(os.power.suspendRequests[0].disableWakeEvent) << row.what;
        }
        Form8->close();
    }
}

TEST_F(Alarm, PreviewPlaysStopsAndFallsBackToTheBuiltInSound) {
    os.media.playable.insert("C:\\Music\\song.mp3");
    open();
    input::type(Form8->Edit1, "C:\\notes.txt");
    input::click(Form8->BitBtn3);
    EXPECT_EQ(Form8->Edit1.text(), "default");
    EXPECT_EQ(Form8->BitBtn3.caption(), "play");
    ASSERT_TRUE(os.sound.playing);
    EXPECT_EQ(os.sound.playing->flags, platform::sndAsync | platform::sndMemory);  // once

    tk::headless::answerOpenDialog("C:\\Music\\song.mp3");
    input::click(Form8->BitBtn2);
    input::click(Form8->BitBtn3);
    EXPECT_EQ(Form8->BitBtn3.caption(), "stop");
    EXPECT_TRUE(Form8->Timer1.enabled());
    input::click(Form8->BitBtn3);
    EXPECT_EQ(Form8->BitBtn3.caption(), "play");
    EXPECT_FALSE(Form8->Timer1.enabled());
    EXPECT_EQ(os.calls("media.stop").size(), 1u);

    // Stop after the end does nothing; the timer notices the end.
    input::click(Form8->BitBtn3);
    os.media.finish();
    input::click(Form8->BitBtn3);
    EXPECT_EQ(Form8->BitBtn3.caption(), "stop");
    EXPECT_EQ(os.calls("media.stop").size(), 1u);
    tk::headless::advance(1000);
    EXPECT_EQ(Form8->BitBtn3.caption(), "play");
    EXPECT_FALSE(Form8->Timer1.enabled());
}

TEST_F(Alarm, TheHiddenRemainingTimeFollowsThePicker) {
    open();
    input::pick(Form8->DateTimePicker1, at(2024, 1, 17, 16, 30, 5));
    tk::headless::advance(1000);
    EXPECT_EQ(Form8->Label5.caption(), "Remain: 02d.01:30:04");
    EXPECT_FALSE(Form8->Label5.visible());
}

class Ring : public Alarm {
protected:
    void armForTomorrow() {
        setBoxes(7, 0, 0);
        open();
        input::pick(Form8->DateTimePicker1, at(2024, 1, 16, 7, 0));
        input::click(Form8->BitBtn1);
        Form8->close();
        ASSERT_EQ(ini("PlaySongOnWakeUpOrNo"), "1");
    }
};

// A wait for an action that leaves the computer off or asleep wakes it with a
// timer of its own, beside the alarm's: the resume that timer caused is the
// wait's, and rings nothing; any other resume rings as before.
TEST_F(Ring, AResumeTheWaitsOwnTimerCausedRingsNothingAndLeavesTheSong) {
    armForTomorrow();
    input::chooseMenuItem(Form1->urnOff2);
    setBoxes(0, 10, 0);
    input::click(Form1->BitBtn6);
    fake::FakeTimers::Timer* alarmTimer = nullptr;
    fake::FakeTimers::Timer* waitTimer = nullptr;
    for (auto& [handle, timer] : os.timers.timers) (timer.manualReset ? waitTimer : alarmTimer) = &timer;
    ASSERT_TRUE(alarmTimer && waitTimer);
    ASSERT_TRUE(alarmTimer->armed && waitTimer->armed);

    os.clock.advance(std::chrono::minutes(9) + std::chrono::seconds(31), /*asleep=*/true);
    waitTimer->signalled = true;
    input::powerBroadcast(*Form1, platform::pbtApmResumeAutomatic);
    EXPECT_FALSE(Form9->visible());
    EXPECT_FALSE(os.sound.playing);
    EXPECT_EQ(ini("PlaySongOnWakeUpOrNo"), "1");
    EXPECT_TRUE(Form1->wait().running());
    EXPECT_EQ(Form1->Label2.caption(), "29 sec.");
    EXPECT_TRUE(alarmTimer->armed);

    // The user's resume: the wait's timer has not come due.
    waitTimer->signalled = false;
    input::powerBroadcast(*Form1, platform::pbtApmResumeAutomatic);
    EXPECT_TRUE(Form9->visible());
    EXPECT_TRUE(os.sound.playing);
    EXPECT_EQ(ini("PlaySongOnWakeUpOrNo"), "0");
    input::click(Form9->BitBtn1);
    // The wait's end leaves the alarm's timer armed.
    input::click(Form1->BitBtn5);
    EXPECT_FALSE(waitTimer->armed);
    EXPECT_TRUE(alarmTimer->armed);
}

TEST_F(Ring, TheSongPlaysOnceAfterAnArmingAndKeepsTheComputerAwake) {
    armForTomorrow();
    input::powerBroadcast(*Form1, 18);
    ASSERT_TRUE(Form9->visible());
    // "default" is no file: the built-in sound loops.
    ASSERT_TRUE(os.sound.playing);
    EXPECT_EQ(os.sound.playing->flags, platform::sndAsync | platform::sndMemory | platform::sndLoop);
    EXPECT_EQ(ini("PlaySongOnWakeUpOrNo"), "0");
    EXPECT_EQ(os.power.executionState,
              platform::esContinuous | platform::esSystemRequired | platform::esDisplayRequired);

    Form1->bringToFront();  // another activation plays nothing more
    Form9->bringToFront();
    EXPECT_EQ(os.calls("sound.playResource").size(), 1u);

    input::click(Form9->BitBtn1);
    EXPECT_FALSE(os.sound.playing);
    EXPECT_EQ(os.power.executionState, platform::esContinuous);
    EXPECT_FALSE(Form9->visible());
    EXPECT_TRUE(Form1->enabled());
}

// The ring and a wait of the scheduler ask the system through one request,
// so that neither's end takes the other's away: a ring that ends leaves the
// wait's computer awake, a wait that ends leaves the ring's display on. The
// alarm's hibernation during a wait goes through without it, and the wait
// asks again once the computer is back.
TEST_F(Ring, ARingAndAWaitKeepTheirRequestsApart) {
    using namespace platform;
    const std::uint32_t idle = esContinuous, waiting = idle | esSystemRequired, ringing = waiting | esDisplayRequired;
    for (const bool ringEndsFirst : {true, false}) {
        input::chooseMenuItem(Form1->ask1);
        setBoxes(0, 0, 30);
        input::click(Form1->BitBtn6);
        ASSERT_EQ(os.power.executionState, waiting);

        input::chooseMenuItem(Form1->AlarmClock1);
        setBoxes(7, 0, 0);
        open();
        input::pick(Form8->DateTimePicker1, at(2024, 1, 16, 7, 0));
        os.log.clear();
        input::click(Form8->BitBtn6);  // arm and hibernate
        Form8->close();
        EXPECT_EQ(powerRequests(),
                  (std::vector<std::string>{executionState(idle), "power.setSuspendState", executionState(waiting)}));
        input::powerBroadcast(*Form1, 18);
        ASSERT_TRUE(Form9->visible());
        EXPECT_EQ(os.power.executionState, ringing);

        if (ringEndsFirst) {
            input::click(Form9->BitBtn1);
            EXPECT_EQ(os.power.executionState, waiting);
            tk::headless::advance(30'000);
        } else {
            tk::headless::advance(30'000);
            EXPECT_EQ(Form1->wait().kind(), nullptr);
            EXPECT_EQ(os.power.executionState, ringing);
            input::click(Form9->BitBtn1);
        }
        EXPECT_EQ(Form1->wait().kind(), nullptr) << ringEndsFirst;
        EXPECT_EQ(os.power.executionState, idle) << ringEndsFirst;
    }
}

// A hibernation the system refuses is reported, and the wait it interrupted
// goes on, asking again to keep the computer awake.
TEST_F(Ring, ARefusedHibernationDuringAWaitIsReportedAndTheWaitStillHoldsTheComputerUp) {
    using namespace platform;
    const std::uint32_t idle = esContinuous, waiting = idle | esSystemRequired;
    Program.Lang = TableOf(LangEnglish);
    input::chooseMenuItem(Form1->ask1);
    setBoxes(0, 0, 30);
    input::click(Form1->BitBtn6);
    input::chooseMenuItem(Form1->AlarmClock1);
    setBoxes(7, 0, 0);
    open();
    input::pick(Form8->DateTimePicker1, at(2024, 1, 16, 7, 0));
    os.power.suspendErrors.then({errorAccessDenied, "Access is denied."});
    const std::size_t before = tk::headless::messageBoxes().size();
    os.log.clear();
    input::click(Form8->BitBtn6);  // arm and hibernate
    EXPECT_EQ(powerRequests(),
              (std::vector<std::string>{executionState(idle), "power.setSuspendState", executionState(waiting)}));
    ASSERT_EQ(shownSince(before), std::vector<std::string>{"Hibernate: Access is denied."});
    EXPECT_EQ(tk::headless::messageBoxes().back().kind, tk::MessageKind::Error);
    EXPECT_EQ(Form1->wait().kind(), &CountdownWait);
    EXPECT_TRUE(Form1->Timer1.enabled());
}

TEST_F(Ring, AChosenSongPlaysAndStopEndsIt) {
    os.media.playable.insert("C:\\Music\\wake up.mp3");
    armForTomorrow();
    Form8->Edit1.setText("C:\\Music\\wake up.mp3");
    input::powerBroadcast(*Form1, 18);
    EXPECT_EQ(Form8->MediaPlayer1.Mode(), platform::MediaMode::playing);
    EXPECT_TRUE(os.calls("sound.playResource").empty());
    input::click(Form9->BitBtn1);
    EXPECT_EQ(Form8->MediaPlayer1.Mode(), platform::MediaMode::stopped);
}

// A program built without its sound, or whose resource cannot be loaded:
// the preview and the ring go their usual ways in silence, without a message.
TEST_F(Ring, AMissingBuiltInSoundLeavesPreviewAndRingSilent) {
    os.sound.resources.clear();
    open();
    input::click(Form8->BitBtn3);
    EXPECT_EQ(os.calls("sound.playResource").size(), 1u);
    EXPECT_EQ(Form8->BitBtn3.caption(), Program.Lang[Text::PlaySongButton]);
    EXPECT_EQ(Form8->Edit1.text(), "default");
    Form8->close();

    armForTomorrow();
    input::powerBroadcast(*Form1, 18);
    ASSERT_TRUE(Form9->visible());
    EXPECT_EQ(os.calls("sound.playResource").size(), 2u);
    EXPECT_FALSE(os.sound.playing);
    EXPECT_EQ(ini("PlaySongOnWakeUpOrNo"), "0");
    EXPECT_TRUE(shown().empty());
    input::click(Form9->BitBtn1);
    EXPECT_FALSE(Form9->visible());
    EXPECT_TRUE(Form1->enabled());
}

// A second resume while it rings brings it to the front again; nothing
// more starts, and what rings goes on.
TEST_F(Ring, ASecondResumeWhileItRingsBringsItToTheFrontAndPlaysNothingMore) {
    armForTomorrow();
    input::powerBroadcast(*Form1, 18);
    ASSERT_TRUE(Form9->visible());
    Form1->bringToFront();
    input::powerBroadcast(*Form1, 18);
    EXPECT_EQ(tk::headless::frontForm(), Form9);
    EXPECT_TRUE(Form9->visible());
    EXPECT_EQ(os.calls("sound.playResource").size(), 1u);
    EXPECT_EQ(os.calls("media.open").size(), 1u);  // "default", at the first resume
    ASSERT_TRUE(os.sound.playing);
    EXPECT_EQ(os.sound.playing->flags, platform::sndAsync | platform::sndMemory | platform::sndLoop);
    EXPECT_FALSE(Form1->enabled());
    input::click(Form9->BitBtn1);
    EXPECT_FALSE(os.sound.playing);
    EXPECT_FALSE(Form9->visible());
    EXPECT_TRUE(Form1->enabled());
}

TEST_F(Ring, StopPlayingAfterTheSongEndedOnlyClosesTheWindow) {
    os.media.playable.insert("C:\\Music\\short.wav");
    armForTomorrow();
    Form8->Edit1.setText("C:\\Music\\short.wav");
    input::powerBroadcast(*Form1, 18);
    ASSERT_EQ(Form8->MediaPlayer1.Mode(), platform::MediaMode::playing);
    os.media.finish();
    input::click(Form9->BitBtn1);
    EXPECT_TRUE(os.calls("media.stop").empty());
    EXPECT_TRUE(shown().empty());
    EXPECT_FALSE(Form9->visible());
    EXPECT_TRUE(Form1->enabled());
    EXPECT_EQ(os.power.executionState, platform::esContinuous);
}

// The ring opens the song field's file on the dialog's player, which closes
// the preview's device; when that file cannot be opened, no device is left,
// and the preview button must come back all the same.
TEST_F(Ring, APreviewWhoseDeviceTheRingClosedGivesItsButtonBack) {
    os.media.playable.insert("C:\\Music\\song.mp3");
    armForTomorrow();
    open();
    input::type(Form8->Edit1, "C:\\Music\\song.mp3");
    input::click(Form8->BitBtn3);
    ASSERT_EQ(Form8->BitBtn3.caption(), Program.Lang[Text::StopSongButton]);
    input::type(Form8->Edit1, "C:\\Music\\gone.mp3");
    input::powerBroadcast(*Form1, 18);
    ASSERT_TRUE(os.sound.playing);  // the built-in sound stands in
    input::click(Form9->BitBtn1);
    tk::headless::advance(1000);
    EXPECT_EQ(Form8->BitBtn3.caption(), Program.Lang[Text::PlaySongButton]);
    EXPECT_FALSE(Form8->Timer1.enabled());
    input::type(Form8->Edit1, "C:\\Music\\song.mp3");
    input::click(Form8->BitBtn3);
    EXPECT_EQ(Form8->BitBtn3.caption(), Program.Lang[Text::StopSongButton]);
    EXPECT_EQ(Form8->MediaPlayer1.Mode(), platform::MediaMode::playing);
}

TEST_F(Ring, AResumeWithoutAnArmingStaysSilent) {
    input::powerBroadcast(*Form1, 18);
    ASSERT_TRUE(Form9->visible());
    EXPECT_TRUE(os.calls("sound.playResource").empty());
    EXPECT_TRUE(os.calls("media.").empty());
    EXPECT_TRUE(os.calls("power.setThreadExecutionState").empty());
    input::click(Form9->BitBtn1);
    EXPECT_TRUE(os.calls("power.setThreadExecutionState").empty());
}

}  // namespace
