#pragma once
// What the computer is doing, as cases run against the real system (Windows
// tier) and against the fake (native tier): the tick of the latest input, the
// processor's times, an adapter's counters, a process's end. Each case reads
// through the installed services, has something happen between two reads,
// and tells what it found that the system does not do.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace fake {

// What happens to the computer between two reads: the real thing in the
// Windows tier; natively, the fake's state moved as the system moves it.
class ActivityWorld {
public:
    virtual ~ActivityWorld() = default;
    virtual void input() = 0;                      // the mouse moves over a window of this process
    virtual void work(std::uint32_t ms) = 0;       // this thread keeps a processor busy so long
    virtual void pause(std::uint32_t ms) = 0;      // time passes; what was sent goes out
    virtual void start(const std::string& exe) = 0;  // a program starts, by its file's name
};

struct ActivityCase {
    const char* name;  // a test's name
    const char* what;
    // What was found wrong, in words; empty when the system behaved so.
    std::vector<std::string> (*run)(platform::Services& os, ActivityWorld& world);
};

inline void PrintTo(const ActivityCase& c, std::ostream* out) { *out << c.what; }

namespace activity_detail {

// Tick counts wrap after 49.7 days: a is at or after b when the way from b
// to a is the shorter one.
inline bool notBefore(std::uint32_t a, std::uint32_t b) { return std::uint32_t(a - b) < 0x80000000u; }

inline std::uint32_t tickNow(platform::Services& os) { return static_cast<std::uint32_t>(os.clock.tickCount()); }

// Reads until the reading holds or about five seconds pass; the last reading.
template <class Read, class Holds>
auto readUntil(ActivityWorld& world, Read read, Holds holds) {
    auto value = read();
    for (int i = 0; i < 100 && !holds(value); ++i) {
        world.pause(50);
        value = read();
    }
    return value;
}

inline std::vector<std::string> latestInput(platform::Services& os, ActivityWorld& world) {
    std::vector<std::string> wrong;
    const std::optional<std::uint32_t> before = os.activity.lastInputTick();
    if (!before) return {"the latest input's tick is refused"};
    if (!notBefore(tickNow(os), *before)) wrong.push_back("the latest input is after the tick count now");
    world.pause(100);
    world.input();
    const std::optional<std::uint32_t> after = readUntil(
        world, [&] { return os.activity.lastInputTick(); }, [&](std::optional<std::uint32_t> t) { return t != before; });
    if (!after) return {"the latest input's tick is refused after an input"};
    if (*after == *before) wrong.push_back("an input leaves the latest input's tick where it was");
    else if (!notBefore(*after, *before + 100)) wrong.push_back("the latest input's tick moves back after an input");
    if (!notBefore(tickNow(os), *after)) wrong.push_back("the input is after the tick count now");
    return wrong;
}

inline std::vector<std::string> processorTimes(platform::Services& os, ActivityWorld& world) {
    constexpr std::uint32_t busyMs = 400;
    std::vector<std::string> wrong;
    const std::optional<platform::ProcessorTimes> before = os.activity.processorTimes();
    world.work(busyMs);
    const std::optional<platform::ProcessorTimes> after = os.activity.processorTimes();
    if (!before || !after) return {"the processor's times are refused"};
    if (before->kernel < before->idle || after->kernel < after->idle)
        wrong.push_back("the kernel's time does not include the idle time");
    if (after->idle < before->idle || after->kernel < before->kernel || after->user < before->user)
        wrong.push_back("a time runs back");
    // The whole machine's times: the busy loop's own share of them is the
    // least they grow by, however the system shares the processors out.
    constexpr std::uint64_t unitsPerMs = 10'000;
    if (after->user - before->user < busyMs / 4 * unitsPerMs)
        wrong.push_back("a busy loop does not show in the user time");
    if ((after->kernel + after->user) - (before->kernel + before->user) < busyMs / 4 * unitsPerMs)
        wrong.push_back("the times' sum does not grow over a busy loop");
    return wrong;
}

inline std::optional<platform::NetworkAdapter> loopback(platform::Services& os) {
    const auto adapters = os.activity.networkAdapters();
    if (!adapters) return std::nullopt;
    for (const platform::NetworkAdapter& a : *adapters)
        if (a.type == platform::ifTypeSoftwareLoopback) return a;
    return std::nullopt;
}

inline std::vector<std::string> loopbackCounters(platform::Services& os, ActivityWorld& world) {
    constexpr std::size_t datagrams = 8, size = 1000;
    constexpr std::uint64_t sent = datagrams * size;
    if (!os.activity.networkAdapters()) return {"the adapters are refused"};
    const std::optional<platform::NetworkAdapter> before = loopback(os);
    if (!before) return {"no loopback adapter is listed"};
    auto socket = os.udp.openBroadcastSocket();
    if (!socket.ok()) return {"no socket: " + socket.error.text};
    const std::vector<std::uint8_t> bytes(size, 0x5A);
    for (std::size_t i = 0; i < datagrams; ++i) {
        // The discard port of this computer: nothing need listen.
        if (!os.udp.sendTo(socket.value.get(), 0x7F000001, 9, bytes).ok()) return {"a datagram is not sent"};
    }
    const std::optional<platform::NetworkAdapter> after = readUntil(
        world, [&] { return loopback(os); },
        [&](const std::optional<platform::NetworkAdapter>& a) {
            return a && a->inOctets - before->inOctets >= sent && a->outOctets - before->outOctets >= sent;
        });
    if (!after) return {"the loopback adapter is no longer listed"};
    std::vector<std::string> wrong;
    if (after->alias != before->alias) wrong.push_back("the loopback adapter's alias changes");
    if (after->inOctets < before->inOctets + sent) wrong.push_back("the datagrams do not show in the octets in");
    if (after->outOctets < before->outOctets + sent) wrong.push_back("the datagrams do not show in the octets out");
    return wrong;
}

inline std::optional<std::uint32_t> running(platform::Services& os, const std::string& exe) {
    const auto entries = os.processes.snapshot();
    if (!entries) return std::nullopt;
    for (const platform::ProcessEntry& e : *entries)
        if (os.module.samePath(e.exeFile, exe)) return e.pid;
    return std::nullopt;
}

inline std::vector<std::string> processEnd(platform::Services& os, ActivityWorld& world) {
    const std::string exe = "notepad.exe";
    if (running(os, exe)) return {"a notepad runs before the case"};
    world.start(exe);
    const std::optional<std::uint32_t> pid =
        readUntil(world, [&] { return running(os, exe); }, [](std::optional<std::uint32_t> p) { return p.has_value(); });
    if (!pid) return {"the started program is not listed by its name"};
    std::vector<std::string> wrong;
    if (const platform::SysError e = os.processes.terminate(*pid, 0)) wrong.push_back("not ended: " + e.text);
    if (readUntil(world, [&] { return running(os, exe); }, [](std::optional<std::uint32_t> p) { return !p; }))
        wrong.push_back("the ended program is still listed");
    return wrong;
}

}  // namespace activity_detail

inline std::vector<ActivityCase> activityCases() {
    return {
        {"LatestInput", "the latest input is not after now, and an input moves it on", activity_detail::latestInput},
        {"ProcessorTimes", "the processor's times: the kernel's includes idle, a busy loop shows",
         activity_detail::processorTimes},
        // Sent on a socket, counted on an adapter: the two must be of one
        // network (under Wine, the wineserver's and the system folder's).
        {"LoopbackCounters", "the loopback adapter is listed and counts datagrams both ways",
         activity_detail::loopbackCounters},
        {"ProcessEnd", "a started program is listed by its name until it is ended", activity_detail::processEnd},
    };
}

}  // namespace fake
