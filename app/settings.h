#pragma once
// The settings file: one object per handler, every write on disk before the
// call returns.

#include <optional>
#include <string>
#include <string_view>

class TIniFile {
public:
    explicit TIniFile(std::string fileName) : fileName_(std::move(fileName)) {}

    // Decimal, or hexadecimal after "0x"/"0X"; anything else gives the default.
    int ReadInteger(const std::string& section, const std::string& key, int fallback) const;
    bool ReadBool(const std::string& section, const std::string& key, bool fallback) const;
    std::string ReadString(const std::string& section, const std::string& key, const std::string& fallback) const;

    // A refused write raises "Unable to write to <file>".
    void WriteInteger(const std::string& section, const std::string& key, int value) const;
    void WriteBool(const std::string& section, const std::string& key, bool value) const;
    void WriteString(const std::string& section, const std::string& key, const std::string& value) const;
    void WriteDateTime(const std::string& section, const std::string& key, double value) const;

private:
    std::string fileName_;
};

// The settings object of the handler now running, if any.
extern std::optional<TIniFile> SettingsIni;

// Opens SettingsIni for one handler and frees it when the handler leaves,
// by its end or by an error.
class SettingsScope {
public:
    SettingsScope();
    SettingsScope(const SettingsScope&) = delete;
    ~SettingsScope();
    TIniFile* operator->() { return &*SettingsIni; }
};

// Whether a settings file that begins with these bytes needs the UTF-16
// byte-order mark: it is empty, or UTF-16 text of ASCII letters without it.
bool NeedsUnicodeMark(std::string_view head);
// Gives an existing settings file that needs it the mark; other files and a
// file that cannot be rewritten stay as they are.
void MarkUnicodeSettings(const std::string& fileName);

// Parses an integer setting; nullopt for anything that is not one.
std::optional<int> ParseIniInteger(const std::string& text);
