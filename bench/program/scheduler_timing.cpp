// How late the scheduler acts, with real window timers: repeated countdowns
// and waits for a time of day, each ending in Mode with the forced turn-off,
// whose system call is caught and timed instead of made. Beside each run, a
// plain 1000 ms timer shows how late counting ticks would have acted.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "platform/win32/services.h"

namespace {

double nowMs() {
    static const double perMs = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return double(f.QuadPart) / 1000.0;
    }();
    LARGE_INTEGER c;
    QueryPerformanceCounter(&c);
    return double(c.QuadPart) / perMs;
}

double msOfDay() {
    SYSTEMTIME t;
    GetLocalTime(&t);
    return ((t.wHour * 60.0 + t.wMinute) * 60.0 + t.wSecond) * 1000.0 + t.wMilliseconds;
}

// The real power service, except that turning off is only timed.
class TimedPower final : public platform::Power {
public:
    explicit TimedPower(platform::Power& real) : real_(real) {}
    double firedAt = -1;       // performance-counter milliseconds
    double firedOfDay = -1;    // local time of day, milliseconds
    int platformId() override { return real_.platformId(); }
    platform::Owned<platform::Power> openProcessToken(std::uint32_t) override { return {}; }
    std::optional<std::int64_t> lookupPrivilegeValue(const std::string& n) override { return real_.lookupPrivilegeValue(n); }
    bool adjustTokenPrivileges(platform::RawHandle, std::int64_t, std::uint32_t) override { return true; }
    bool exitWindowsEx(std::uint32_t, std::uint32_t) override {
        firedAt = nowMs();
        firedOfDay = msOfDay();
        return true;
    }
    bool callSetSuspendState(platform::ProcAddress, bool, bool, bool) override { return true; }
    std::uint32_t setThreadExecutionState(std::uint32_t flags) override { return real_.setThreadExecutionState(flags); }
    void close(platform::RawHandle) override {}

private:
    platform::Power& real_;
};

std::vector<double> plainTicks;     // performance-counter milliseconds
std::vector<double> plainTicksDay;  // local time of day
void CALLBACK plainTick(HWND, UINT, UINT_PTR, DWORD) {
    plainTicks.push_back(nowMs());
    plainTicksDay.push_back(msOfDay());
}

// Runs the message loop, as the program does, until the action fired and,
// for the comparison, enough plain ticks arrived (or the limit passed).
void pumpUntil(TimedPower& power, std::size_t ticks, double limitMs) {
    const UINT_PTR guard = SetTimer(nullptr, 0, UINT(limitMs), nullptr);
    MSG msg;
    while ((power.firedAt < 0 || plainTicks.size() < ticks) && GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (msg.hwnd == nullptr && msg.message == WM_TIMER && msg.wParam == guard) break;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    KillTimer(nullptr, guard);
}

struct Sample {
    double late;       // the scheduler
    double tickLate;   // counting ticks
    bool missed;
};

Sample countdown(TimedPower& power, int seconds) {
    ModeWork = 1;
    Form1->UpDateCombos(1);
    Form1->ComboBox2.setItemIndex(seconds / 60);
    Form1->ComboBox3.setItemIndex(seconds % 60);
    power.firedAt = -1;
    plainTicks.clear();
    // The plain timer starts where the start button starts its timer.
    const double start = nowMs();
    const UINT_PTR timer = SetTimer(nullptr, 0, 1000, plainTick);
    Form1->BitBtn6Click();
    pumpUntil(power, std::size_t(seconds), seconds * 1000.0 + 5000);
    KillTimer(nullptr, timer);
    const double due = start + seconds * 1000.0;
    const bool missed = power.firedAt < 0;
    const double tick = plainTicks.size() >= std::size_t(seconds) ? plainTicks[std::size_t(seconds) - 1] : nowMs();
    return {missed ? 0 : power.firedAt - due, tick - due, missed};
}

Sample clockWait(TimedPower& power) {
    ModeWork = 0;
    Form1->UpDateCombos(0);
    // A target a few seconds ahead, at a random point within the second.
    Sleep(DWORD(GetTickCount() % 700));
    const int target = (int(msOfDay() / 1000) + 3) % 86400;
    Form1->ComboBox1.setItemIndex(target / 3600);
    Form1->ComboBox2.setItemIndex(target / 60 % 60);
    Form1->ComboBox3.setItemIndex(target % 60);
    power.firedAt = -1;
    plainTicks.clear();
    plainTicksDay.clear();
    const UINT_PTR timer = SetTimer(nullptr, 0, 1000, plainTick);
    Form1->BitBtn6Click();
    pumpUntil(power, 5, 6000);
    KillTimer(nullptr, timer);
    Form1->RestoreFirst();
    const double due = target * 1000.0;
    // Counting whole seconds at plain ticks acts at the first tick in the
    // target second; a tick that jumps over it misses.
    double tickLate = -1;
    for (double t : plainTicksDay) {
        if (int(t / 1000) == target) {
            tickLate = t - due;
            break;
        }
    }
    const bool missed = power.firedAt < 0;
    return {missed ? 0 : power.firedOfDay - due, tickLate, missed};
}

void report(const char* name, const std::vector<Sample>& samples) {
    std::vector<double> late, ticks;
    int early = 0, missed = 0, tickMissed = 0;
    for (const auto& s : samples) {
        if (s.missed) {
            ++missed;
        } else {
            late.push_back(s.late);
            early += s.late < 0;
        }
        if (s.tickLate < 0) ++tickMissed; else ticks.push_back(s.tickLate);
    }
    auto stats = [](std::vector<double> v, char* out, std::size_t size) {
        if (v.empty()) {
            std::snprintf(out, size, "%8s %8s %8s", "-", "-", "-");
            return;
        }
        std::sort(v.begin(), v.end());
        std::snprintf(out, size, "%8.1f %8.1f %8.1f", v.front(), v[v.size() / 2], v.back());
    };
    char a[64], b[64];
    stats(late, a, sizeof a);
    stats(ticks, b, sizeof b);
    std::printf("%-16s %3zu runs | scheduler late ms (min median max) %s  early %d missed %d | "
                "tick counting %s  missed %d\n",
                name, samples.size(), a, early, missed, b, tickMissed);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    auto& real = platform::win32::services();
    TimedPower power(real.power);
    platform::Services services{power,       real.module, real.shell,   real.processes, real.registry,
                                real.profile, real.udp,    real.netbios, real.timers,    real.sound,
                                real.media,  real.clock,  real.hotkeys};
    platform::install(services);
    tk::application.initialize();
    CreateWindowSet();
    Form1->show();
    tk::application.processMessages();

    int rounds = 5;
    if (const char* r = std::getenv("MV_BENCH_ROUNDS")) rounds = std::max(1, std::atoi(r));
    std::vector<Sample> three, ten, clock;
    for (int i = 0; i < rounds; ++i) three.push_back(countdown(power, 3));
    for (int i = 0; i < std::max(1, rounds / 2); ++i) ten.push_back(countdown(power, 10));
    for (int i = 0; i < rounds; ++i) clock.push_back(clockWait(power));
    report("countdown 3 s", three);
    report("countdown 10 s", ten);
    report("time of day", clock);
    std::fflush(stdout);
    tk::application.destroyForms();
    return 0;
}
