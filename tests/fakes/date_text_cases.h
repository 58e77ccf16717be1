#pragma once
// How English (United States) settings write a moment's short date and long
// time, as a table run against the real system (Windows tier, whose prefix
// has those settings) and against the fake, so the two cannot drift.
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace fake {

struct DateTextCase {
    platform::SystemTime moment;
    std::optional<std::string> shortDate, longTime;  // nullopt: refused
};

inline std::vector<DateTextCase> dateTextCases() {
    return {
        {{2030, 12, 2, 31, 7, 0, 0, 0}, "12/31/2030", "7:00:00 AM"},
        {{2024, 1, 5, 5, 19, 3, 9, 0}, "1/5/2024", "7:03:09 PM"},
        {{2024, 2, 4, 29, 0, 0, 0, 0}, "2/29/2024", "12:00:00 AM"},    // midnight, a leap day
        {{2024, 7, 1, 15, 12, 30, 59, 999}, "7/15/2024", "12:30:59 PM"},  // noon; milliseconds left out
        {{1601, 1, 1, 1, 23, 59, 59, 0}, "1/1/1601", "11:59:59 PM"},
        // Each call checks only its own fields. (A day the month lacks is
        // not a row: Wine writes 2023-02-29 as "3/1/2023".)
        {{2024, 13, 0, 1, 7, 0, 0, 0}, std::nullopt, "7:00:00 AM"},   // no such month
        {{2024, 1, 1, 1, 24, 0, 0, 0}, "1/1/2024", std::nullopt},     // no such hour
    };
}

}  // namespace fake
