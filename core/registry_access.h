#pragma once
// A registry access on HKEY_CURRENT_USER for one handler: open one key, read
// or write its values, close it. Failures raise errors, which each caller
// reports or swallows.

#include <cstdint>
#include <string>

#include "base/error.h"
#include "platform/platform.h"

class ERegistryException : public base::Error {
public:
    using base::Error::Error;
};

class TRegistry {
public:
    // False when the key can be neither opened nor (when asked) created.
    bool OpenKey(const std::string& path, bool canCreate);
    void CloseKey() { key_.reset(); }

    // A missing value or one of another type is an error.
    std::int32_t ReadInteger(const std::string& name);
    // A missing value reads as empty text; one of another type is an error.
    std::string ReadString(const std::string& name);
    void WriteInteger(const std::string& name, std::int32_t value);
    void WriteString(const std::string& name, const std::string& value);
    // True when the value existed and is gone.
    bool DeleteValue(const std::string& name);

private:
    platform::Owned<platform::Registry> key_;
};

inline const std::string PoliciesKey = "\\Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer";
inline const std::string RunKey = "\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";
inline const std::string RunValueName = "Morvane 9";

// The autorun value for a program path: quoted, so that Windows cannot take
// a leading part of a path with blanks for another program.
std::string AutorunValue(const std::string& exePath);
// Whether a stored autorun value starts this program: the path quoted, or
// unquoted as values stored earlier hold it, compared as Windows compares
// paths (a shortcut or a typed path may start it cased otherwise).
bool AutorunValueMatches(const std::string& value, const std::string& exePath);
