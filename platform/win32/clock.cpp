#include <algorithm>

#include "base/win32/system_time.h"
#include "platform/win32/impl.h"

namespace platform::win32 {
namespace {

using PreciseUnbiased = VOID(WINAPI*)(PULONGLONG);

// The unbiased interrupt time moves in steps of the clock tick (about 16 ms);
// a countdown that ends on it would act up to a tick late. Where the system
// has no precise form of it, the performance counter fills in between the
// steps, and the coarse value takes over again whenever the two part by more
// than a tick or so (after a sleep, which only the coarse value leaves out).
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
        if (!anchored_ || value + tolerance < coarse || value > coarse + tolerance) {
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
    SystemTime localTime() override {
        SYSTEMTIME t;
        GetLocalTime(&t);
        return base::win32::fromSystemTime<SystemTime>(t);
    }

    std::uint64_t unbiasedInterruptTime() override { return awake_.now(); }

    std::uint64_t tickCount() override { return GetTickCount64(); }

private:
    AwakeClock awake_;
};

}  // namespace

Clock& clock() {
    static Win32Clock instance;
    return instance;
}

}  // namespace platform::win32
