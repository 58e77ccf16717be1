#include <algorithm>

#include "base/win32/system_time.h"
#include "platform/win32/impl.h"

#include <mmsystem.h>

namespace platform::win32 {
namespace {

using PreciseUnbiased = VOID(WINAPI*)(PULONGLONG);
using PreciseInterrupt = VOID(WINAPI*)(PULONGLONG);
using PreciseSystemTime = VOID(WINAPI*)(LPFILETIME);

// The unbiased interrupt time moves in steps of the clock tick (about 16 ms);
// a countdown that ends on it would act up to a tick late. Where the system
// has no precise form of it, the performance counter fills in between the
// steps, and the coarse value takes over again whenever the two part by more
// than a tick or so (after a sleep, which only the coarse value leaves out).
// A coarse value is never ahead of the true time, so one read ahead of the
// filled-in value moves it forward: the filled-in value, anchored at first
// on a reading up to a step old, soon lags by no more than the freshest
// reading seen, and never runs ahead.
class AwakeClock {
public:
    AwakeClock()
        : precise_(systemFunction<PreciseUnbiased>(L"kernelbase.dll", "QueryUnbiasedInterruptTimePrecise")) {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        frequency_ = std::uint64_t(f.QuadPart);
    }

    std::uint64_t now() {
        ULONGLONG coarse = 0;
        if (precise_) {
            precise_(&coarse);
            return coarse;
        }
        QueryUnbiasedInterruptTime(&coarse);
        const std::uint64_t counter = performanceCounter();
        std::uint64_t value = anchorTime_ + (counter - anchorCounter_) * 10'000'000 / frequency_;
        constexpr std::uint64_t tolerance = 400'000;  // 40 ms
        if (!anchored_ || value < coarse || value > coarse + tolerance) {
            anchored_ = true;
            anchorCounter_ = counter;
            anchorTime_ = coarse;
            value = coarse;
        }
        last_ = std::max(last_, value);  // never backwards
        return last_;
    }

private:
    static std::uint64_t performanceCounter() {
        LARGE_INTEGER c;
        QueryPerformanceCounter(&c);
        return std::uint64_t(c.QuadPart);
    }

    PreciseUnbiased precise_;
    std::uint64_t frequency_ = 1;
    bool anchored_ = false;
    std::uint64_t anchorCounter_ = 0;
    std::uint64_t anchorTime_ = 0;
    std::uint64_t last_ = 0;
};

class Win32Clock final : public Clock {
public:
    // GetLocalTime also moves in clock ticks: a wait for a time of day would
    // see each second begin up to a tick late.
    SystemTime localTime() override {
        SYSTEMTIME t;
        FILETIME utc;
        SYSTEMTIME utcFields;
        if (preciseTime_) {
            preciseTime_(&utc);
            if (!FileTimeToSystemTime(&utc, &utcFields) || !SystemTimeToTzSpecificLocalTime(nullptr, &utcFields, &t)) {
                GetLocalTime(&t);
            }
        } else {
            GetLocalTime(&t);
        }
        return base::win32::fromSystemTime<SystemTime>(t);
    }

    std::uint64_t unbiasedInterruptTime() override { return awake_.now(); }

    std::uint64_t interruptTime() override {
        if (!preciseInterrupt_) return GetTickCount64() * 10'000;
        ULONGLONG t = 0;
        preciseInterrupt_(&t);
        return t;
    }

    std::uint64_t tickCount() override { return GetTickCount64(); }

    std::int64_t utcFileTime() override {
        FILETIME utc;
        if (preciseTime_) {
            preciseTime_(&utc);
        } else {
            GetSystemTimeAsFileTime(&utc);
        }
        return std::int64_t(std::uint64_t(utc.dwHighDateTime) << 32 | utc.dwLowDateTime);
    }

    void waitAwakeUntil(std::uint64_t until) override {
        // Sleep keeps to the clock tick unless the timer resolution is
        // raised for the wait; the last couple of milliseconds are spun.
        constexpr std::uint64_t second = 10'000'000, spin = 20'000;
        const std::uint64_t start = awake_.now();
        until = std::min(until, start + second);
        // winmm, with the libraries it imports, is loaded at the first wait
        // rather than at every start.
        static const auto begin = systemFunction<decltype(&timeBeginPeriod)>(L"winmm.dll", "timeBeginPeriod");
        static const auto end = systemFunction<decltype(&timeEndPeriod)>(L"winmm.dll", "timeEndPeriod");
        const bool raised = begin && begin(1) == TIMERR_NOERROR;
        for (std::uint64_t now = start; now < until; now = awake_.now()) {
            if (until - now > spin) Sleep(1);
            else YieldProcessor();
        }
        if (raised && end) end(1);
    }

    std::optional<std::string> shortDate(const SystemTime& t) override {
        const SYSTEMTIME st = base::win32::toSystemTime(t);
        wchar_t text[128];
        const int n = GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &st, nullptr, text, 128);
        if (n <= 0) return std::nullopt;
        return narrow(std::wstring_view(text, std::size_t(n - 1)));  // n counts the terminating zero
    }

    std::optional<std::string> longTime(const SystemTime& t) override {
        const SYSTEMTIME st = base::win32::toSystemTime(t);
        wchar_t text[128];
        const int n = GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &st, nullptr, text, 128);
        if (n <= 0) return std::nullopt;
        return narrow(std::wstring_view(text, std::size_t(n - 1)));
    }

private:
    AwakeClock awake_;
    PreciseSystemTime preciseTime_ =
        systemFunction<PreciseSystemTime>(L"kernel32.dll", "GetSystemTimePreciseAsFileTime");
    // Windows 10 and later.
    PreciseInterrupt preciseInterrupt_ =
        systemFunction<PreciseInterrupt>(L"kernelbase.dll", "QueryInterruptTimePrecise");
};

}  // namespace

Clock& clock() {
    static Win32Clock instance;
    return instance;
}

}  // namespace platform::win32
