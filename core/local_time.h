#pragma once
// The program's date-time values (platform/datetime.h): now, and as text.

#include <string>

// The local time now, with milliseconds.
double Now();
// The moment as the user's regional settings write it: the short date, a
// blank, the long time ("12/31/2030 7:00:00 AM" in English (United States)).
// A moment the system will not format gives NumericDateTimeText.
std::string DateTimeToStr(double value);
// "dd.mm.yyyy hh:mm:ss", the year with at least four digits.
std::string NumericDateTimeText(double value);
