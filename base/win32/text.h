#pragma once
// UTF-8 inside the program, UTF-16 at the Win32 boundary.
#include <windows.h>

#include <string>
#include <string_view>

namespace base::win32 {

inline std::wstring widen(std::string_view s) {
    // The converter treats a source length of 0 as an error, so empty input returns first.
    if (s.empty()) return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    // With the source length passed explicitly, n counts no terminator: the three bytes of U+20AC
    // give n = 1.
    std::wstring w(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
    return w;
}

inline std::string narrow(std::wstring_view w) {
    if (w.empty()) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
    return s;
}

// Paths compare as the file system compares them: ordinal, after the
// system's upper-casing of each unit, for every letter.
inline bool samePath(std::wstring_view a, std::wstring_view b) {
    return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}

}  // namespace base::win32
