#pragma once
// Date-time values: days since 1899-12-30 00:00, the fraction being the time
// of day. Before that day the whole days count down while the time of day
// still counts up: -1.25 is 1899-12-29 06:00.

#include "platform/platform.h"

namespace platform {

double encodeDateTime(const SystemTime& t);
// Splits a value into its calendar fields, the day of the week included. A
// value beyond the calendar's years -32767 to 32767 counts as the nearest end
// of them, NaN as 0 (1899-12-30 00:00).
SystemTime decodeDateTime(double value);

}  // namespace platform
