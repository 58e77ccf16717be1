// Conversions at the Win32 boundary: date-time values, picture resources and
// the open-file dialog's filter.

#include <cstdint>

#include "platform/datetime.h"
#include "toolkit/backend.h"
#include "toolkit/win32/win32_backend.h"

namespace tk::win32 {

// The system's calendar fields and the platform's are the same, in the
// same order.
SYSTEMTIME toSystemTime(double value) {
    const platform::SystemTime t = platform::decodeDateTime(value);
    return {WORD(t.year),   WORD(t.month),  WORD(t.dayOfWeek), WORD(t.day),
            WORD(t.hour),   WORD(t.minute), WORD(t.second),    WORD(t.milliseconds)};
}

double fromSystemTime(const SYSTEMTIME& st) {
    return platform::encodeDateTime({st.wYear, st.wMonth, st.wDayOfWeek, st.wDay, st.wHour, st.wMinute, st.wSecond,
                                     st.wMilliseconds});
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
