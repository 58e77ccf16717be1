/*
 * Runs small scenarios against a Registry and condenses what each one saw, error codes and read
 * statuses included, into one string to compare with the expected text. Scenarios that need a
 * value go through a shared helper, which creates the key, lets them write, then reopens the key
 * and lets them read.
 */
#pragma once
// How the registry behaves for the program, as a table run against the real
// system (Windows tier) and against the fake (both tiers), so the two cannot
// drift. Each case starts under an empty root key and tells what it saw.
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace fake {

struct RegistryCase {
    std::string what;
    // The registry and root come in as arguments, so the same stored function can run against
    // either implementation.
    std::function<std::string(platform::Registry&, const std::string& root)> run;
    std::string expected;
};

inline std::string describe(platform::ReadStatus s) {
    switch (s) {
        case platform::ReadStatus::ok: return "ok";
        case platform::ReadStatus::missing: return "missing";
        case platform::ReadStatus::wrongType: return "wrong type";
        // Every status other than the three above reads as "failed", which no case expects.
        default: return "failed";
    }
}

// A value written into root\Policies\Explorer (made with its parents), read
// back through a key opened again without create.
inline std::string writeThenRead(platform::Registry& registry, const std::string& root,
                                 const std::function<void(platform::RawHandle)>& write,
                                 const std::function<std::string(platform::RawHandle)>& read) {
    {
        // The inner block ends the creating handle's scope before the key is opened again, so the
        // read goes through a handle of its own.
        auto created = registry.openKey(root + "\\Policies\\Explorer", true);
        if (!created.ok()) return "create failed: " + std::to_string(created.error.code);
        // The callback returns nothing, so a write's result code is not seen here; a value that
        // was not stored shows up in what the read reports.
        write(created.value.get());
    }
    auto opened = registry.openKey(root + "\\Policies\\Explorer", false);
    if (!opened.ok()) return "open failed: " + std::to_string(opened.error.code);
    return read(opened.value.get());
}

inline std::vector<RegistryCase> registryCases() {
    using R = platform::Registry;
    using H = platform::RawHandle;
    // The two escaped bytes are one accented letter in UTF-8. The backslash after them also ends
    // the second hex escape, which would otherwise swallow any hex digits that followed.
    const std::string path = "C:\\Program Files\\M\xC3\xA9\\Morvane.exe";
    return {
        {"opening a missing key without create fails with file not found",
         [](R& r, const std::string& root) {
             // This relies on the empty root: other cases create Policies below it, and a leftover
             // key would open. The suffix " with a key" exposes a failure that still hands out a
             // handle.
             const auto opened = r.openKey(root + "\\Policies", false);
             return std::to_string(opened.error.code) + (opened.value ? " with a key" : "");
         },
         std::to_string(platform::errorFileNotFound)},
        {"a created key opens again without create, by a path in other case",
         [](R& r, const std::string& root) {
             std::string lower = root + "\\POLICIES\\explorer";
             // Folds ASCII capitals only, in the root part too, so the whole path differs in case
             // from the created one wherever it had capitals.
             for (char& c : lower) c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
             if (!r.openKey(root + "\\Policies\\Explorer", true).ok()) return std::string("create failed");
             return std::string(r.openKey(lower, false).ok() ? "opened" : "not opened");
         },
         "opened"},
        {"an integer reads back by a name in other case",
         [](R& r, const std::string& root) {
             return writeThenRead(
                 r, root, [&](H k) { r.writeInteger(k, "NoClose", -2); },
                 [&](H k) {
                     // The negative number checks that the sign survives storage: -2 must come
                     // back as -2, not as a large unsigned value.
                     const auto read = r.readInteger(k, "noclose");
                     return describe(read.status) + " " + std::to_string(read.value);
                 });
         },
         "ok -2"},
        {"a text keeps its UTF-8",
         [path](R& r, const std::string& root) {
             // The path is captured by copy because this function runs after registryCases() has
             // returned and its local string is gone. The by-reference captures inside are fine,
             // as writeThenRead calls them before it returns.
             return writeThenRead(
                 r, root, [&](H k) { r.writeString(k, "Morvane 9", path); },
                 [&](H k) {
                     const auto read = r.readString(k, "Morvane 9");
                     return describe(read.status) + " " + read.value;
                 });
         },
         "ok " + path},
        {"a value of the other type is a wrong type; an absent one is missing",
         [](R& r, const std::string& root) {
             return writeThenRead(
                 r, root,
                 [&](H k) {
                     r.writeInteger(k, "NoClose", 1);
                     r.writeString(k, "Morvane 9", "x");
                 },
                 [&](H k) {
                     // Each name is read as the type it was not written with, then an absent name
                     // as both types, so a type mismatch stays distinct from a missing value.
                     return describe(r.readInteger(k, "Morvane 9").status) + ", " +
                            describe(r.readString(k, "NoClose").status) + ", " +
                            describe(r.readInteger(k, "Absent").status) + ", " +
                            describe(r.readString(k, "Absent").status);
                 });
         },
         "wrong type, wrong type, missing, missing"},
        {"a deleted value is gone, and deleting it again finds nothing",
         [](R& r, const std::string& root) {
             return writeThenRead(
                 r, root, [&](H k) { r.writeString(k, "Morvane 9", "x"); },
                 [&](H k) {
                     // The three results are taken in separate statements because their order
                     // matters: the read must fall between the two deletes, and operands of one +
                     // expression have no fixed order of evaluation.
                     const long first = r.deleteValue(k, "Morvane 9");
                     const auto read = r.readString(k, "Morvane 9");
                     const long second = r.deleteValue(k, "Morvane 9");
                     return std::to_string(first) + ", " + describe(read.status) + ", " + std::to_string(second);
                 });
         },
         "0, missing, " + std::to_string(platform::errorFileNotFound)},
    };
}

}  // namespace fake
