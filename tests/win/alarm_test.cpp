// The alarm clock's timer and media player on the real system.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

#include "base/error.h"
#include "alarm/alarm_dialog.h"
#include "alarm/media_player.h"
#include "alarm/waitable_timer.h"
#include "core/local_time.h"
#include "platform/datetime.h"
#include "base/win32/text.h"
#include "platform/win32/services.h"
#include "win/test_files.h"
#include "win/wait.h"

namespace {

constexpr double second = 1.0 / 86400;

class AlarmOnTheSystem : public ::testing::Test {
protected:
    void SetUp() override { platform::install(platform::win32::services()); }
};

HANDLE handleOf(const TWaitableTimer& t) { return reinterpret_cast<HANDLE>(t.Handle.get()); }

TEST_F(AlarmOnTheSystem, ATimerArmedTwoSecondsAheadSignalsOnTime) {
    TWaitableTimer timer(false, "");
    ASSERT_TRUE(timer.Handle);
    timer.DueDateTime = Now() + 2 * second;
    const ULONGLONG armed = GetTickCount64();
    ASSERT_TRUE(timer.Start());
    ASSERT_EQ(WaitForSingleObject(handleOf(timer), 5000), DWORD{WAIT_OBJECT_0});
    const ULONGLONG waited = GetTickCount64() - armed;
    EXPECT_GE(waited, 1900u);
    EXPECT_LE(waited, 2600u);
}

TEST_F(AlarmOnTheSystem, StopCancelsTheTimer) {
    TWaitableTimer timer(false, "");
    timer.DueDateTime = Now() + 1 * second;
    ASSERT_TRUE(timer.Start());
    EXPECT_EQ(timer.Stop().code, 0);
    EXPECT_EQ(WaitForSingleObject(handleOf(timer), 2000), DWORD{WAIT_TIMEOUT});
}

// Needs a zone with daylight saving time: its own ctest entry runs it under
// TZ=Europe/Berlin, and a skip fails that entry. Elsewhere there is nothing
// to tell apart.
TEST_F(AlarmOnTheSystem, DueTimesFollowTheDaylightSavingRulesOfTheirDay) {
    TIME_ZONE_INFORMATION zone{};
    if (GetTimeZoneInformation(&zone) == TIME_ZONE_ID_UNKNOWN || zone.DaylightBias == 0)
        GTEST_SKIP() << "the time zone has no daylight saving time";
    SYSTEMTIME today{};
    GetLocalTime(&today);
    int differFromTodaysBias = 0;
    // 07:00 on a January and a July day of next year: one in each season.
    for (const WORD month : {WORD(1), WORD(7)}) {
        const SYSTEMTIME local{WORD(today.wYear + 1), month, 0, 15, 7, 0, 0, 0};
        const auto due = DueTimeFor(platform::encodeDateTime({local.wYear, month, 0, 15, 7, 0, 0, 0}));
        ASSERT_TRUE(due);
        FILETIME utc{};
        utc.dwLowDateTime = static_cast<DWORD>(*due);
        utc.dwHighDateTime = static_cast<DWORD>(static_cast<std::uint64_t>(*due) >> 32);
        // Back to local time by the system's own rules: 07:00 on that day again.
        SYSTEMTIME universal{}, back{};
        ASSERT_TRUE(FileTimeToSystemTime(&utc, &universal));
        ASSERT_TRUE(SystemTimeToTzSpecificLocalTime(nullptr, &universal, &back));
        EXPECT_EQ(back.wHour, 7) << "month " << month;
        EXPECT_EQ(back.wDay, 15) << "month " << month;
        // The bias in force today would put one of the two an hour off.
        FILETIME localFile{}, byTodaysBias{};
        ASSERT_TRUE(SystemTimeToFileTime(&local, &localFile) && LocalFileTimeToFileTime(&localFile, &byTodaysBias));
        if (CompareFileTime(&byTodaysBias, &utc) != 0) ++differFromTodaysBias;
    }
    EXPECT_EQ(differFromTodaysBias, 1);
}

using testfiles::tempFile;
using testfiles::writeWave;

class MediaPlayerOnTheSystem : public AlarmOnTheSystem {
protected:
    void TearDown() override {
        for (const auto& f : files) DeleteFileW(f.c_str());
    }
    std::string file(const wchar_t* name) {
        files.push_back(tempFile(name));
        return base::win32::narrow(files.back());
    }
    std::vector<std::wstring> files;
};

TEST_F(MediaPlayerOnTheSystem, ASongPlaysForItsLengthAndStopEndsIt) {
    using platform::MediaMode;
    TMediaPlayer player;
    player.FileName = file(L"morvane song with blanks.wav");
    writeWave(tempFile(L"morvane song with blanks.wav"), 2.0);
    const auto mode = [&] { return player.Mode(); };
    player.Open();
    player.Play();
    ASSERT_EQ(testwait::readUntil(mode, MediaMode::playing, 2000), MediaMode::playing)
        << "a wave-out device that plays in real time is needed";
    // It plays on in real time: a device that plays too fast, or a play
    // that starts late in the song, ends within the first second.
    EXPECT_TRUE(testwait::holdsFor(mode, MediaMode::playing, 1000));
    player.Stop();
    EXPECT_EQ(testwait::readUntil(mode, MediaMode::stopped, 1000), MediaMode::stopped);

    player.Play();  // from the start again, to its end
    const ULONGLONG replayed = GetTickCount64();
    ASSERT_EQ(testwait::readUntil(mode, MediaMode::playing, 2000), MediaMode::playing);
    EXPECT_EQ(testwait::readUntil(mode, MediaMode::stopped, 5000), MediaMode::stopped);
    EXPECT_GE(GetTickCount64() - replayed, 1500u) << "the song ended before its length";
}

TEST_F(MediaPlayerOnTheSystem, FilesTheSystemCannotPlayFailToOpen) {
    const std::string text = file(L"morvane-notes.txt");
    std::ofstream(tempFile(L"morvane-notes.txt").c_str()) << "not a sound\n";
    const std::string empty = file(L"morvane-empty.wav");
    std::ofstream(tempFile(L"morvane-empty.wav").c_str()).close();
    for (const std::string& name : {text, empty, file(L"morvane-no-such-song.mp3")}) {
        TMediaPlayer player;
        player.FileName = name;
        EXPECT_THROW(player.Open(), base::Error) << name;
        EXPECT_EQ(player.Mode(), platform::MediaMode::stopped);  // nothing open, nothing plays
        EXPECT_THROW(player.Play(), base::Error);
    }
}

}  // namespace
