#pragma once
// The settings file: one object per handler, every write on disk before the
// call returns.

#include <optional>
#include <string>
#include <string_view>

#include "core/texts.h"

// A name without a directory is a file of the Windows directory, which the
// user may not be allowed to write (Windows with UAC). A process that the
// system does not virtualize (a 64-bit one, or virtualization turned off)
// uses the file where virtualization would have put it, as Windows does for
// a virtualized one: the user's copy under VirtualStore in the user's local
// application data folder is read when it exists, and a write refused for
// want of permission copies the file there and writes there. A file the user
// marked read-only stays refused.
// A setting of the file: where it is and what it reads as when absent. A
// window keeps the settings it owns in one table of these, so that each key
// and its default are written once.
struct IntSetting {
    const char* section;
    const char* key;
    int fallback;
};
struct BoolSetting {
    const char* section;
    const char* key;
    bool fallback;
};
struct TextSetting {
    const char* section;
    const char* key;
    const char* fallback;
};
// A text whose default is a text of the current language.
struct LanguageTextSetting {
    const char* section;
    const char* key;
    Text fallbackSlot;
};
// A moment the program writes and never reads back, so without a default.
struct DateTimeSetting {
    const char* section;
    const char* key;
};

class TIniFile {
public:
    explicit TIniFile(std::string fileName);

    // Decimal, or hexadecimal after "0x"/"0X"; anything else gives the default.
    int ReadInteger(const std::string& section, const std::string& key, int fallback) const;
    bool ReadBool(const std::string& section, const std::string& key, bool fallback) const;
    std::string ReadString(const std::string& section, const std::string& key, const std::string& fallback) const;

    // A refused write raises "Unable to write to <file>".
    void WriteInteger(const std::string& section, const std::string& key, int value) const;
    void WriteBool(const std::string& section, const std::string& key, bool value) const;
    void WriteString(const std::string& section, const std::string& key, const std::string& value) const;
    void WriteDateTime(const std::string& section, const std::string& key, double value) const;

    int Read(const IntSetting& s) const { return ReadInteger(s.section, s.key, s.fallback); }
    bool Read(const BoolSetting& s) const { return ReadBool(s.section, s.key, s.fallback); }
    std::string Read(const TextSetting& s) const { return ReadString(s.section, s.key, s.fallback); }
    std::string Read(const LanguageTextSetting& s) const;
    void Write(const IntSetting& s, int value) const { WriteInteger(s.section, s.key, value); }
    void Write(const BoolSetting& s, bool value) const { WriteBool(s.section, s.key, value); }
    void Write(const TextSetting& s, const std::string& value) const { WriteString(s.section, s.key, value); }
    void Write(const LanguageTextSetting& s, const std::string& value) const {
        WriteString(s.section, s.key, value);
    }
    void Write(const DateTimeSetting& s, double value) const { WriteDateTime(s.section, s.key, value); }

    // The file read and written: the name given, or the user's copy.
    const std::string& file() const { return file_; }

private:
    bool moveToVirtualStore() const;

    std::string fileName_;
    mutable std::string file_;
    mutable bool inVirtualStore_ = false;
};

// Where virtualization puts the user's copy of a Windows-directory file: the
// user's local application data folder (the system's, not %LOCALAPPDATA%),
// VirtualStore, the Windows directory's path without its drive, the name;
// nullopt without that folder.
std::optional<std::string> VirtualStoreFile(const std::string& fileName);

// One handler's settings object, freed when the handler leaves, by its end
// or by an error. Each scope owns its object: a message box's loop may run
// another handler with a scope of its own, and the outer handler goes on
// with its own object after that one has closed.
class SettingsScope {
public:
    SettingsScope();
    SettingsScope(const SettingsScope&) = delete;
    SettingsScope& operator=(const SettingsScope&) = delete;
    ~SettingsScope();
    TIniFile* operator->() { return &ini_; }
    TIniFile& operator*() { return ini_; }

private:
    TIniFile ini_;
    TIniFile* outer_;
};

// Whether a settings file that begins with these bytes needs the UTF-16
// byte-order mark: it is empty, or UTF-16 text of ASCII letters without it.
bool NeedsUnicodeMark(std::string_view head);
// Gives an existing settings file that needs it the mark; other files and a
// file that cannot be rewritten stay as they are.
void MarkUnicodeSettings(const std::string& fileName);

// Parses an integer setting; nullopt for anything that is not one.
std::optional<int> ParseIniInteger(const std::string& text);
