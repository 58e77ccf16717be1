/*
 * Reads the system clock as a date-time value and formats such values day first, leaving calendar
 * arithmetic to platform/datetime.h and dropping milliseconds.
 */
#include "app/local_time.h"

#include <cstdio>

#include "platform/datetime.h"

double Now() { return platform::encodeDateTime(platform::os().clock.localTime()); }

std::string DateTimeToStr(double value) {
    const platform::SystemTime t = platform::decodeDateTime(value);
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d:%02d", t.day, t.month, t.year, t.hour, t.minute,
                  t.second);
    return text;
}
