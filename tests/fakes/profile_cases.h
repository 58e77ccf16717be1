/*
 * Pairs a table of writes and one read with the text that read must give, and offers a runner that
 * plays a single case through the Profile interface. The runner hands back a plain string, so
 * success and failure are judged by comparing it with the case's expected text.
 */
#pragma once
// How private-profile files behave, as a table run against the real system
// (Windows tier) and against the fake (both tiers), so the two cannot drift.
#include <string>
#include <vector>

#include "platform/platform.h"

namespace fake {

struct ProfileWrite {
    std::string section, key, value;
};

struct ProfileCase {
    std::string what;
    std::vector<ProfileWrite> writes;
    // All four are plain strings set by position in the table: a swapped fallback and expected
    // would still compile.
    std::string section, key, fallback, expected;
};

inline std::vector<ProfileCase> profileCases() {
    // No case writes Options/ProgPath, Options/Absent or section Nowhere, so the default cases
    // hold even when one file serves the whole table. A new case that writes one of them would end
    // that.
    return {
        {"names ignore case", {{"Options", "Languadge", "2"}}, "OPTIONS", "languadge", "1", "2"},
        {"a later write under other case replaces the value",
         {{"Tools", "NoClose", "0"}, {"TOOLS", "noclose", "1"}}, "Tools", "NoClose", "9", "1"},
        {"names are trimmed", {{"Options", "WOLIP ", "10.0.0.255"}}, "Options", "WOLIP", "x", "10.0.0.255"},
        {"missing key gives the default", {}, "Options", "ProgPath", "cmd.exe", "cmd.exe"},
        {"missing section gives the default", {}, "Nowhere", "Key", "-", "-"},
        {"default loses trailing blanks", {}, "Options", "Absent", "  abc  ", "  abc"},
        {"value is trimmed", {{"Options", "Spaced", "  two words  "}}, "Options", "Spaced", "", "two words"},
        {"enclosing quotes are dropped", {{"Options", "Quoted", "\"q\""}}, "Options", "Quoted", "", "q"},
        {"a lone quote stays", {{"Options", "Half", "\"half"}}, "Options", "Half", "", "\"half"},
        {"a value ends at its line break", {{"Options", "Text", "first\rsecond"}}, "Options", "Text", "", "first"},
        {"an empty value is present", {{"Options", "ProgParam", ""}}, "Options", "ProgParam", "dflt", ""},
        {"a long value reads back cut to 2047", {{"Options", "Long", std::string(3000, 'v')}}, "Options", "Long", "",
         std::string(2047, 'v')},
        {"a long default is cut to 2047", {}, "Options", "Absent", std::string(2100, 'd'), std::string(2047, 'd')},
    };
}

// Runs one case; returns what the read gave, or "<write failed>".
inline std::string runProfileCase(platform::Profile& profile, const std::string& file, const ProfileCase& c) {
    // Writes run in table order, since a later one may replace an earlier: NoClose goes from 0 to
    // 1.
    for (const ProfileWrite& w : c.writes)
        if (profile.writeString(file, w.section, w.key, w.value) != 0) return "<write failed>";
    return profile.readString(file, c.section, c.key, c.fallback);
}

}  // namespace fake
