// Clocks, module, power lookups, NetBIOS, sound and media through the real calls.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>

#include "fakes/date_text_cases.h"
#include "fakes/execution_state_cases.h"
#include "platform/win32/services.h"
#include "win/test_files.h"
#include "win/wait.h"
#include "base/win32/text.h"

namespace {

// Compares the Win32 platform services with direct system calls, with fixed expectations, or with
// tables that the fake follows too. The tests reach the services through os(), which hands out a
// reference to the object from win32::services(). The execution state test installs that object
// instead, because the shared steps take no services argument. Values that change with time are
// polled with a limit, so a test neither depends on one lucky reading nor waits without end.
platform::Services& os() { return platform::win32::services(); }

std::int64_t asFileTime(const SYSTEMTIME& t) {
    FILETIME f{};
    SystemTimeToFileTime(&t, &f);
    // The halves are joined unsigned, so the low half cannot be sign-extended over the high one.
    // The result counts 100-ns units, 10,000 to the millisecond.
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(f.dwHighDateTime) << 32) | f.dwLowDateTime);
}

TEST(PlatformClock, LocalTimeAndCountersFollowTheSystem) {
    SYSTEMTIME before, after;
    GetLocalTime(&before);
    const platform::SystemTime t = os().clock.localTime();
    GetLocalTime(&after);
    // The fields are filled by position, and SYSTEMTIME puts the day of the week between month and
    // day.
    const SYSTEMTIME read{WORD(t.year), WORD(t.month),  WORD(t.dayOfWeek), WORD(t.day),
                          WORD(t.hour), WORD(t.minute), WORD(t.second),    WORD(t.milliseconds)};
    // The program reads the precise time; GetLocalTime lags it by up to a
    // clock tick.
    constexpr std::int64_t tick = 16 * 10'000;
    // The reading is held between two system readings. A lagging clock can only make the first one
    // earlier, so only the upper bound needs the allowance of 160,000 units, or 16 ms.
    EXPECT_LE(asFileTime(before), asFileTime(read));
    EXPECT_LE(asFileTime(read), asFileTime(after) + tick);
    // The weekday is checked apart because SystemTimeToFileTime ignores it. Either reading may
    // match, in case midnight falls between them.
    EXPECT_TRUE(t.dayOfWeek == before.wDayOfWeek || t.dayOfWeek == after.wDayOfWeek);

    const std::uint64_t ticks = os().clock.tickCount();
    const std::uint64_t interrupt = os().clock.unbiasedInterruptTime();
    // The tick count moves in steps of several milliseconds, so a second reading taken at once may
    // be equal; it gets up to a second to move on.
    EXPECT_TRUE(testwait::readUntil([&] { return os().clock.tickCount() > ticks; }, true, 1000));
    EXPECT_TRUE(testwait::readUntil([&] { return os().clock.unbiasedInterruptTime() > interrupt; }, true, 1000));
    EXPECT_NEAR(static_cast<double>(os().clock.tickCount()), static_cast<double>(GetTickCount64()), 1000.0);
}

// The clock that runs through sleep and the UTC time: on Windows 7 the
// interrupt time comes from the tick count, in its steps.
TEST(PlatformClock, TheInterruptTimeKeepsUpWithTheAwakeClockAndUtcWithTheSystem) {
    const std::uint64_t interrupt = os().clock.interruptTime();
    const std::uint64_t awake = os().clock.unbiasedInterruptTime();
    EXPECT_TRUE(testwait::readUntil([&] { return os().clock.interruptTime() > interrupt; }, true, 1000));
    Sleep(200);
    const auto moved = [](std::uint64_t now, std::uint64_t then) { return double(now - then) / 10'000; };
    // Nothing slept meanwhile: the two moved alike, to within a step or two.
    EXPECT_NEAR(moved(os().clock.interruptTime(), interrupt), moved(os().clock.unbiasedInterruptTime(), awake), 40.0);

    FILETIME before;
    GetSystemTimeAsFileTime(&before);
    const std::int64_t utc = os().clock.utcFileTime();
    const auto asInt = [](const FILETIME& f) {
        return std::int64_t(std::uint64_t(f.dwHighDateTime) << 32 | f.dwLowDateTime);
    };
    // The system's own value lags the precise one by up to a clock tick.
    EXPECT_NEAR(double(utc), double(asInt(before)), 50.0 * 10'000);
}

TEST(PlatformClock, AwakeWaitsEndAtTheirMomentAndNeverBefore) {
    for (std::uint64_t ms : {0ull, 1ull, 3ull, 25ull}) {
        // The counter runs in 100-ns units: 3 ms sets the moment 30,000 units ahead. With 0 the
        // moment has already come when the wait is called.
        const std::uint64_t until = os().clock.unbiasedInterruptTime() + ms * 10'000;
        os().clock.waitAwakeUntil(until);
        EXPECT_GE(os().clock.unbiasedInterruptTime(), until) << ms;
    }
    // A moment in the past returns at once; one beyond a second is cut to it.
    os().clock.waitAwakeUntil(0);
    const std::uint64_t start = os().clock.unbiasedInterruptTime();
    // This asks for 60 seconds, and the check below wants at least one to have passed. No upper
    // bound is asserted; a wait that was not cut would hold the test for a minute.
    os().clock.waitAwakeUntil(start + 600'000'000);
    EXPECT_GE(os().clock.unbiasedInterruptTime(), start + 10'000'000);
}

// The same table runs against the fake in the native tier. The prefix's
// user has English (United States) settings, as a prefix made from a host
// in the C locale has.
TEST(PlatformClock, MomentsAreWrittenAsTheUsersRegionalSettingsSay) {
    wchar_t locale[LOCALE_NAME_MAX_LENGTH] = L"";
    GetUserDefaultLocaleName(locale, LOCALE_NAME_MAX_LENGTH);
    // The expected texts are fixed, so under other settings the rows would fail one after another;
    // stopping here gives the single reason.
    ASSERT_EQ(base::win32::narrow(locale), "en-US") << "the table is of English (United States) settings";
    for (const fake::DateTextCase& c : fake::dateTextCases()) {
        const std::string shown = std::to_string(c.moment.year) + "-" + std::to_string(c.moment.month) + "-" +
                                  std::to_string(c.moment.day) + " " + std::to_string(c.moment.hour);
        EXPECT_EQ(os().clock.shortDate(c.moment), c.shortDate) << shown;
        EXPECT_EQ(os().clock.longTime(c.moment), c.longTime) << shown;
    }
}

TEST(PlatformModule, ExePath) {
    wchar_t path[MAX_PATH];
    const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    EXPECT_EQ(os().module.exePath(), base::win32::narrow(std::wstring_view(path, n)));
}

// Wine's SetSuspendState accepts and does nothing. The power library is
// loaded by the first request, not before, and stays.
TEST(PlatformPower, SuspendIsAskedOfThePowerLibraryLoadedAtTheFirstRequest) {
    EXPECT_EQ(GetModuleHandleW(L"powrprof.dll"), nullptr);
    EXPECT_FALSE(os().power.setSuspendState(false, true, false));
    const HMODULE powrprof = GetModuleHandleW(L"powrprof.dll");
    EXPECT_NE(powrprof, nullptr);
    EXPECT_FALSE(os().power.setSuspendState(true, true, false));
    EXPECT_EQ(GetModuleHandleW(L"powrprof.dll"), powrprof);
}

bool privilegeEnabled(platform::RawHandle token, std::int64_t luid) {
    const HANDLE h = reinterpret_cast<HANDLE>(token);
    DWORD size = 0;
    // This first call has no buffer and is meant to fail; it only stores the needed size for the
    // second call.
    GetTokenInformation(h, TokenPrivileges, nullptr, 0, &size);
    std::vector<std::uint8_t> buffer(size);
    if (!GetTokenInformation(h, TokenPrivileges, buffer.data(), size, &size)) return false;
    const auto* held = reinterpret_cast<const TOKEN_PRIVILEGES*>(buffer.data());
    for (DWORD i = 0; i < held->PrivilegeCount; ++i) {
        const LUID& l = held->Privileges[i].Luid;
        // The signed high part goes above the unsigned low part. This must match the packing in
        // lookupPrivilegeValue: high 0 and low 19 give 19.
        if (((static_cast<std::int64_t>(l.HighPart) << 32) | l.LowPart) == luid)
            return (held->Privileges[i].Attributes & SE_PRIVILEGE_ENABLED) != 0;
    }
    // A privilege that the token does not hold counts as not enabled, as does a token that cannot
    // be read.
    return false;
}

TEST(PlatformPower, ShutdownPrivilegeCanBeEnabled) {
    EXPECT_EQ(os().power.platformId(), platform::platformWin32Nt);
    // Adjusting needs the first right, and reading the result back in privilegeEnabled needs the
    // query right.
    auto token = os().power.openProcessToken(platform::tokenAdjustPrivileges | platform::tokenQuery);
    ASSERT_TRUE(token);
    const auto luid = os().power.lookupPrivilegeValue("SeShutdownPrivilege");
    ASSERT_TRUE(luid);
    EXPECT_FALSE(os().power.lookupPrivilegeValue("SeNoSuchPrivilege"));

    // It is switched off first so that switching it on has something to change, whatever state the
    // token began in. The state is read from the token each time, because the system call can
    // report success without having assigned the privilege.
    ASSERT_TRUE(os().power.adjustTokenPrivileges(token.get(), *luid, 0));
    EXPECT_FALSE(privilegeEnabled(token.get(), *luid));
    EXPECT_TRUE(os().power.adjustTokenPrivileges(token.get(), *luid, platform::sePrivilegeEnabled));
    EXPECT_TRUE(privilegeEnabled(token.get(), *luid));
}

// AdjustTokenPrivileges succeeds for a privilege the token lacks, with
// ERROR_NOT_ALL_ASSIGNED; only the system's own services hold this one.
TEST(PlatformPower, APrivilegeTheTokenLacksIsNotReportedAsEnabled) {
    auto token = os().power.openProcessToken(platform::tokenAdjustPrivileges | platform::tokenQuery);
    ASSERT_TRUE(token);
    const auto luid = os().power.lookupPrivilegeValue("SeCreateTokenPrivilege");
    ASSERT_TRUE(luid);
    EXPECT_FALSE(os().power.adjustTokenPrivileges(token.get(), *luid, platform::sePrivilegeEnabled));
    EXPECT_FALSE(privilegeEnabled(token.get(), *luid));
}

// Read back as the next call reports it. The system-wide state is not read:
// Wine 8 answers CallNtPowerInformation(SystemExecutionState) with
// ES_USER_PRESENT alone whatever is held (and keeps one state per process).
TEST(PlatformPower, TheThreadsExecutionStateFollowsTheReasonsToStayAwakeAsInTheFake) {
    // The steps work on the installed services, so the real ones must be in place before they run.
    platform::install(platform::win32::services());
    EXPECT_EQ(fake::runExecutionStateSteps(), fake::expectedExecutionStates());
}

TEST(PlatformNetBios, FirstAdapterReportsItsAddress) {
    platform::Ncb enumerate{.command = 0x37, .buffer = std::vector<std::uint8_t>(256)};  // NCBENUM
    ASSERT_EQ(os().netbios.netbios(enumerate), 0);
    // The answer begins with the number of adapters and their numbers follow, so buffer[1] means
    // something only when the count is at least 1.
    ASSERT_GE(enumerate.buffer[0], 1);

    platform::Ncb reset{.command = 0x32, .lana = enumerate.buffer[1], .buffer = {}};  // NCBRESET
    os().netbios.netbios(reset);
    platform::Ncb status{.command = 0x33, .lana = enumerate.buffer[1], .buffer = std::vector<std::uint8_t>(60)};
    // NetBIOS names have a fixed length and are padded with spaces, not zeros; the asterisk asks
    // for the local adapter.
    std::fill(std::begin(status.callName), std::end(status.callName), ' ');
    status.callName[0] = '*';
    const std::uint8_t code = os().netbios.netbios(status);  // NCBASTAT
    // Code 6 is accepted beside 0, since the test needs only the address in the first six bytes,
    // which must not be all zero.
    EXPECT_TRUE(code == 0 || code == 6) << int(code);
    EXPECT_NE(std::vector<std::uint8_t>(status.buffer.begin(), status.buffer.begin() + 6),
              std::vector<std::uint8_t>(6, 0));
}

TEST(PlatformSound, MissingResourcePlaysNothingAndStopAlwaysAnswers) {
    EXPECT_FALSE(os().sound.playResource("NO_SUCH_SOUND", platform::sndAsync | platform::sndMemory));
    EXPECT_TRUE(os().sound.stop());
}

TEST(PlatformSound, BuiltInSoundPlaysFromTheResource) {
    // Checked first, so that a failure below points to the playing and not to a missing resource.
    // Resource names ignore case, so the lower-case name below finds the same entry.
    ASSERT_NE(FindResourceW(nullptr, L"DEFWAVE", RT_RCDATA), nullptr) << "the built-in sound is not in the resources";
    EXPECT_TRUE(os().sound.playResource("defwave", platform::sndAsync | platform::sndMemory | platform::sndLoop));
    // A looping sound plays on until it is stopped, so this also keeps it out of the tests that
    // follow.
    EXPECT_TRUE(os().sound.stop());
}

using testfiles::tempFile;

TEST(PlatformMedia, MissingFileFailsWithText) {
    const auto opened = os().media.open(base::win32::narrow(tempFile(L"morvane-no-such-song.wav")));
    EXPECT_FALSE(opened.value);
    EXPECT_NE(opened.error.code, 0);
    EXPECT_FALSE(opened.error.text.empty());
}

TEST(PlatformMedia, WaveFileOpensPlaysAndStops) {
    const std::wstring path = tempFile(L"morvane-platform-test.wav");
    testfiles::writeWave(path, 0.1, false);
    {
        auto opened = os().media.open(base::win32::narrow(path));
        ASSERT_TRUE(opened.ok()) << opened.error.text;
        const auto device = opened.value.get();
        const auto mode = [&] { return os().media.mode(device); };
        EXPECT_EQ(testwait::readUntil(mode, platform::MediaMode::stopped, 1000), platform::MediaMode::stopped);
        const platform::SysError played = os().media.play(device);
        // A SysError tests true when it holds an error, so false here means that playing began.
        EXPECT_FALSE(played) << played.text;
        // A tenth of a second of sound ends by itself.
        EXPECT_EQ(testwait::readUntil(mode, platform::MediaMode::stopped, 2000), platform::MediaMode::stopped);
        // The sound has already ended by itself; stopping the device again must still succeed.
        EXPECT_FALSE(os().media.stop(device));
        EXPECT_EQ(testwait::readUntil(mode, platform::MediaMode::stopped, 1000), platform::MediaMode::stopped);
    }
    // The device is closed at the end of the block above, before the delete, which could fail on a
    // file still open.
    DeleteFileW(path.c_str());
}

}  // namespace
