// The fake's own models: they stand in for the system in every native test,
// so their rules are checked here (and against the real system in tests/win).
#include <gtest/gtest.h>

#include <cstring>

#include "fakes/fake_platform.h"
#include "fakes/activity_cases.h"
#include "fakes/execution_state_cases.h"
#include "fakes/hotkey_cases.h"
#include "fakes/date_text_cases.h"
#include "fakes/profile_cases.h"
#include "fakes/registry_cases.h"

namespace {

using platform::ReadStatus;

// Each case gets a platform of its own, so a value written by one case cannot reach the next. The
// what text tells which case failed, which the compared results alone would not.
TEST(FakeProfile, FollowsThePrivateProfileRules) {
    for (const fake::ProfileCase& c : fake::profileCases()) {
        fake::FakePlatform os;
        EXPECT_EQ(fake::runProfileCase(os.profile, "Morvane7.ini", c), c.expected) << c.what;
    }
}

TEST(FakeClock, WritesMomentsAsEnglishUnitedStatesSettingsDo) {
    fake::FakePlatform os;
    for (const fake::DateTextCase& c : fake::dateTextCases()) {
        // Names the moment in a failure message, in a form like 2024-1-15 7, because the two
        // compared texts do not tell which case they came from.
        const std::string shown = testing::PrintToString(c.moment.year) + "-" + std::to_string(c.moment.month) +
                                  "-" + std::to_string(c.moment.day) + " " + std::to_string(c.moment.hour);
        EXPECT_EQ(os.clock.shortDate(c.moment), c.shortDate) << shown;
        EXPECT_EQ(os.clock.longTime(c.moment), c.longTime) << shown;
    }
}

TEST(FakeProfile, FilesAreSeparateAndNamedWithoutCase) {
    fake::FakePlatform os;
    ASSERT_EQ(os.profile.writeString("Morvane7.ini", "Options", "Skin", "3"), 0);
    // The file name matches whatever its case, so this finds the 3 written above and not the
    // default 1.
    EXPECT_EQ(os.profile.readString("MORVANE7.INI", "Options", "Skin", "1"), "3");
    // A file that was never written gives the default, and reading it must not create it; the
    // exists check that follows would catch that.
    EXPECT_EQ(os.profile.readString("other.ini", "Options", "Skin", "1"), "1");
    EXPECT_FALSE(os.profile.exists("other.ini"));
}

TEST(FakeProfile, RefusedWriteKeepsTheOldValueAndIsRecorded) {
    fake::FakePlatform os;
    ASSERT_EQ(os.profile.writeString("Morvane7.ini", "View", "Top1", "10"), 0);
    // The switch is turned on only after a first write has succeeded, so there is an old value
    // that a refused write could damage.
    os.profile.failWrites = true;
    EXPECT_EQ(os.profile.writeString("Morvane7.ini", "View", "Top1", "20"), platform::errorAccessDenied);
    // Section and key are looked up in lower case although they were written as View and Top1, so
    // this also checks that case does not matter in them.
    EXPECT_EQ(os.profile.stored("Morvane7.ini", "view", "top1"), "10");
    // The log holds calls and not effects: the refused write of 20 stands in it beside the
    // accepted write of 10, with its arguments. A test that counts writes therefore counts refused
    // ones too.
    EXPECT_EQ(os.calls("profile.writeString"),
              (std::vector<std::string>{R"(profile.writeString("Morvane7.ini", "View", "Top1", "10"))",
                                        R"(profile.writeString("Morvane7.ini", "View", "Top1", "20"))"}));
}

TEST(FakeProfile, ALineKeepsTheNameItWasMadeWith) {
    fake::FakePlatform os;
    // The key name ends in a space. The next write, without the space and in lower case, still
    // finds this line and changes only its value, so the stored name stays "WOLIP " while the
    // value becomes 10.0.0.1.
    ASSERT_EQ(os.profile.writeString("Morvane7.ini", "Options", "WOLIP ", "10.0.0.255"), 0);
    ASSERT_EQ(os.profile.writeString("Morvane7.ini", "Options", "wolip", "10.0.0.1"), 0);
    EXPECT_EQ(os.profile.storedName("Morvane7.ini", "Options", "WOLIP"), "WOLIP ");
    EXPECT_EQ(os.profile.stored("Morvane7.ini", "Options", "WOLIP"), "10.0.0.1");
    // A key that has no line gives nullopt, which a test can tell apart from a line whose name is
    // an empty text.
    EXPECT_EQ(os.profile.storedName("Morvane7.ini", "Options", "Other"), std::nullopt);
}

// Starts with a backslash, while other lookups in these tests leave it out; the fake takes both
// forms as the same key.
constexpr const char* policies = "\\Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer";

TEST(FakeRegistry, FollowsTheRegistryRules) {
    for (const fake::RegistryCase& c : fake::registryCases()) {
        fake::FakePlatform os;
        // The case does all its work under one key path, on a registry that starts new each time,
        // so the order of the cases does not matter.
        EXPECT_EQ(c.run(os.registry, "\\Software\\MorvanePlatformTest"), c.expected) << c.what;
        EXPECT_EQ(os.registry.openHandles(), 0u) << c.what;  // every key it opened is closed
    }
}

TEST(FakeRegistry, ParentsAreMadeAndBinaryValuesAreAWrongType) {
    fake::FakePlatform os;
    // Setting one value makes the whole chain of keys above it, which is why the hasKey check
    // finds a parent that no line here created.
    os.registry.set(policies, "Blob", fake::FakeRegistry::Binary{{1, 2}});
    EXPECT_TRUE(os.registry.hasKey("Software\\Microsoft\\Windows"));
    auto key = os.registry.openKey(policies, false);
    ASSERT_TRUE(key.ok());
    // The open succeeds and the value exists, so the status has to be wrongType: a caller must be
    // able to tell a value of another type from a missing one. Neither the integer nor the string
    // read converts the two bytes.
    EXPECT_EQ(os.registry.readInteger(key.value.get(), "Blob").status, ReadStatus::wrongType);
    EXPECT_EQ(os.registry.readString(key.value.get(), "Blob").status, ReadStatus::wrongType);
}

TEST(FakeRegistry, WritesAndDeletesCanBeRefused) {
    fake::FakePlatform os;
    // Nothing was put into this registry before, so the key is opened with true here, unlike the
    // open with false of a key that already exists. The handle is good only while key lives.
    auto key = os.registry.openKey("\\Software\\Microsoft\\Windows\\CurrentVersion\\Run", true);
    const auto h = key.value.get();
    EXPECT_EQ(os.registry.writeString(h, "Morvane 9", "C:\\M.exe"), 0);
    // While writes are allowed, deleting a value that is not there answers errorFileNotFound. It
    // comes before the switch below, after which a delete answers errorAccessDenied instead.
    EXPECT_EQ(os.registry.deleteValue(h, "Other"), platform::errorFileNotFound);

    os.registry.failWrites = true;
    EXPECT_EQ(os.registry.writeInteger(h, "Morvane 9", 1), platform::errorAccessDenied);
    EXPECT_EQ(os.registry.deleteValue(h, "Morvane 9"), platform::errorAccessDenied);
    // Neither the refused integer write nor the refused delete touched the value: it is still the
    // string. The lookup spells the value name in lower case and the path without its leading
    // backslash.
    EXPECT_EQ(os.registry.get("Software\\Microsoft\\Windows\\CurrentVersion\\Run", "morvane 9"),
              fake::FakeRegistry::Value(std::string("C:\\M.exe")));
}

TEST(FakeTimers, LocalMomentBecomesUtcFileTime) {
    fake::FakePlatform os;
    // The offset is in minutes east of UTC, so 180 is UTC+3 and is subtracted to get from local
    // time to UTC.
    os.timers.utcOffsetAt = [](const platform::SystemTime&) { return 180; };
    // 2024-01-15 07:30 at UTC+3 is 04:30 UTC: 1705293000 s after 1970, which is
    // 11644473600 s after 1601.
    const platform::SystemTime local{2024, 1, 1, 15, 7, 30, 0, 0};
    // A file time counts steps of 100 ns, hence the factor of 10000000 for each second. The sum is
    // 13349766600 s, which gives 133497666000000000.
    EXPECT_EQ(os.timers.localToUtcFileTime(local), (1705293000LL + 11644473600LL) * 10000000LL);

    // 2023 is no leap year, so 29 February does not exist. The conversion must give nothing rather
    // than roll over to 1 March.
    const platform::SystemTime noSuchDay{2023, 2, 0, 29, 7, 30, 0, 0};
    EXPECT_EQ(os.timers.localToUtcFileTime(noSuchDay), std::nullopt);
}

TEST(FakeTimers, TimersAreIndependentAndCloseWithTheirOwner) {
    fake::FakePlatform os;
    auto first = os.timers.create(false, "");
    auto second = os.timers.create(false, "");
    ASSERT_EQ(os.timers.set(first.get(), 100, 0, true), platform::TimerArmed::Armed);
    ASSERT_EQ(os.timers.set(second.get(), 200, 0, true), platform::TimerArmed::Armed);
    // Cancelling the first timer must leave the second armed, which shows that the state is kept
    // for each handle and not for the fake as a whole.
    EXPECT_EQ(os.timers.cancel(first.get()).code, 0);
    EXPECT_FALSE(os.timers.timers.at(first.get()).armed);
    EXPECT_TRUE(os.timers.timers.at(second.get()).armed);

    // The number is copied before the reset, because the owner no longer gives it afterwards. The
    // fake keeps the entry of a closed timer with open set to false, so the test can still look it
    // up and see that arming it again is refused.
    const auto h = second.get();
    second.reset();
    EXPECT_FALSE(os.timers.timers.at(h).open);
    EXPECT_EQ(os.timers.set(h, 300, 0, true), platform::TimerArmed::Refused);
}

TEST(FakeClock, AdvancesAcrossMidnightAndStopsInterruptTimeWhileAsleep) {
    fake::FakePlatform os;
    os.clock.setLocalTime(2024, 2, 28, 23, 59, 59, 500);  // a Wednesday in a leap year
    // The true says that the time passes asleep. From 23:59:59.500, 600 ms lead to 00:00:00.100 on
    // 29 February, and the 24 hours to the same time on 1 March, a Friday, which is day 5.
    os.clock.advance(std::chrono::hours(24) + std::chrono::milliseconds(600), true);
    EXPECT_EQ(os.clock.localTime(), (platform::SystemTime{2024, 3, 5, 1, 0, 0, 0, 100}));
    // The tick count goes on during sleep, 86400000 + 600 ms, while the unbiased interrupt time
    // stays at 0. Code that measures waking time has to read the latter.
    EXPECT_EQ(os.clock.tickCount(), 86400600u);
    EXPECT_EQ(os.clock.unbiasedInterruptTime(), 0u);

    os.clock.advance(std::chrono::seconds(2));
    // Two seconds awake are 20000000 steps of 100 ns; the day asleep before them adds nothing.
    EXPECT_EQ(os.clock.unbiasedInterruptTime(), 20000000u);

    // Setting the clock back moves local time only.
    os.clock.shift(-std::chrono::hours(25));
    // From 1 March 00:00:02.100, 25 hours back is 28 February 23:00:02.100, a Wednesday again.
    // Both counters keep their values, so an interval measured by them survives a change of the
    // clock.
    EXPECT_EQ(os.clock.localTime(), (platform::SystemTime{2024, 2, 3, 28, 23, 0, 2, 100}));
    EXPECT_EQ(os.clock.tickCount(), 86402600u);
    EXPECT_EQ(os.clock.unbiasedInterruptTime(), 20000000u);
}

TEST(FakeHotkeys, ACombinationIsHeldByOneOwner) {
    fake::FakePlatform os;
    // The 100 and 200 are two different owners, so the steps can let one ask for a combination
    // that the other holds.
    EXPECT_EQ(fake::runHotkeySteps(os.hotkeys, {100, 200}), fake::expectedHotkeyResults());

    // Stands for a combination held by another program: no owner in this test has it, yet
    // registering it fails.
    os.hotkeys.takenElsewhere.insert({platform::modAlt, platform::vkF12});
    EXPECT_FALSE(os.hotkeys.registerHotKey(100, 2, platform::modAlt, platform::vkF12));
}

TEST(FakePower, APrivilegeIsEnabledThroughAnOpenTokenByTheIdentifierOfItsName) {
    fake::FakePlatform os;
    // Lookups are answered in the order they are scripted: the first gets 7, the second 8. The two
    // lookups below must keep their order for other to be 7 and shutdown 8.
    os.power.luid.then(7).then(8);
    const std::int64_t other = *os.power.lookupPrivilegeValue("SeOtherPrivilege");
    const std::int64_t shutdown = *os.power.lookupPrivilegeValue("SeShutdownPrivilege");
    auto token = os.power.openProcessToken(platform::tokenAdjustPrivileges);
    // The token is a temporary that closes when the lambda returns, so what remains is the number
    // of a handle that was once valid. It serves below to show that a closed token is refused.
    const platform::RawHandle closed = [&] { return os.power.openProcessToken(0).get(); }();

    // Success here must not count as the shutdown privilege being enabled. Nor does the next call,
    // which names the right privilege but passes 0 as its attributes; the first exit request is
    // therefore recorded with false.
    EXPECT_TRUE(os.power.adjustTokenPrivileges(token.get(), other, platform::sePrivilegeEnabled));
    EXPECT_TRUE(os.power.adjustTokenPrivileges(token.get(), shutdown, 0));
    EXPECT_FALSE(os.power.adjustTokenPrivileges(closed, shutdown, platform::sePrivilegeEnabled));
    // No lookup gave out 99, so the call fails although the token is open.
    EXPECT_FALSE(os.power.adjustTokenPrivileges(token.get(), 99, platform::sePrivilegeEnabled));
    os.power.exitWindowsEx(platform::ewxLogoff, 0);
    EXPECT_TRUE(os.power.adjustTokenPrivileges(token.get(), shutdown, platform::sePrivilegeEnabled));
    os.power.exitWindowsEx(platform::ewxReboot, 3);
    // The last field holds whether the shutdown privilege was enabled at the moment of the
    // request: false for the logoff, true for the reboot, since the enabling call stands between
    // them.
    EXPECT_EQ(os.power.exitRequests, (std::vector<fake::FakePower::ExitRequest>{{platform::ewxLogoff, 0, false},
                                                                                {platform::ewxReboot, 3, true}}));
    token.reset();
    // Reaches 0 only if the temporary token of the lambda was counted as closed too.
    EXPECT_EQ(os.power.openTokens, 0);
}

TEST(FakePower, TheExecutionStateFollowsTheSystemsSteps) {
    fake::FakePlatform os;
    // The steps below take no platform as an argument, so the fake has to be installed before they
    // run.
    os.install();
    EXPECT_EQ(fake::runExecutionStateSteps(), fake::expectedExecutionStates());
}

// The NetBIOS rules the program relies on, which the Windows tier checks
// on the real system for the good path.
TEST(FakeNetBios, AdaptersAnswerAfterAResetForTheLocalName) {
    using NB = fake::FakeNetBios;
    fake::FakePlatform os;
    // Three kinds of adapter: 3 works, 0 exists but is missing from the enumeration, and 5 is
    // enumerated but answers a status query with an error code.
    os.netbios.adapters = {{.lana = 3, .mac = {1, 2, 3, 4, 5, 6}}, {.lana = 0, .listed = false},
                           {.lana = 5, .statusCode = 0x40}};
    platform::Ncb enumerate{.command = platform::ncbEnum, .buffer = std::vector<std::uint8_t>(256)};
    ASSERT_EQ(os.netbios.netbios(enumerate), platform::nrcGoodRet);
    // The first byte is the number of adapters, the bytes after it are their lana numbers: 2, then
    // 3 and 5. The last 0 is the untouched rest of the buffer and not the unlisted adapter 0,
    // which the count leaves out.
    EXPECT_EQ(std::vector<std::uint8_t>(enumerate.buffer.begin(), enumerate.buffer.begin() + 4),
              (std::vector<std::uint8_t>{2, 3, 5, 0}));
    // One byte less than the size that worked above is refused.
    platform::Ncb shortEnum{.command = platform::ncbEnum, .buffer = std::vector<std::uint8_t>(255)};
    EXPECT_EQ(os.netbios.netbios(shortEnum), NB::nrcBufLen);

    // Sends a status query and returns the code with the first six bytes of the buffer, where the
    // adapter's address goes. The size must be at least 6 for that copy, and name must hold as
    // many characters as callName, since memcpy takes them all; hence the names padded with
    // spaces.
    auto status = [&](std::uint8_t lana, const char* name, std::size_t size) {
        platform::Ncb ncb{.command = platform::ncbAstat, .lana = lana, .buffer = std::vector<std::uint8_t>(size)};
        std::memcpy(ncb.callName, name, sizeof ncb.callName);
        const std::uint8_t code = os.netbios.netbios(ncb);
        return std::make_pair(code, std::vector<std::uint8_t>(ncb.buffer.begin(), ncb.buffer.begin() + 6));
    };
    auto reset = [&](std::uint8_t lana) {
        platform::Ncb ncb{.command = platform::ncbReset, .lana = lana};
        return os.netbios.netbios(ncb);
    };
    const char* local = "*               ";
    // Six zero bytes are the buffer as it was handed in, so comparing with none checks that a
    // failed query writes no address.
    const std::vector<std::uint8_t> none(6), mac{1, 2, 3, 4, 5, 6};
    // Asked before any reset of adapter 3, the query fails; after the reset below the same query
    // succeeds. The order of these lines is what is tested.
    EXPECT_EQ(status(3, local, 60), std::make_pair(NB::nrcEnvNotDef, none));
    EXPECT_EQ(reset(3), platform::nrcGoodRet);
    // No adapter has the number 9, so even the reset fails.
    EXPECT_EQ(reset(9), NB::nrcBridge);
    EXPECT_EQ(status(3, "OTHER           ", 60), std::make_pair(NB::nrcCmdTimeout, none));
    // A buffer of 59 bytes is too short, one of 60 is enough.
    EXPECT_EQ(status(3, local, 59).first, NB::nrcBufLen);
    EXPECT_EQ(status(3, local, 60), std::make_pair(platform::nrcGoodRet, mac));
    EXPECT_EQ(reset(5), platform::nrcGoodRet);
    // The reset of adapter 5 succeeds, so the error of its status query is its own statusCode and
    // not the missing reset.
    EXPECT_EQ(status(5, local, 60), std::make_pair(std::uint8_t(0x40), none));
    EXPECT_EQ(reset(0), platform::nrcGoodRet);  // left out of the list, not out of the system
    EXPECT_EQ(status(0, local, 60).first, platform::nrcGoodRet);

    // With this code set, even adapter 3, which was reset and has just answered, returns it and
    // gives no address.
    os.netbios.missingCode = 0x40;
    EXPECT_EQ(status(3, local, 60), std::make_pair(std::uint8_t(0x40), none));
}

// An identifier that names no process any more is no refusal: the system's
// call treats a process that has already ended so.
TEST(FakeProcesses, TerminateEndsOnlyTerminableProcesses) {
    fake::FakePlatform os;
    os.processes.running = {{10, "C:\\WINDOWS\\NOTEPAD.EXE", "notepad.exe", true},
                            {11, "System", std::nullopt, false}};
    // One scripted refusal, used up by the first call. The second call for the same process then
    // meets the process's own flag, false, and gets errorAccessDenied.
    os.processes.refusals.then({87, "The parameter is incorrect."});
    EXPECT_EQ(os.processes.terminate(11, 0).code, 87);
    EXPECT_EQ(os.processes.terminate(11, 0).code, platform::errorAccessDenied);
    EXPECT_FALSE(os.processes.terminate(10, 0));
    // The process ended with the call before, so this one finds nothing to end, reports no error
    // and adds no second entry to the terminated list.
    EXPECT_FALSE(os.processes.terminate(10, 0));
    EXPECT_EQ(os.processes.terminated, std::vector<std::uint32_t>{10});
    EXPECT_EQ(os.processes.snapshot(), (std::vector<platform::ProcessEntry>{{11, "System"}}));
}

// The computer of the native tier: two processors, one of which the busy
// loop takes; datagrams to 127.0.0.0/8 go over the loopback adapter when time
// passes, each with its 28 bytes of IP and UDP headers, counted out and in.
class FakeWorld final : public fake::ActivityWorld {
public:
    explicit FakeWorld(fake::FakePlatform& os) : os_(os) {
        // Puts the tick count at 108000000 ms, far beyond the last input at 1000, so the world
        // starts with a long idle time.
        os.clock.advance(std::chrono::hours(30));
        os.activity.lastInput = 1000;
        os.activity.times = platform::ProcessorTimes{5'000'000, 7'000'000, 3'000'000};
        os.activity.adapters = std::vector<platform::NetworkAdapter>{
            {"Ethernet", "Intel(R) Ethernet Connection", 6, 90'000, 40'000},
            {"Loopback Pseudo-Interface 1", "Software Loopback Interface 1", platform::ifTypeSoftwareLoopback, 500, 500},
        };
    }
    void input() override {
        // One millisecond passes first, so the new input gets a later tick than anything before
        // it, even when two inputs follow each other directly.
        os_.clock.advance(std::chrono::milliseconds(1));
        os_.activity.lastInput = static_cast<std::uint32_t>(os_.clock.tickCount());
    }
    // One processor is busy and the other idle for ms. Kernel time includes idle time, so the
    // total is kernel plus user: for 10 ms each of the three grows by 100000, making 200000 in
    // total, of which 100000 is idle, a load of one half.
    void work(std::uint32_t ms) override {
        os_.clock.advance(std::chrono::milliseconds(ms));
        times().user += ms * unitsPerMs;
        times().idle += ms * unitsPerMs;
        times().kernel += ms * unitsPerMs;
    }
    void pause(std::uint32_t ms) override {
        os_.clock.advance(std::chrono::milliseconds(ms));
        // Both processors are idle, so idle and kernel grow by the same amount and user not at
        // all: the load over a pause is 0.
        times().idle += 2 * ms * unitsPerMs;
        times().kernel += 2 * ms * unitsPerMs;
        // The index outlives the call, so a datagram is counted in the first pause after it was
        // sent and not again in later ones. It relies on the sent list only growing.
        for (; delivered_ < os_.udp.sent.size(); ++delivered_) {
            const fake::FakeUdp::Datagram& d = os_.udp.sent[delivered_];
            if (d.address >> 24 != 127) continue;
            for (platform::NetworkAdapter& a : *os_.activity.adapters) {
                if (a.type != platform::ifTypeSoftwareLoopback) continue;
                a.outOctets += d.bytes.size() + 28;
                a.inOctets += d.bytes.size() + 28;
            }
        }
    }
    void start(const std::string& exe) override {
        os_.processes.running.push_back({nextPid_, exe, exe});
        nextPid_ += 4;
    }

private:
    static constexpr std::uint64_t unitsPerMs = 10'000;
    // Reads through the optional without a check, so it needs the times the constructor sets.
    platform::ProcessorTimes& times() { return *os_.activity.times; }
    fake::FakePlatform& os_;
    std::size_t delivered_ = 0;
    std::uint32_t nextPid_ = 2000;
};

TEST(FakeActivity, BehavesAsTheSystemInEachCase) {
    for (const fake::ActivityCase& c : fake::activityCases()) {
        fake::FakePlatform os;
        os.install();
        FakeWorld world(os);
        // A case returns its complaints as texts; an empty list means that it passed, and a
        // failure prints them.
        EXPECT_EQ(c.run(os.services(), world), std::vector<std::string>{}) << c.what;
    }
}

TEST(FakeActivity, ReturnsItsFieldsAsTheyStandAndLogsEachCall) {
    fake::FakePlatform os;
    os.activity.lastInput = 77;
    os.activity.times = platform::ProcessorTimes{1, 2, 3};
    os.activity.adapters = std::vector<platform::NetworkAdapter>{{"lo", "loopback", 24, 5, 6}};
    EXPECT_EQ(os.activity.lastInputTick(), 77u);
    EXPECT_EQ(os.activity.processorTimes(), (platform::ProcessorTimes{1, 2, 3}));
    EXPECT_EQ(os.activity.networkAdapters(), (std::vector<platform::NetworkAdapter>{{"lo", "loopback", 24, 5, 6}}));
    // An empty optional stands for a reading the system could not give. It must come back as
    // nullopt and not as 0 or an empty list.
    os.activity.lastInput.reset();
    os.activity.times.reset();
    os.activity.adapters.reset();
    EXPECT_EQ(os.activity.lastInputTick(), std::nullopt);
    EXPECT_EQ(os.activity.processorTimes(), std::nullopt);
    EXPECT_EQ(os.activity.networkAdapters(), std::nullopt);
    // Calls that gave nothing are logged like the others, so the three names appear twice, in the
    // order they were made.
    EXPECT_EQ(os.calls("activity."),
              (std::vector<std::string>{"activity.lastInputTick()", "activity.processorTimes()",
                                        "activity.networkAdapters()", "activity.lastInputTick()",
                                        "activity.processorTimes()", "activity.networkAdapters()"}));
}

}  // namespace
