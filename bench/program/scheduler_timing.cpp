// How late the scheduler acts, with real window timers: countdowns and waits
// for a time of day, each ending in Mode with the forced turn-off, whose
// system call is caught and timed instead of made, and each with the warning
// before it shown. Beside each run, a plain
// one-shot window timer set for the same moment is the floor: how late the
// system itself delivers a timer. Quiet, then with two busy loops beside it.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "platform/win32/services.h"

namespace {

// The main window of the window set this program makes.
TForm1* Form1 = nullptr;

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
    platform::SysError exitWindowsEx(std::uint32_t, std::uint32_t) override {
        firedAt = nowMs();
        firedOfDay = msOfDay();
        return {};
    }
    platform::SysError setSuspendState(bool, bool, bool) override { return {}; }
    std::uint32_t setThreadExecutionState(std::uint32_t flags) override { return real_.setThreadExecutionState(flags); }
    void close(platform::RawHandle) override {}

private:
    platform::Power& real_;
};

// The real clock, except that each reading of the awake clock is stamped
// with the performance counter once it has returned: the stamp of the
// reading a countdown's start is taken from is where its due moment is
// counted from.
class StampedClock final : public platform::Clock {
public:
    explicit StampedClock(platform::Clock& real) : real_(real) {}
    double lastAwakeReadAt = -1;  // performance-counter milliseconds
    platform::SystemTime localTime() override { return real_.localTime(); }
    std::uint64_t unbiasedInterruptTime() override {
        const std::uint64_t value = real_.unbiasedInterruptTime();
        lastAwakeReadAt = nowMs();
        return value;
    }
    std::uint64_t interruptTime() override { return real_.interruptTime(); }
    std::uint64_t tickCount() override { return real_.tickCount(); }
    std::int64_t utcFileTime() override { return real_.utcFileTime(); }
    void waitAwakeUntil(std::uint64_t until) override { real_.waitAwakeUntil(until); }
    std::optional<std::string> shortDate(const platform::SystemTime& t) override { return real_.shortDate(t); }
    std::optional<std::string> longTime(const platform::SystemTime& t) override { return real_.longTime(t); }

private:
    platform::Clock& real_;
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
    double late = 0;       // the scheduler
    double plainLate = 0;  // the plain timer
    bool missed = false;   // the scheduler never acted
    // The run measured nothing: the plain timer never fired, or the moment
    // the program took the start is unknown.
    const char* failure = nullptr;
};

Sample countdown(TimedPower& power, StampedClock& clock, int seconds) {
    Program.ModeWork = 1;
    Form1->UpDateCombos(1);
    Form1->ComboBox2.setItemIndex(seconds / 60);
    Form1->ComboBox3.setItemIndex(seconds % 60);
    power.firedAt = plainFiredAt = -1;
    // Where the due moment is counted from decides what "early" means. The
    // start button takes the countdown's start from one reading of the awake
    // clock somewhere inside the click. Counted from before the click, an
    // action early by less than the part of the click before that reading
    // would pass as on time (under load that part alone can be many
    // milliseconds); counted from after the click returns, an action exactly
    // at the program's own due moment would show as early by the rest of the
    // click. So it runs from the stamp taken as the last reading of the awake
    // clock inside the click returned, the reading the start came from: at
    // most the reading's own duration, microseconds, after the true start.
    // An action shown as not early was not early, and the lateness shown is
    // short by at most that. A reading that lags the true time makes the
    // program's deadline early, and that shows here as an early action. The
    // plain timer's due moment likewise runs from the return of SetTimer, so
    // the floor is never shown later than it was.
    SetTimer(nullptr, 0, UINT(seconds * 1000), plainTick);
    const double plainDue = nowMs() + seconds * 1000.0;
    clock.lastAwakeReadAt = -1;
    Form1->BitBtn6Click();
    const double startTaken = clock.lastAwakeReadAt;
    pumpUntil(power, seconds * 1000.0 + 5000);
    Sample s;
    s.missed = power.firedAt < 0;
    s.late = s.missed ? 0 : power.firedAt - (startTaken + seconds * 1000.0);
    s.plainLate = plainFiredAt - plainDue;
    if (startTaken < 0) s.failure = "the start button read no clock";
    if (plainFiredAt < 0) s.failure = "the plain timer never fired";
    return s;
}

Sample clockWait(TimedPower& power) {
    Program.ModeWork = 0;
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
    // The due moment is the target second on the wall clock itself, which
    // the program's own readings of that clock have to meet: no moment of
    // the click enters it.
    Form1->BitBtn6Click();
    pumpUntil(power, 6000);
    Form1->RestoreFirst();
    Sample s;
    s.missed = power.firedAt < 0;
    s.late = s.missed ? 0 : power.firedOfDay - due;
    s.plainLate = plainFiredOfDay - due;
    if (plainFiredAt < 0) s.failure = "the plain timer never fired";
    return s;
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

enum class Verdict { met, failed, notMet };  // in the order of worsening

const char* verdictText(Verdict v) {
    return v == Verdict::met ? "goal met" : v == Verdict::failed ? "MEASUREMENT FAILED" : "GOAL NOT MET";
}

// Prints one line and its verdict. The goals hold when the scheduler is
// never early, never missed, its median at most 1 ms and its p95 at most
// 5 ms above the plain timer's. A run that measured nothing is counted and
// fails the verdict rather than leaving the figures unnoticed.
Verdict report(const char* name, const std::vector<Sample>& samples) {
    std::vector<double> late, plain;
    int early = 0, missed = 0, failed = 0;
    for (const auto& s : samples) {
        if (s.failure) {
            ++failed;
            std::printf("%-26s a run measured nothing: %s\n", name, s.failure);
            continue;
        }
        plain.push_back(s.plainLate);
        if (s.missed) {
            ++missed;
        } else {
            late.push_back(s.late);
            early += s.late < 0;
        }
    }
    char failures[64] = "";
    if (failed) std::snprintf(failures, sizeof failures, " | %d of %zu runs failed", failed, samples.size());
    if (late.empty()) {
        const Verdict v = missed ? Verdict::notMet : Verdict::failed;
        std::printf("%-26s %3zu runs | scheduler: %d missed, none measured%s | %s\n", name, samples.size(), missed,
                    failures, verdictText(v));
        std::fflush(stdout);
        return v;
    }
    const Stats l = stats(late), p = stats(plain);
    const bool met = early == 0 && missed == 0 && l.median <= p.median + 1 && l.p95 <= p.p95 + 5;
    const Verdict v = !met ? Verdict::notMet : failed ? Verdict::failed : Verdict::met;
    std::printf("%-26s %3zu runs | scheduler %6.1f %6.1f %6.1f %6.1f  early %d missed %d | plain timer "
                "%6.1f %6.1f %6.1f %6.1f%s | %s\n",
                name, samples.size(), l.min, l.median, l.p95, l.max, early, missed, p.min, p.median, p.p95, p.max,
                failures, verdictText(v));
    std::fflush(stdout);
    return v;
}

// Two threads that keep two cores busy, as other programs would. System
// threads: the program's C++ library is built without a thread facility.
class Load {
public:
    explicit Load(std::size_t threads) : wanted_(threads) {
        for (std::size_t i = 0; i < threads; ++i) {
            if (HANDLE t = CreateThread(nullptr, 0, spin, this, 0, nullptr)) threads_.push_back(t);
        }
    }
    // Fewer loops than asked would pass a quiet run off as a loaded one.
    bool running() const { return threads_.size() == wanted_; }
    ~Load() {
        stop_ = true;
        for (HANDLE t : threads_) {
            WaitForSingleObject(t, INFINITE);
            CloseHandle(t);
        }
    }

private:
    static DWORD WINAPI spin(void* self) {
        volatile std::uint64_t n = 0;
        while (!static_cast<Load*>(self)->stop_.load(std::memory_order_relaxed)) n = n + 1;
        return 0;
    }

    std::size_t wanted_;
    std::atomic<bool> stop_{false};
    std::vector<HANDLE> threads_;
};

Verdict runAll(TimedPower& power, StampedClock& clock, int rounds, const char* condition) {
    std::vector<Sample> countdowns, clocks;
    for (int i = 0; i < rounds; ++i) countdowns.push_back(countdown(power, clock, 2 + i % 2));
    for (int i = 0; i < rounds; ++i) clocks.push_back(clockWait(power));
    const std::string a = std::string("countdowns, ") + condition, b = std::string("times of day, ") + condition;
    const Verdict first = report(a.c_str(), countdowns);
    return std::max(first, report(b.c_str(), clocks));
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    auto& real = platform::win32::services();
    TimedPower power(real.power);
    StampedClock clock(real.clock);
    platform::Services services{power,       real.module, real.shell,   real.processes, real.registry,
                                real.profile, real.udp,    real.netbios, real.timers,    real.sound,
                                real.media,  clock,       real.hotkeys,  real.desktop, real.activity};
    platform::install(services);
    tk::application.initialize();
    Form1 = &CreateWindowSet().Form1;
    Form1->show();
    tk::application.processMessages();
    // The forced turn-off warns: the warning window shows for the last
    // seconds of every wait, as it does for a user who asked for it. No
    // longer than the shortest wait: a nearer moment is put off to the
    // warning's end, and would be timed against the wrong one.
    Program.WarnSeconds = 2;

    int rounds = 20;
    if (const char* r = std::getenv("MV_BENCH_ROUNDS")) rounds = std::max(1, std::atoi(r));
    std::printf("how late, ms: min median p95 max\n");
    Verdict verdict = runAll(power, clock, rounds, "quiet");
    {
        Load load(2);
        if (load.running()) {
            verdict = std::max(verdict, runAll(power, clock, rounds, "2 busy loops"));
        } else {
            std::printf("2 busy loops: MEASUREMENT FAILED: a busy loop could not be started\n");
            verdict = std::max(verdict, Verdict::failed);
        }
    }
    tk::application.destroyForms();
    // 1: a goal not met; 2: the goals held where measured, but a run measured nothing.
    return verdict == Verdict::met ? 0 : verdict == Verdict::notMet ? 1 : 2;
}
