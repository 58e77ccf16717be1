// Conversions at the Win32 boundary: date-time values, picture resources and
// the open-file dialog's filter.

#include <cmath>
#include <cstdint>
#include <cstring>

#include "toolkit/backend.h"
#include "toolkit/win32/win32_backend.h"

namespace tk::win32 {

namespace {

// Days from 1970-01-01 to a civil date, and back (proleptic Gregorian).
long long daysFromCivil(long long y, unsigned m, unsigned d) {
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void civilFromDays(long long z, int& y, unsigned& m, unsigned& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = int(yoe + era * 400 + (m <= 2));
}

constexpr long long kEpochOffset = 25569;  // days from 1899-12-30 to 1970-01-01
constexpr long long kDayMs = 86400000;

}  // namespace

// Before the epoch the day counts down while the time of day still counts
// up: -1.25 is 1899-12-29 06:00.
SYSTEMTIME toSystemTime(double value) {
    double whole = std::trunc(value);
    long long ms = std::llround(std::fabs(value - whole) * double(kDayMs));
    if (ms >= kDayMs) {
        ms -= kDayMs;
        whole += value < 0 ? -1 : 1;
    }
    int y;
    unsigned m, d;
    const long long days = (long long)whole - kEpochOffset;
    civilFromDays(days, y, m, d);
    SYSTEMTIME st{};
    st.wYear = WORD(y);
    st.wMonth = WORD(m);
    st.wDay = WORD(d);
    st.wDayOfWeek = WORD(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    st.wHour = WORD(ms / 3600000);
    st.wMinute = WORD(ms / 60000 % 60);
    st.wSecond = WORD(ms / 1000 % 60);
    st.wMilliseconds = WORD(ms % 1000);
    return st;
}

double fromSystemTime(const SYSTEMTIME& st) {
    const double day = double(daysFromCivil(st.wYear, st.wMonth, st.wDay) + kEpochOffset);
    const double time =
        double(((st.wHour * 60LL + st.wMinute) * 60 + st.wSecond) * 1000 + st.wMilliseconds) / double(kDayMs);
    return day >= 0 ? day + time : day - time;
}

std::wstring dialogFilter(const std::string& filter) {
    if (filter.empty()) return {};
    std::wstring out = widen(filter);
    for (auto& ch : out) {
        if (ch == L'|') ch = L'\0';
    }
    out.push_back(L'\0');
    out.push_back(L'\0');
    return out;
}

std::wstring dialogDefaultExt(const std::string& ext) {
    std::string e = ext;
    if (e.rfind("*.", 0) == 0) e.erase(0, 2);
    if (!e.empty() && e[0] == '.') e.erase(0, 1);
    return widen(e);
}

}  // namespace tk::win32

namespace tk::backend {

std::span<const std::uint8_t> resourceData(const std::string& name) {
    using namespace tk::win32;
    HMODULE self = instance();
    HRSRC res = FindResourceW(self, widen(name).c_str(), MAKEINTRESOURCEW(10));  // RT_RCDATA
    if (!res) return {};
    HGLOBAL loaded = LoadResource(self, res);
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data) return {};
    // Resources of the program's own module stay mapped until it ends.
    return {static_cast<const std::uint8_t*>(data), SizeofResource(self, res)};
}

}  // namespace tk::backend
