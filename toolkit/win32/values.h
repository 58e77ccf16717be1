#pragma once
// Conversions at the Win32 boundary: date-time values and the open-file
// dialog's filter.

#include <windows.h>

#include <string>

namespace tk::win32 {

// Date-time values are days since 1899-12-30; the fraction is the time of day.
SYSTEMTIME toSystemTime(double value);
double fromSystemTime(const SYSTEMTIME& st);

// "label|pattern|..." as the double-NUL list of the open-file dialog.
std::wstring dialogFilter(const std::string& filter);
// "*.mp3" -> "mp3"
std::wstring dialogDefaultExt(const std::string& ext);

}  // namespace tk::win32
