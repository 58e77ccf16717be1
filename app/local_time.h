#pragma once
// The program's date-time values (platform/datetime.h): now, and as text.

#include <string>

// The local time now, with milliseconds.
double Now();
// "dd.mm.yyyy hh:mm:ss"
std::string DateTimeToStr(double value);
