/*
 * Converts date-times and file-dialog strings for Win32 and looks up resource bytes by name,
 * keeping no state between calls.
 */
#include "toolkit/win32/values.h"

#include <cstdint>

#include "base/win32/resources.h"
#include "base/win32/system_time.h"
#include "base/win32/text.h"
#include "platform/datetime.h"
#include "toolkit/backend.h"

namespace tk::win32 {

SYSTEMTIME toSystemTime(double value) { return base::win32::toSystemTime(platform::decodeDateTime(value)); }

double fromSystemTime(const SYSTEMTIME& st) {
    return platform::encodeDateTime(base::win32::fromSystemTime<platform::SystemTime>(st));
}

std::wstring dialogFilter(const std::string& filter) {
    if (filter.empty()) return {};
    std::wstring out = base::win32::widen(filter);
    // "A|*.a" becomes A, NUL, *.a, NUL, NUL: the second closing NUL ends the list. An empty filter
    // has already returned without any.
    for (auto& ch : out) {
        if (ch == L'|') ch = L'\0';
    }
    out.push_back(L'\0');
    out.push_back(L'\0');
    return out;
}

std::wstring dialogDefaultExt(const std::string& ext) {
    std::string e = ext;
    // "*.mp3" loses two characters here, ".mp3" one below, and "mp3" stays whole.
    if (e.rfind("*.", 0) == 0) e.erase(0, 2);
    if (!e.empty() && e[0] == '.') e.erase(0, 1);
    return base::win32::widen(e);
}

}  // namespace tk::win32

namespace tk::backend {

std::span<const std::uint8_t> resourceData(const std::string& name) { return base::win32::rcData(name); }

}  // namespace tk::backend
