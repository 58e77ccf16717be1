// How late the scheduler acts, with real window timers: countdowns and waits
// for a time of day, each ending in Mode with the forced turn-off, whose
// system call is caught and timed instead of made. Beside each run, a plain
// one-shot window timer set for the same moment is the floor: how late the
// system itself delivers a timer. Quiet, then with two busy loops beside it.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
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

// Local time of day to the microsecond: GetLocalTime moves in clock ticks.
double msOfDay() {
    FILETIME utc, local;
    GetSystemTimePreciseAsFileTime(&utc);
    FileTimeToLocalFileTime(&utc, &local);
    const auto units = (std::uint64_t(local.dwHighDateTime) << 32) | local.dwLowDateTime;
    return double(units % 864'000'000'000ull) / 10'000.0;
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

// The floor: a plain one-shot window timer set for the same moment.
double plainFiredAt = -1;
double plainFiredOfDay = -1;
void CALLBACK plainTick(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    plainFiredAt = nowMs();
    plainFiredOfDay = msOfDay();
}

// Runs the message loop, as the program does, until the action and the
// plain timer both fired (or the limit passed).
void pumpUntil(TimedPower& power, double limitMs) {
    const UINT_PTR guard = SetTimer(nullptr, 0, UINT(limitMs), nullptr);
    MSG msg;
    while ((power.firedAt < 0 || plainFiredAt < 0) && GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (msg.hwnd == nullptr && msg.message == WM_TIMER && msg.wParam == guard) break;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    KillTimer(nullptr, guard);
}

struct Sample {
    double late;       // the scheduler
    double plainLate;  // the plain timer
    bool missed;
};

Sample countdown(TimedPower& power, int seconds) {
    ModeWork = 1;
    Form1->UpDateCombos(1);
    Form1->ComboBox2.setItemIndex(seconds / 60);
    Form1->ComboBox3.setItemIndex(seconds % 60);
    power.firedAt = plainFiredAt = -1;
    // The plain timer starts where the start button starts its timer.
    const double start = nowMs();
    SetTimer(nullptr, 0, UINT(seconds * 1000), plainTick);
    Form1->BitBtn6Click();
    pumpUntil(power, seconds * 1000.0 + 5000);
    const double due = start + seconds * 1000.0;
    const bool missed = power.firedAt < 0;
    return {missed ? 0 : power.firedAt - due, plainFiredAt - due, missed};
}

Sample clockWait(TimedPower& power) {
    ModeWork = 0;
    Form1->UpDateCombos(0);
    // A target a few seconds ahead, from a random point within the second.
    Sleep(DWORD(GetTickCount() % 700));
    const double start = msOfDay();
    const int target = (int(start / 1000) + 3) % 86400;
    Form1->ComboBox1.setItemIndex(target / 3600);
    Form1->ComboBox2.setItemIndex(target / 60 % 60);
    Form1->ComboBox3.setItemIndex(target % 60);
    power.firedAt = plainFiredAt = -1;
    const double due = target * 1000.0;
    SetTimer(nullptr, 0, UINT(due - msOfDay() + 0.999), plainTick);
    Form1->BitBtn6Click();
    pumpUntil(power, 6000);
    Form1->RestoreFirst();
    const bool missed = power.firedAt < 0;
    return {missed ? 0 : power.firedOfDay - due, plainFiredOfDay - due, missed};
}

struct Stats {
    double min, median, p95, max;
};

Stats stats(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    const auto at = [&](double q) {  // linear interpolation between the ranks
        const double r = q * double(n - 1);
        const auto i = std::size_t(r);
        return i + 1 < n ? v[i] + (r - double(i)) * (v[i + 1] - v[i]) : v[i];
    };
    return {v.front(), at(0.5), at(0.95), v.back()};
}

// Prints one line; true when the goals hold: never early, never missed, the
// median at most 1 ms and p95 at most 5 ms above the plain timer's.
bool report(const char* name, const std::vector<Sample>& samples) {
    std::vector<double> late, plain;
    int early = 0, missed = 0;
    for (const auto& s : samples) {
        if (s.missed) {
            ++missed;
        } else {
            late.push_back(s.late);
            early += s.late < 0;
        }
        plain.push_back(s.plainLate);
    }
    const Stats p = stats(plain);
    if (late.empty()) {
        std::printf("%-26s %3zu runs | scheduler: every run missed\n", name, samples.size());
        return false;
    }
    const Stats l = stats(late);
    const bool met = early == 0 && missed == 0 && l.median <= p.median + 1 && l.p95 <= p.p95 + 5;
    std::printf("%-26s %3zu runs | scheduler %6.1f %6.1f %6.1f %6.1f  early %d missed %d | plain timer "
                "%6.1f %6.1f %6.1f %6.1f | %s\n",
                name, samples.size(), l.min, l.median, l.p95, l.max, early, missed, p.min, p.median, p.p95, p.max,
                met ? "goal met" : "GOAL NOT MET");
    std::fflush(stdout);
    return met;
}

// Two threads that keep two cores busy, as other programs would.
class Load {
public:
    explicit Load(int threads) {
        for (int i = 0; i < threads; ++i) {
            threads_.emplace_back([this] {
                volatile std::uint64_t n = 0;
                while (!stop_.load(std::memory_order_relaxed)) n = n + 1;
            });
        }
    }
    ~Load() {
        stop_ = true;
        for (auto& t : threads_) t.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::vector<std::thread> threads_;
};

bool runAll(TimedPower& power, int rounds, const char* condition) {
    std::vector<Sample> countdowns, clocks;
    for (int i = 0; i < rounds; ++i) countdowns.push_back(countdown(power, 2 + i % 2));
    for (int i = 0; i < rounds; ++i) clocks.push_back(clockWait(power));
    const std::string a = std::string("countdowns, ") + condition, b = std::string("times of day, ") + condition;
    const bool first = report(a.c_str(), countdowns);
    return report(b.c_str(), clocks) && first;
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

    int rounds = 20;
    if (const char* r = std::getenv("MV_BENCH_ROUNDS")) rounds = std::max(1, std::atoi(r));
    std::printf("how late, ms: min median p95 max\n");
    bool met = runAll(power, rounds, "quiet");
    {
        Load load(2);
        met = runAll(power, rounds, "2 busy loops") && met;
    }
    tk::application.destroyForms();
    return met ? 0 : 1;
}
