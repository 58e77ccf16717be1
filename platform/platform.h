#pragma once
// The operating-system services the program uses, one small virtual method per
// system call. Everything that interprets results stays above this seam.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace platform {

using WindowHandle = std::uintptr_t;
using RawHandle = std::uintptr_t;    // 0 = none

// Values of the Windows constants the program passes (windows.h defines the
// same names as macros, hence the spelling).
inline constexpr unsigned modAlt = 0x1;
inline constexpr unsigned modWin = 0x8;
inline constexpr unsigned vkF12 = 0x7B;
inline constexpr int platformWin32Windows = 1;
inline constexpr int platformWin32Nt = 2;
inline constexpr std::uint32_t tokenAdjustPrivileges = 0x20;
inline constexpr std::uint32_t tokenQuery = 0x8;
inline constexpr std::uint32_t sePrivilegeEnabled = 0x2;
inline constexpr std::uint32_t sndAsync = 0x1;
inline constexpr std::uint32_t sndMemory = 0x4;
inline constexpr std::uint32_t sndLoop = 0x8;
inline constexpr int swHide = 0;
inline constexpr int swShowNormal = 1;
inline constexpr long errorFileNotFound = 2;
inline constexpr long errorPathNotFound = 3;
inline constexpr long errorAccessDenied = 5;
inline constexpr long errorFileExists = 80;
inline constexpr long errorProcNotFound = 127;
inline constexpr long errorAlreadyExists = 183;
inline constexpr std::uint32_t fileAttributeReadOnly = 0x1;
inline constexpr long errorHotkeyAlreadyRegistered = 1409;
inline constexpr std::uint32_t ewxLogoff = 0x0;
inline constexpr std::uint32_t ewxShutdown = 0x1;
inline constexpr std::uint32_t ewxReboot = 0x2;
inline constexpr std::uint32_t ewxForce = 0x4;
inline constexpr std::uint32_t ewxPowerOff = 0x8;
inline constexpr unsigned pbtApmResumeAutomatic = 0x12;
inline constexpr std::uint8_t ncbEnum = 0x37;
inline constexpr std::uint8_t ncbReset = 0x32;
inline constexpr std::uint8_t ncbAstat = 0x33;
inline constexpr std::uint8_t nrcGoodRet = 0;
inline constexpr std::uint8_t nrcIncomp = 6;
inline constexpr std::uint32_t esContinuous = 0x80000000;
inline constexpr std::uint32_t esSystemRequired = 0x1;
inline constexpr std::uint32_t esDisplayRequired = 0x2;

// A failed call: the system's error code and its text (text may be empty).
struct SysError {
    long code = 0;
    std::string text;
    explicit operator bool() const { return code != 0; }
};

template <class T>
struct Result {
    T value{};
    SysError error;
    bool ok() const { return !error; }
};

// A handle issued by service S, given back through S::close when dropped.
template <class S>
class Owned {
public:
    Owned() = default;
    Owned(S& service, RawHandle handle) : service_(&service), handle_(handle) {}
    Owned(Owned&& other) noexcept
        : service_(other.service_), handle_(std::exchange(other.handle_, 0)) {}
    Owned& operator=(Owned&& other) noexcept {
        if (this != &other) {
            reset();
            service_ = other.service_;
            handle_ = std::exchange(other.handle_, 0);
        }
        return *this;
    }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() { reset(); }

    RawHandle get() const { return handle_; }
    explicit operator bool() const { return handle_ != 0; }
    void reset() {
        if (handle_ != 0) service_->close(std::exchange(handle_, 0));
    }

private:
    S* service_ = nullptr;
    RawHandle handle_ = 0;
};

struct SystemTime {
    int year = 0, month = 0, dayOfWeek = 0, day = 0;  // dayOfWeek 0 = Sunday
    int hour = 0, minute = 0, second = 0, milliseconds = 0;
    bool operator==(const SystemTime&) const = default;
};

class Power {
public:
    virtual ~Power() = default;
    virtual int platformId() = 0;  // GetVersionEx's dwPlatformId
    virtual Owned<Power> openProcessToken(std::uint32_t access) = 0;
    virtual std::optional<std::int64_t> lookupPrivilegeValue(const std::string& name) = 0;
    // True when the token now holds the privilege as asked: false also when
    // the call succeeds for a privilege the token does not have.
    virtual bool adjustTokenPrivileges(RawHandle token, std::int64_t luid, std::uint32_t attributes) = 0;
    // The system's reason when it refuses the request; none when accepted.
    virtual SysError exitWindowsEx(std::uint32_t flags, std::uint32_t reason) = 0;
    // SetSuspendState of POWRPROF.dll, which is looked for at the first call
    // and kept for the rest of the run; a call that finds no such function
    // gives errorProcNotFound without a text, and the next call looks again.
    virtual SysError setSuspendState(bool hibernate, bool forceCritical, bool disableWakeEvent) = 0;
    // SetThreadExecutionState; the previous state, 0 when refused.
    virtual std::uint32_t setThreadExecutionState(std::uint32_t flags) = 0;
    virtual void close(RawHandle token) = 0;
};

class Module {
public:
    virtual ~Module() = default;
    virtual std::string exePath() = 0;
    // Whether two paths are the same text as Windows compares file names:
    // ordinal, without regard to case, for every letter
    // (CompareStringOrdinal ignoring case).
    virtual bool samePath(const std::string& a, const std::string& b) = 0;
};

class Shell {
public:
    virtual ~Shell() = default;
    virtual std::intptr_t shellExecute(WindowHandle owner, const std::optional<std::string>& operation,
                                       const std::string& file, const std::string& parameters,
                                       const std::optional<std::string>& directory, int showCommand) = 0;
};

struct ProcessEntry {
    std::uint32_t pid = 0;
    std::string exeFile;
    bool operator==(const ProcessEntry&) const = default;
};

class Processes {
public:
    virtual ~Processes() = default;
    virtual std::optional<std::vector<ProcessEntry>> snapshot() = 0;  // nullopt: no snapshot
    virtual std::optional<std::vector<std::uint32_t>> enumProcesses() = 0;
    virtual std::optional<std::string> processBaseName(std::uint32_t pid) = 0;  // main module
    // The system's reason when the process goes on; none when it was ended
    // or had already ended.
    virtual SysError terminate(std::uint32_t pid, std::uint32_t exitCode) = 0;
    virtual std::uint32_t currentProcessId() = 0;
};

enum class ReadStatus { ok, missing, wrongType, failed };

template <class T>
struct RegRead {
    ReadStatus status = ReadStatus::failed;
    T value{};
    long code = 0;
};

// HKEY_CURRENT_USER. Key paths may start with a backslash; write calls return
// the system error code, 0 on success.
class Registry {
public:
    virtual ~Registry() = default;
    virtual Result<Owned<Registry>> openKey(const std::string& path, bool create) = 0;
    virtual RegRead<std::int32_t> readInteger(RawHandle key, const std::string& name) = 0;
    virtual RegRead<std::string> readString(RawHandle key, const std::string& name) = 0;
    virtual long writeInteger(RawHandle key, const std::string& name, std::int32_t value) = 0;
    virtual long writeString(RawHandle key, const std::string& name, const std::string& value) = 0;
    virtual long deleteValue(RawHandle key, const std::string& name) = 0;
    virtual void close(RawHandle key) = 0;
};

// Private-profile (INI) files; a file named without a directory lives in the
// Windows directory, here and in the file calls below. Values read back are
// at most 2047 characters. Calls that change files return the system error
// code, 0 on success.
class Profile {
public:
    virtual ~Profile() = default;
    virtual std::string readString(const std::string& file, const std::string& section,
                                   const std::string& key, const std::string& fallback) = 0;
    virtual long writeString(const std::string& file, const std::string& section,
                             const std::string& key, const std::string& value) = 0;
    // The first bytes of the file, at most max; nullopt when there is no
    // such file or it cannot be read.
    virtual std::optional<std::string> readHead(const std::string& file, std::size_t max) = 0;
    // Puts the UTF-16 byte-order mark before the file's bytes; false when
    // the file cannot be rewritten.
    virtual bool prependUnicodeMark(const std::string& file) = 0;
    // GetFileAttributesW; nullopt when there is no such file.
    virtual std::optional<std::uint32_t> attributes(const std::string& file) = 0;
    // Whether this process may write the file: it opens for writing, and
    // nothing is written; nullopt when there is no such file.
    virtual std::optional<bool> mayWrite(const std::string& file) = 0;
    // CopyFileW; refused when `to` exists.
    virtual long copyFile(const std::string& from, const std::string& to) = 0;
    // CreateDirectoryW: one level; errorAlreadyExists when it is there.
    virtual long createDirectory(const std::string& path) = 0;
    virtual std::string windowsDirectory() = 0;
    // Whether the system redirects this process's refused writes to the
    // user's VirtualStore (TokenVirtualizationEnabled of the process's
    // token); nullopt when the token does not tell.
    virtual std::optional<bool> virtualized() = 0;
    // The user's local application data folder, as the system keeps it (the
    // known folder, whatever the environment says); nullopt when the system
    // names none.
    virtual std::optional<std::string> localAppData() = 0;
};

// IPv4 addresses in host byte order: 127.0.0.1 is 0x7F000001.
class Udp {
public:
    virtual ~Udp() = default;
    virtual Result<std::uint32_t> resolve(const std::string& host) = 0;  // first IPv4 address
    virtual Result<Owned<Udp>> openBroadcastSocket() = 0;
    virtual Result<std::size_t> sendTo(RawHandle socket, std::uint32_t address, std::uint16_t port,
                                       std::span<const std::uint8_t> bytes) = 0;
    virtual void close(RawHandle socket) = 0;
};

// The fields of a NetBIOS control block the program sets; the rest are zero.
struct Ncb {
    std::uint8_t command = 0;
    std::uint8_t lana = 0;
    std::uint8_t callName[16] = {};
    std::vector<std::uint8_t> buffer;  // filled in place
};

class NetBios {
public:
    virtual ~NetBios() = default;
    virtual std::uint8_t netbios(Ncb& ncb) = 0;  // the block's return code
};

// What SetWaitableTimer did. It succeeds where the power plan allows no wake
// timers too, and then reports ERROR_NOT_SUPPORTED: the timer is armed but
// wakes nothing.
enum class TimerArmed { Refused, Armed, ArmedWithoutWake };

class WaitableTimers {
public:
    virtual ~WaitableTimers() = default;
    virtual Owned<WaitableTimers> create(bool manualReset, const std::string& name) = 0;  // "" = unnamed
    // dueTime as SetWaitableTimer takes it: a UTC file time, or below 0 a
    // span from now (100-ns units).
    virtual TimerArmed set(RawHandle timer, std::int64_t dueTime, std::int32_t periodMs, bool resume) = 0;
    virtual SysError cancel(RawHandle timer) = 0;
    // The timer came due and was not set again since (WaitForSingleObject
    // without waiting): a manual-reset timer stays so.
    virtual bool signalled(RawHandle timer) = 0;
    // A local moment as a UTC file time, by the time zone's rules for that
    // moment (daylight saving time included); nullopt for fields that name no
    // moment.
    virtual std::optional<std::int64_t> localToUtcFileTime(const SystemTime& local) = 0;
    virtual void close(RawHandle timer) = 0;
};

class Sound {
public:
    virtual ~Sound() = default;
    // RT_RCDATA resource of the program played from memory; false when missing.
    virtual bool playResource(const std::string& name, std::uint32_t flags) = 0;
    virtual bool stop() = 0;  // sndPlaySound(NULL, SND_ASYNC)
};

enum class MediaMode { stopped, playing, other };

// MCI devices; open picks the device from the file.
class Media {
public:
    virtual ~Media() = default;
    virtual Result<Owned<Media>> open(const std::string& file) = 0;
    virtual SysError play(RawHandle device) = 0;  // from the start, returns at once
    virtual SysError stop(RawHandle device) = 0;
    virtual MediaMode mode(RawHandle device) = 0;
    virtual void close(RawHandle device) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual SystemTime localTime() = 0;
    virtual std::uint64_t unbiasedInterruptTime() = 0;  // 100 ns units, stops during sleep
    // 100 ns units since the system started, the time it slept included:
    // QueryInterruptTimePrecise where the system has it, GetTickCount64
    // before (Windows 7).
    virtual std::uint64_t interruptTime() = 0;
    virtual std::uint64_t tickCount() = 0;              // ms since boot
    // The UTC time now as a file time (100 ns units since 1601).
    virtual std::int64_t utcFileTime() = 0;
    // Blocks, handling no messages, until the unbiased interrupt time reaches
    // `until` (at most a second): the last milliseconds before a due moment,
    // closer than a window timer can aim.
    virtual void waitAwakeUntil(std::uint64_t until) = 0;
    // A moment as the user's regional settings write it: the short date
    // (GetDateFormatW, DATE_SHORTDATE) and the long time (GetTimeFormatW),
    // of the user's default locale; nullopt when the system refuses the fields.
    virtual std::optional<std::string> shortDate(const SystemTime& t) = 0;
    virtual std::optional<std::string> longTime(const SystemTime& t) = 0;
};

class Hotkeys {
public:
    virtual ~Hotkeys() = default;
    virtual bool registerHotKey(WindowHandle window, int id, unsigned modifiers, unsigned vk) = 0;
    virtual bool unregisterHotKey(WindowHandle window, int id) = 0;
};

// A top-level window of this desktop and the process that made it.
struct TopWindow {
    WindowHandle window = 0;
    std::uint32_t process = 0;
    std::string className;
    std::string title;
    bool visible = false;  // IsWindowVisible
    bool operator==(const TopWindow&) const = default;
};

class Desktop {
public:
    virtual ~Desktop() = default;
    virtual std::vector<TopWindow> topLevelWindows() = 0;  // EnumWindows
    // SendMessageTimeoutW of a registered message without parameters,
    // aborted if the window's thread hangs: its answer, or nullopt when it
    // could not be delivered (the system refused it, as it refuses a message
    // from a lower integrity level; the time ran out; the window is gone).
    virtual std::optional<std::intptr_t> sendRegisteredMessage(WindowHandle window, const std::string& message,
                                                              unsigned timeoutMs) = 0;
};

// What the computer is doing: the user's input, the processor, the network.
struct ProcessorTimes {
    std::uint64_t idle = 0, kernel = 0, user = 0;  // GetSystemTimes, 100-ns units; kernel includes idle
    bool operator==(const ProcessorTimes&) const = default;
};

struct NetworkAdapter {
    std::string alias;        // the interface's alias, as the system's list names it
    std::string description;
    std::uint32_t type = 0;   // IF_TYPE_*
    std::uint64_t inOctets = 0, outOctets = 0;
    bool operator==(const NetworkAdapter&) const = default;
};
inline constexpr std::uint32_t ifTypeSoftwareLoopback = 24;

class Activity {
public:
    virtual ~Activity() = default;
    // GetLastInputInfo: the tick count (milliseconds since boot, its low 32
    // bits, as the system keeps it) of the latest input; nullopt when refused.
    virtual std::optional<std::uint32_t> lastInputTick() = 0;
    virtual std::optional<ProcessorTimes> processorTimes() = 0;
    // GetIfTable2 of iphlpapi.dll, found at the first call in the system
    // folder and kept; nullopt when the library, the function or the call
    // fails.
    virtual std::optional<std::vector<NetworkAdapter>> networkAdapters() = 0;
};

struct Services {
    Power& power;
    Module& module;
    Shell& shell;
    Processes& processes;
    Registry& registry;
    Profile& profile;
    Udp& udp;
    NetBios& netbios;
    WaitableTimers& timers;
    Sound& sound;
    Media& media;
    Clock& clock;
    Hotkeys& hotkeys;
    Desktop& desktop;
    Activity& activity;
};

Services& os();  // throws base::Error before install()
void install(Services& services);

}  // namespace platform
