#include "core/settings.h"

#include <charconv>

#include "base/error.h"
#include "core/local_time.h"
#include "core/program_state.h"
#include "platform/platform.h"

namespace {

// Enough of the file's start to tell its encoding by.
constexpr std::size_t HeadBytes = 512;

}  // namespace

bool NeedsUnicodeMark(std::string_view head) {
    if (head.empty()) return true;
    if (head.starts_with("\xFF\xFE") || head.starts_with("\xFE\xFF") || head.starts_with("\xEF\xBB\xBF")) {
        return false;
    }
    // Single-byte and UTF-8 text never holds a zero byte; little-endian
    // UTF-16 of ASCII text has one in every odd place. A zero in an even
    // place is some other kind of file, which stays as it is.
    const auto ascii = [](char c) { return static_cast<unsigned char>(c) - 1u < 0x7Fu; };
    if (head.size() < 2 || !ascii(head[0]) || head[1] != 0) return false;
    for (std::size_t i = 0; i + 1 < head.size(); i += 2) {
        if (head[i] == 0) return false;
    }
    return true;
}

namespace {

// The copy's path in the user's folder `local`, as asked of the system once.
std::optional<std::string> virtualStoreFileIn(const std::optional<std::string>& local, const std::string& fileName) {
    std::string windows = platform::os().profile.windowsDirectory();
    if (!local || local->empty() || windows.empty()) return std::nullopt;
    if (windows.size() >= 2 && windows[1] == ':') windows.erase(0, 2);
    if (!windows.starts_with('\\')) windows.insert(0, 1, '\\');
    return *local + "\\VirtualStore" + windows + "\\" + fileName;
}

// Only the system's own redirection counts: a process it virtualizes sees
// the user's copy under the file's own name. A token that does not tell
// comes from a system without virtualization, where nothing is redirected.
bool notVirtualized() {
    const std::optional<bool> virtualized = platform::os().profile.virtualized();
    return virtualized && !*virtualized;
}

bool withoutDirectory(const std::string& name) { return name.find_first_of("\\/:") == std::string::npos; }

}  // namespace

std::optional<std::string> VirtualStoreFile(const std::string& fileName) {
    return virtualStoreFileIn(platform::os().profile.localAppData(), fileName);
}

// The process's token and the Windows directory's file before the folder:
// asking the system for the user's folder loads libraries that a start of a
// virtualized process (the one the system redirects by itself), one on a
// system without virtualization, or one that may write the Windows
// directory's file has no use for. Where that file can be written, it is the
// file, as it is for either build there.
TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName)), file_(fileName_) {
    if (!withoutDirectory(fileName_) || !notVirtualized()) return;
    if (platform::os().profile.mayWrite(fileName_) == true) return;
    const std::optional<std::string> copy = VirtualStoreFile(fileName_);
    if (copy && platform::os().profile.attributes(*copy)) {
        file_ = *copy;
        inVirtualStore_ = true;
    }
}

// Copies the file to the user's VirtualStore, making the folders on the way,
// and makes that copy the file of this object. Not for a file the user marked
// read-only, nor where the system redirects by itself.
bool TIniFile::moveToVirtualStore() const {
    if (inVirtualStore_ || !withoutDirectory(fileName_)) return false;
    platform::Profile& profile = platform::os().profile;
    const std::optional<std::uint32_t> attributes = profile.attributes(fileName_);
    if (attributes && (*attributes & platform::fileAttributeReadOnly)) return false;
    if (!notVirtualized()) return false;
    const std::optional<std::string> local = profile.localAppData();
    const std::optional<std::string> copy = virtualStoreFileIn(local, fileName_);
    if (!copy) return false;
    for (std::size_t at = copy->find('\\', local->size() + 1); at != std::string::npos;
         at = copy->find('\\', at + 1)) {
        const long made = profile.createDirectory(copy->substr(0, at));
        if (made != 0 && made != platform::errorAlreadyExists) return false;
    }
    if (attributes) {
        const long copied = profile.copyFile(fileName_, *copy);
        if (copied != 0 && copied != platform::errorFileExists) return false;
    }
    file_ = *copy;
    inVirtualStore_ = true;
    return true;
}

void MarkUnicodeSettings(const std::string& fileName) {
    platform::Profile& profile = platform::os().profile;
    const std::optional<std::string> head = profile.readHead(fileName, HeadBytes);
    if (head && NeedsUnicodeMark(*head)) profile.prependUnicodeMark(fileName);
}

std::string TIniFile::Read(const LanguageTextSetting& s) const {
    return ReadString(s.section, s.key, Program.Lang[s.fallbackSlot]);
}

SettingsScope::SettingsScope() : ini_(IniFileName), outer_(Program.SettingsIni) {
    // Before the first read: the system reads UTF-16 text without its mark
    // as single-byte text, finds no value in it, and the next write would
    // replace what the user had with defaults.
    if (!Program.SettingsEncodingChecked) {
        Program.SettingsEncodingChecked = true;
        MarkUnicodeSettings(ini_.file());
    }
    Program.SettingsIni = &ini_;
}
// Scopes live on the stack, so they close in the reverse order of opening.
SettingsScope::~SettingsScope() { Program.SettingsIni = outer_; }

std::optional<int> ParseIniInteger(const std::string& text) {
    std::string_view s = text;
    std::uint64_t magnitude = 0;
    auto whole = [&](int base) {
        if (s.empty()) return false;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude, base);
        return ec == std::errc() && end == s.data() + s.size();
    };
    // Hexadecimal only right at the start ("-0x10" is no number) and naming
    // the 32 bits themselves: 0xFFFFFFFF is -1.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        s.remove_prefix(2);
        if (!whole(16) || magnitude > 0xFFFFFFFFull) return std::nullopt;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
    }
    bool negative = false;
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    if (!whole(10) || magnitude > (negative ? 2147483648ull : 2147483647ull)) return std::nullopt;
    return static_cast<int>(negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude));
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int fallback) const {
    const std::string text = ReadString(section, key, "");
    return ParseIniInteger(text).value_or(fallback);
}

bool TIniFile::ReadBool(const std::string& section, const std::string& key, bool fallback) const {
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& fallback) const {
    return platform::os().profile.readString(file_, section, key, fallback);
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) const {
    platform::Profile& profile = platform::os().profile;
    long refused = profile.writeString(file_, section, key, value);
    if (refused == platform::errorAccessDenied && moveToVirtualStore()) {
        refused = profile.writeString(file_, section, key, value);
    }
    if (refused != 0) throw base::Error("Unable to write to " + fileName_);
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int value) const {
    WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(const std::string& section, const std::string& key, bool value) const {
    WriteString(section, key, value ? "1" : "0");
}

void TIniFile::WriteDateTime(const std::string& section, const std::string& key, double value) const {
    WriteString(section, key, DateTimeToStr(value));
}
