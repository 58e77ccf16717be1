#pragma once
// SYSTEMTIME and the program's calendar fields.
#include <windows.h>

namespace base::win32 {

// Fields: a struct of year, month, dayOfWeek (0 = Sunday), day, hour,
// minute, second and milliseconds, the system's own calendar fields.
template <class Fields>
SYSTEMTIME toSystemTime(const Fields& t) {
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(t.year);
    st.wMonth = static_cast<WORD>(t.month);
    st.wDayOfWeek = static_cast<WORD>(t.dayOfWeek);
    st.wDay = static_cast<WORD>(t.day);
    st.wHour = static_cast<WORD>(t.hour);
    st.wMinute = static_cast<WORD>(t.minute);
    st.wSecond = static_cast<WORD>(t.second);
    st.wMilliseconds = static_cast<WORD>(t.milliseconds);
    return st;
}

template <class Fields>
Fields fromSystemTime(const SYSTEMTIME& st) {
    Fields t{};
    t.year = st.wYear;
    t.month = st.wMonth;
    t.dayOfWeek = st.wDayOfWeek;
    t.day = st.wDay;
    t.hour = st.wHour;
    t.minute = st.wMinute;
    t.second = st.wSecond;
    t.milliseconds = st.wMilliseconds;
    return t;
}

}  // namespace base::win32
