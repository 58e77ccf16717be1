#pragma once
// Conversions at the Win32 boundary: date-time values and the open-file
// dialog's filter.

#include <windows.h>

#include <string>
#include <string_view>

namespace tk::win32 {

// Date-time values are days since 1899-12-30; the fraction is the time of day.
SYSTEMTIME toSystemTime(double value);
double fromSystemTime(const SYSTEMTIME& st);

// "label|pattern|..." as the double-NUL list of the open-file dialog.
std::wstring dialogFilter(std::string_view filter);
// "*.mp3" -> "mp3"
std::wstring dialogDefaultExt(std::string_view ext);

}  // namespace tk::win32
