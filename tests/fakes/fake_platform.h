#pragma once
// Recording fake of the platform services: every call is logged in order as
// "group.method(args)", results come from scripts or from small in-memory
// models of the system (profile files, registry, processes, timers, media).
#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/platform.h"

namespace fake {

// ASCII-only case folding, as the program's names are ASCII.
struct NoCaseLess {
    bool operator()(std::string_view a, std::string_view b) const;
    using is_transparent = void;
};

class CallLog {
public:
    void add(std::string call) { calls_.push_back(std::move(call)); }
    // Calls whose text starts with prefix ("" = all), e.g. "power." or "hotkeys.registerHotKey".
    std::vector<std::string> calls(std::string_view prefix = {}) const;
    void clear() { calls_.clear(); }

private:
    std::vector<std::string> calls_;
};

// Scripted results: queued values first, then the fallback for every later call.
template <class T>
struct Script {
    Script(T initial = T{}) : fallback(std::move(initial)) {}
    T fallback;
    std::deque<T> queued;
    Script& then(T value) {
        queued.push_back(std::move(value));
        return *this;
    }
    T next() {
        if (queued.empty()) return fallback;
        T value = std::move(queued.front());
        queued.pop_front();
        return value;
    }
};

class Group {
protected:
    explicit Group(CallLog& log, std::string name) : log_(log), name_(std::move(name)) {}
    template <class... A>
    void record(std::string_view method, const A&... args);

private:
    CallLog& log_;
    std::string name_;
};

// The process's token and the requests to end the session or to sleep. A
// privilege counts as enabled once an open token was adjusted with the
// enabled attribute for the identifier its name was looked up to.
class FakePower final : public platform::Power, Group {
public:
    // Runs at each exitWindowsEx, before its result.
    std::function<void()> onExitWindows = [] {};
    struct ExitRequest {
        std::uint32_t flags = 0;
        std::uint32_t reason = 0;
        bool shutdownPrivilege = false;  // enabled when the request was made
        bool operator==(const ExitRequest&) const = default;
    };
    struct SuspendRequest {
        bool hibernate = false;
        bool forceCritical = false;
        bool disableWakeEvent = false;
        bool operator==(const SuspendRequest&) const = default;
    };
    explicit FakePower(CallLog& log) : Group(log, "power") {}
    int versionPlatform = platform::platformWin32Nt;
    Script<bool> tokenOpens{true};
    Script<std::optional<std::int64_t>> luid{std::int64_t{0x13}};
    Script<bool> adjusts{true};
    Script<platform::SysError> exitErrors;     // none: the request is accepted
    // Likewise; errorProcNotFound plays a system without SetSuspendState.
    Script<platform::SysError> suspendErrors;
    // false: the system refuses the call (it returns 0) and the state stays.
    Script<bool> executionStateTaken{true};
    int openTokens = 0;
    // The calling thread's state, as the system keeps one per thread: the
    // flags of its latest call with esContinuous (a call without it only
    // resets the idle timers once). The program calls from one thread.
    std::uint32_t executionState = platform::esContinuous;
    std::set<std::string> enabledPrivileges;
    std::vector<ExitRequest> exitRequests;        // every request, accepted or not
    std::vector<SuspendRequest> suspendRequests;  // likewise

    int platformId() override;
    platform::Owned<platform::Power> openProcessToken(std::uint32_t access) override;
    std::optional<std::int64_t> lookupPrivilegeValue(const std::string& name) override;
    bool adjustTokenPrivileges(platform::RawHandle token, std::int64_t luid, std::uint32_t attributes) override;
    platform::SysError exitWindowsEx(std::uint32_t flags, std::uint32_t reason) override;
    platform::SysError setSuspendState(bool hibernate, bool forceCritical, bool disableWakeEvent) override;
    std::uint32_t setThreadExecutionState(std::uint32_t flags) override;
    void close(platform::RawHandle token) override;

private:
    platform::RawHandle nextToken_ = 0x100;
    std::set<platform::RawHandle> tokens_;                 // open tokens
    std::map<std::int64_t, std::string> privilegeNames_;  // identifier -> name, as looked up
};

class FakeModule final : public platform::Module, Group {
public:
    explicit FakeModule(CallLog& log) : Group(log, "module") {}
    std::string path = "C:\\Program Files\\Morvane\\Morvane.exe";

    std::string exePath() override;
    bool samePath(const std::string& a, const std::string& b) override;
};

class FakeShell final : public platform::Shell, Group {
public:
    struct Execution {
        platform::WindowHandle owner = 0;
        std::optional<std::string> operation;
        std::string file;
        std::string parameters;
        std::optional<std::string> directory;
        int showCommand = 0;
        bool operator==(const Execution&) const = default;
    };
    explicit FakeShell(CallLog& log) : Group(log, "shell") {}
    Script<std::intptr_t> results{42};
    std::vector<Execution> executions;  // every request, whatever its answer

    std::intptr_t shellExecute(platform::WindowHandle owner, const std::optional<std::string>& operation,
                               const std::string& file, const std::string& parameters,
                               const std::optional<std::string>& directory, int showCommand) override;
};

// Ending the process that runs the program: nothing of it runs afterwards,
// so the fake's terminate() of selfPid throws this instead of returning.
struct ProcessEnded {};

// Running processes; terminate() ends a terminable one, refuses the others
// with the next of `refusals`, and ends nothing, successfully, for an
// identifier that names no running process, as the system's call does.
class FakeProcesses final : public platform::Processes, Group {
public:
    struct Process {
        std::uint32_t pid = 0;
        std::string exeFile;                  // as the snapshot reports it
        std::optional<std::string> baseName;  // nullopt: cannot be opened or named
        bool terminable = true;
    };
    explicit FakeProcesses(CallLog& log) : Group(log, "processes") {}
    std::vector<Process> running;
    bool snapshotFails = false;
    bool enumFails = false;
    std::uint32_t selfPid = 4242;
    Script<platform::SysError> refusals{platform::SysError{platform::errorAccessDenied, "Access is denied."}};
    std::vector<std::uint32_t> terminated;

    std::optional<std::vector<platform::ProcessEntry>> snapshot() override;
    std::optional<std::vector<std::uint32_t>> enumProcesses() override;
    std::optional<std::string> processBaseName(std::uint32_t pid) override;
    platform::SysError terminate(std::uint32_t pid, std::uint32_t exitCode) override;
    std::uint32_t currentProcessId() override;
};

// HKEY_CURRENT_USER in memory: key paths and value names compared without case,
// opening a missing key without create fails, creating makes every parent.
class FakeRegistry final : public platform::Registry, Group {
public:
    struct Binary {
        std::vector<std::uint8_t> bytes;
        bool operator==(const Binary&) const = default;
    };
    using Value = std::variant<std::int32_t, std::string, Binary>;

    explicit FakeRegistry(CallLog& log) : Group(log, "registry") {}
    bool failWrites = false;  // writes and deletes answer access denied
    long openFailure = 0;     // non-zero: every open fails with this code

    void set(const std::string& path, const std::string& name, Value value);
    std::optional<Value> get(const std::string& path, const std::string& name) const;
    bool hasKey(const std::string& path) const;
    std::size_t openHandles() const { return open_.size(); }

    platform::Result<platform::Owned<platform::Registry>> openKey(const std::string& path, bool create) override;
    platform::RegRead<std::int32_t> readInteger(platform::RawHandle key, const std::string& name) override;
    platform::RegRead<std::string> readString(platform::RawHandle key, const std::string& name) override;
    long writeInteger(platform::RawHandle key, const std::string& name, std::int32_t value) override;
    long writeString(platform::RawHandle key, const std::string& name, const std::string& value) override;
    long deleteValue(platform::RawHandle key, const std::string& name) override;
    void close(platform::RawHandle key) override;

private:
    using Values = std::map<std::string, Value, NoCaseLess>;
    Values* values(platform::RawHandle key);
    void createKey(const std::string& path);
    long write(platform::RawHandle key, const std::string& name, Value value);

    std::map<std::string, Values, NoCaseLess> keys_;
    std::map<platform::RawHandle, std::string> open_;
    platform::RawHandle nextKey_ = 0x200;
};

// Private-profile files in memory, with the system's rules: names are trimmed
// and compared without case, values are trimmed and end at a line break when
// written, lose one pair of enclosing quotes when read, and read back cut to
// 2047 characters; a default loses its trailing blanks. A name without a
// directory is a file of the Windows directory, a distinct name from its full
// path. Folders: the Windows directory, the local application data folder
// with its parents, and those made; a file goes only into one of them.
class FakeProfile final : public platform::Profile, Group {
public:
    explicit FakeProfile(CallLog& log) : Group(log, "profile") {}
    // Every file is one the user marked read-only: each write is refused
    // with access denied.
    bool failWrites = false;
    // The user may not write the Windows directory or the files in it
    // (access denied), as on Windows with UAC.
    bool windowsDirectoryDenied = false;
    std::string windowsDir = "C:\\Windows";
    std::optional<std::string> localAppDataDir = "C:\\Users\\morvane\\AppData\\Local";
    // The process's virtualization: off, as for a 64-bit process.
    Script<std::optional<bool>> virtualization{false};
    // Every copy of a file is refused with this error (a file in use, a full disk).
    std::optional<long> copyRefusal;

    // The stored text, as the file holds it; nullopt when the key is absent.
    std::optional<std::string> stored(const std::string& file, const std::string& section,
                                      const std::string& key) const;
    void set(const std::string& file, const std::string& section, const std::string& key, const std::string& value);
    bool exists(const std::string& file) const { return files_.contains(trim(file)); }
    // The key's name as its line in the file spells it: as the write that
    // made the line gave it, blanks included.
    std::optional<std::string> storedName(const std::string& file, const std::string& section,
                                          const std::string& key) const;

    std::string readString(const std::string& file, const std::string& section, const std::string& key,
                           const std::string& fallback) override;
    long writeString(const std::string& file, const std::string& section, const std::string& key,
                     const std::string& value) override;

    // The bytes a file begins with. A file the program wrote begins with the
    // UTF-16 mark; one set here without a mark reads as holding nothing, as
    // the system reads UTF-16 text it takes for single-byte text.
    void setHead(const std::string& file, std::string bytes) { heads_[trim(file)] = std::move(bytes); }
    bool failMarks = false;
    std::optional<std::string> readHead(const std::string& file, std::size_t max) override;
    bool prependUnicodeMark(const std::string& file) override;
    std::optional<std::uint32_t> attributes(const std::string& file) override;
    std::optional<bool> mayWrite(const std::string& file) override;
    long copyFile(const std::string& from, const std::string& to) override;
    long createDirectory(const std::string& path) override;
    std::string windowsDirectory() override;
    std::optional<bool> virtualized() override;
    std::optional<std::string> localAppData() override;

private:
    static std::string trim(std::string_view s);
    // The folder a file lives in: the Windows directory for a bare name.
    std::string folderOf(const std::string& file) const;
    bool folderExists(const std::string& path) const;
    bool writable(const std::string& file) const;
    std::set<std::string, NoCaseLess> madeFolders_;
    bool readable(const std::string& file) const;
    std::map<std::string, std::string, NoCaseLess> heads_;
    struct Line {
        std::string name;
        std::string value;
    };
    const Line* line(const std::string& file, const std::string& section, const std::string& key) const;
    using Section = std::map<std::string, Line, NoCaseLess>;
    using File = std::map<std::string, Section, NoCaseLess>;
    std::map<std::string, File, NoCaseLess> files_;
};

class FakeUdp final : public platform::Udp, Group {
public:
    struct Datagram {
        platform::RawHandle socket = 0;
        std::uint32_t address = 0;
        std::uint16_t port = 0;
        std::vector<std::uint8_t> bytes;
    };
    explicit FakeUdp(CallLog& log) : Group(log, "udp") {}
    // Names resolve through this table, without case; others are not found
    // (11001). An empty name is this computer's own, as the system's lookup
    // takes it.
    std::string computerName = "MORVANE-PC";
    std::map<std::string, std::uint32_t, NoCaseLess> hosts{{"localhost", 0x7F000001}, {"MORVANE-PC", 0xC0A80117}};
    Script<platform::SysError> openErrors;
    Script<platform::SysError> sendErrors;
    std::vector<Datagram> sent;
    int openSockets = 0;

    platform::Result<std::uint32_t> resolve(const std::string& host) override;
    platform::Result<platform::Owned<platform::Udp>> openBroadcastSocket() override;
    platform::Result<std::size_t> sendTo(platform::RawHandle socket, std::uint32_t address, std::uint16_t port,
                                         std::span<const std::uint8_t> bytes) override;
    void close(platform::RawHandle socket) override;

private:
    platform::RawHandle nextSocket_ = 0x300;
};

// NetBIOS with its adapters: the enumeration lists their numbers in order;
// an adapter answers a status call only after a reset, only for the local
// name ("*" and fifteen blanks), with its address in the buffer's first six
// bytes. Wrong numbers, short buffers and unknown commands fail as the
// system's codes say.
class FakeNetBios final : public platform::NetBios, Group {
public:
    struct Adapter {
        std::uint8_t lana = 0;
        std::array<std::uint8_t, 6> mac{};
        // The status call's code; 0 and 6 (the names did not fit) fill the buffer.
        std::uint8_t statusCode = platform::nrcGoodRet;
        bool listed = true;  // false: left out of the enumeration, yet it answers to its number
    };
    static constexpr std::uint8_t nrcBufLen = 0x01;     // buffer too small
    static constexpr std::uint8_t nrcCmdTimeout = 0x05; // no computer of that name answered
    static constexpr std::uint8_t nrcIllCmd = 0x03;
    static constexpr std::uint8_t nrcBridge = 0x23;     // no adapter of that number
    static constexpr std::uint8_t nrcEnvNotDef = 0x34;  // the adapter was not reset
    explicit FakeNetBios(CallLog& log) : Group(log, "netbios") {}
    std::vector<Adapter> adapters;
    std::uint8_t enumCode = platform::nrcGoodRet;  // non-zero: the enumeration fails, its buffer untouched
    std::uint8_t missingCode = 0;                  // non-zero: NetBIOS is missing, every call fails so

    std::uint8_t netbios(platform::Ncb& ncb) override;

private:
    std::set<std::uint8_t> reset_;
};

class FakeTimers final : public platform::WaitableTimers, Group {
public:
    struct Timer {
        bool manualReset = false;
        std::string name;
        bool armed = false;
        std::int64_t due = 0;
        std::int32_t period = 0;
        bool resume = false;
        bool open = true;
        bool signalled = false;  // a test says when it came due; set() clears it
    };
    explicit FakeTimers(CallLog& log) : Group(log, "timers") {}
    Script<bool> creates{true};
    Script<bool> sets{true};
    // Of the sets that succeed: whether the power plan lets them wake.
    Script<bool> wakes{true};
    Script<platform::SysError> cancelErrors;  // for an open timer
    // Local time minus UTC in minutes, at a local moment: the zone's rules.
    std::function<int(const platform::SystemTime&)> utcOffsetAt = [](const platform::SystemTime&) { return 0; };
    std::map<platform::RawHandle, Timer> timers;

    platform::Owned<platform::WaitableTimers> create(bool manualReset, const std::string& name) override;
    platform::TimerArmed set(platform::RawHandle timer, std::int64_t dueTime, std::int32_t periodMs,
                             bool resume) override;
    platform::SysError cancel(platform::RawHandle timer) override;
    bool signalled(platform::RawHandle timer) override;
    std::optional<std::int64_t> localToUtcFileTime(const platform::SystemTime& local) override;
    void close(platform::RawHandle timer) override;

private:
    Timer* find(platform::RawHandle timer);
    platform::RawHandle nextTimer_ = 0x400;
};

class FakeSound final : public platform::Sound, Group {
public:
    struct Playing {
        std::string resource;
        std::uint32_t flags = 0;
    };
    explicit FakeSound(CallLog& log) : Group(log, "sound") {}
    std::set<std::string, NoCaseLess> resources{"DEFWAVE"};
    std::optional<Playing> playing;

    bool playResource(const std::string& name, std::uint32_t flags) override;
    bool stop() override;
};

// Files in `playable` open (names compared without case); others fail with
// MCI's "file not found" (275). A played device stays playing until finish().
class FakeMedia final : public platform::Media, Group {
public:
    explicit FakeMedia(CallLog& log) : Group(log, "media") {}
    std::set<std::string, NoCaseLess> playable;
    Script<platform::SysError> playErrors;
    std::map<platform::RawHandle, platform::MediaMode> devices;  // open devices

    void finish();  // every playing device reaches its end

    platform::Result<platform::Owned<platform::Media>> open(const std::string& file) override;
    platform::SysError play(platform::RawHandle device) override;
    platform::SysError stop(platform::RawHandle device) override;
    platform::MediaMode mode(platform::RawHandle device) override;
    void close(platform::RawHandle device) override;

private:
    platform::RawHandle nextDevice_ = 1;
};

class FakeClock final : public platform::Clock, Group {
public:
    explicit FakeClock(CallLog& log);
    void setLocalTime(int year, int month, int day, int hour, int minute, int second, int milliseconds = 0);
    // Time passes: local time, tick count and interrupt time always, the
    // unbiased interrupt time only while awake.
    void advance(std::chrono::milliseconds span, bool asleep = false);
    // The user sets the clock forward or back: only local time moves.
    void shift(std::chrono::milliseconds span) { local_ += span; }
    // The clocks as a test reads them, without a logged call.
    std::chrono::sys_time<std::chrono::milliseconds> local() const { return local_; }
    std::uint64_t interrupt() const { return interrupt_; }
    std::uint64_t sinceBoot() const { return sinceBoot_; }
    // Local time minus UTC, in minutes.
    int utcOffsetMinutes = 0;
    // Told how long each wait blocked the program, in whole milliseconds.
    std::function<void(std::uint64_t ms)> onWait = [](std::uint64_t) {};

    platform::SystemTime localTime() override;
    std::uint64_t unbiasedInterruptTime() override;
    std::uint64_t interruptTime() override;
    std::uint64_t tickCount() override;
    std::int64_t utcFileTime() override;
    // Time passes, awake, up to the next whole millisecond at or after `until`.
    void waitAwakeUntil(std::uint64_t until) override;
    // As English (United States) settings write them: "1/5/2024" and
    // "7:03:09 PM". Each refuses its own fields when they name no day of the
    // years 1601 to 30827, or no time of day.
    std::optional<std::string> shortDate(const platform::SystemTime& t) override;
    std::optional<std::string> longTime(const platform::SystemTime& t) override;

private:
    std::chrono::sys_time<std::chrono::milliseconds> local_;
    std::uint64_t interrupt_ = 0;
    std::uint64_t sinceBoot_ = 0;  // 100 ns
    std::uint64_t tick_ = 0;
};

// Registered hotkeys; a combination is refused (1409) while anyone holds it.
class FakeHotkeys final : public platform::Hotkeys, Group {
public:
    struct Key {
        unsigned modifiers = 0;
        unsigned vk = 0;
        auto operator<=>(const Key&) const = default;
    };
    explicit FakeHotkeys(CallLog& log) : Group(log, "hotkeys") {}
    std::set<Key> takenElsewhere;
    std::map<std::pair<platform::WindowHandle, int>, Key> registered;

    bool registerHotKey(platform::WindowHandle window, int id, unsigned modifiers, unsigned vk) override;
    bool unregisterHotKey(platform::WindowHandle window, int id) override;
};

// The top-level windows of the desktop, each answering a registered message
// as its handler says; the handlers see the message's name.
class FakeDesktop final : public platform::Desktop, Group {
public:
    struct Window {
        platform::TopWindow top;
        // nullopt: the message is refused (a lower integrity level, no answer in time).
        std::function<std::optional<std::intptr_t>(const std::string& message)> answer;
    };
    explicit FakeDesktop(CallLog& log) : Group(log, "desktop") {}
    std::vector<Window> windows;

    std::vector<platform::TopWindow> topLevelWindows() override;
    std::optional<std::intptr_t> sendRegisteredMessage(platform::WindowHandle window, const std::string& message,
                                                      unsigned timeoutMs) override;
};

// What the computer is doing, as the test sets it: each call returns its
// field as it stands (nullopt: the system refuses the call).
class FakeActivity final : public platform::Activity, Group {
public:
    explicit FakeActivity(CallLog& log) : Group(log, "activity") {}
    std::optional<std::uint32_t> lastInput = 0;
    std::optional<platform::ProcessorTimes> times = platform::ProcessorTimes{};
    std::optional<std::vector<platform::NetworkAdapter>> adapters = std::vector<platform::NetworkAdapter>{};

    std::optional<std::uint32_t> lastInputTick() override;
    std::optional<platform::ProcessorTimes> processorTimes() override;
    std::optional<std::vector<platform::NetworkAdapter>> networkAdapters() override;
};

class FakePlatform {
public:
    FakePlatform();
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    void install() { platform::install(services_); }
    platform::Services& services() { return services_; }
    std::vector<std::string> calls(std::string_view prefix = {}) const { return log.calls(prefix); }

    CallLog log;
    FakePower power{log};
    FakeModule module{log};
    FakeShell shell{log};
    FakeProcesses processes{log};
    FakeRegistry registry{log};
    FakeProfile profile{log};
    FakeUdp udp{log};
    FakeNetBios netbios{log};
    FakeTimers timers{log};
    FakeSound sound{log};
    FakeMedia media{log};
    FakeClock clock{log};
    FakeHotkeys hotkeys{log};
    FakeDesktop desktop{log};
    FakeActivity activity{log};

private:
    platform::Services services_;
};

}  // namespace fake
