#pragma once
// Date-time values: days since 1899-12-30 00:00, the fraction being the time
// of day.

#include <string>

#include "platform/platform.h"

double EncodeDateTime(const platform::SystemTime& t);
// Splits a value into its calendar fields (the day of the week included).
platform::SystemTime DecodeDateTime(double value);
// The local time now, with milliseconds.
double Now();
// "dd.mm.yyyy hh:mm:ss"
std::string DateTimeToStr(double value);
