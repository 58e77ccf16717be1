#include "platform/win32/impl.h"

namespace platform::win32 {
namespace {

class Win32Clock final : public Clock {
public:
    SystemTime localTime() override {
        SYSTEMTIME t;
        GetLocalTime(&t);
        return {t.wYear, t.wMonth, t.wDayOfWeek, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds};
    }

    std::uint64_t unbiasedInterruptTime() override {
        ULONGLONG t = 0;
        QueryUnbiasedInterruptTime(&t);
        return t;
    }

    std::uint64_t tickCount() override { return GetTickCount64(); }
};

}  // namespace

Clock& clock() {
    static Win32Clock instance;
    return instance;
}

}  // namespace platform::win32
