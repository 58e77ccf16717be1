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

std::wstring dialogFilter(std::string_view filter) {
    if (filter.empty()) return {};
    std::wstring out = base::win32::widen(filter);
    for (auto& ch : out) {
        if (ch == L'|') ch = L'\0';
    }
    out.push_back(L'\0');
    out.push_back(L'\0');
    return out;
}

std::wstring dialogDefaultExt(std::string_view ext) {
    if (ext.starts_with("*.")) ext.remove_prefix(2);
    if (ext.starts_with('.')) ext.remove_prefix(1);
    return base::win32::widen(ext);
}

}  // namespace tk::win32

namespace tk::backend {

std::span<const std::uint8_t> resourceData(std::string_view name) { return base::win32::rcData(name); }

}  // namespace tk::backend
