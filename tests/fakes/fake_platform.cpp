#include "fakes/fake_platform.h"

#include <algorithm>
#include <concepts>
#include <cstdio>

namespace fake {

using namespace platform;
using namespace std::chrono;

namespace {

// Folds ASCII letters only and ignores the locale; other bytes compare as they are. Folding goes
// up to capitals, so '_' sorts after every letter.
char fold(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The quotes keep an empty text ("") apart from an absent one (null) in the log. Quotes inside the
// text are not escaped.
std::string arg(const std::string& s) { return '"' + s + '"'; }
std::string arg(const std::optional<std::string>& s) { return s ? arg(*s) : "null"; }
std::string arg(bool b) { return b ? "true" : "false"; }
// A bool does not land here, because the plain overload above wins for an exact match. Byte-sized
// integers are written as numbers, not characters: a std::uint8_t of 55 gives 55.
template <std::integral T>
std::string arg(T v) {
    return std::to_string(v);
}
// Only the length is logged, so a test that cares about the content must look at what the group
// stored.
std::string arg(std::span<const std::uint8_t> bytes) { return "<" + std::to_string(bytes.size()) + " bytes>"; }
std::string arg(const SystemTime& t) {
    // An ordinary moment takes 23 characters and the ending null; snprintf cuts longer output from
    // wild field values instead of overrunning.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second, t.milliseconds);
    return text;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Blanks at the front stay, unlike with FakeProfile::trim.
std::string trimEnd(std::string s) {
    while (!s.empty() && isBlank(s.back())) s.pop_back();
    return s;
}

// Takes off one pair of equal quotes at most: 'a' becomes a, while "a' stays as it is. The size
// check keeps a lone quote from counting as both ends.
std::string withoutQuotes(std::string s) {
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

// Makes "\Software\X" and "Software\X" the same key; only one leading backslash is dropped.
std::string keyPath(const std::string& path) { return path.starts_with('\\') ? path.substr(1) : path; }

}  // namespace

// A strict order without regard to case. Two names count as equal when neither is less than the
// other, which is how sameName uses it.
bool NoCaseLess::operator()(std::string_view a, std::string_view b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return fold(x) < fold(y); });
}

// Keeps the order of the calls. As each entry starts with the group's name and a dot, "clock."
// picks that group's calls, and an empty prefix picks them all.
std::vector<std::string> CallLog::calls(std::string_view prefix) const {
    std::vector<std::string> matching;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(matching),
                 [&](const std::string& call) { return call.starts_with(prefix); });
    return matching;
}

// Being a template defined in this source file, it can be instantiated only here, which is enough
// because the services' methods are here as well.
template <class... A>
void Group::record(std::string_view method, const A&... args) {
    std::string call = name_ + "." + std::string(method) + "(";
    // The fold over the comma operator runs left to right, so arguments appear in call order, and
    // the flag leaves out the separator before the first: clock.waitAwakeUntil(5).
    bool first = true;
    ((call += (first ? "" : ", ") + arg(args), first = false), ...);
    log_.add(call + ")");
}

// --- power

int FakePower::platformId() {
    record("platformId");
    return versionPlatform;
}

Owned<Power> FakePower::openProcessToken(std::uint32_t access) {
    record("openProcessToken", access);
    // A refused open returns an empty owner and leaves the count of open tokens alone.
    if (!tokenOpens.next()) return {};
    ++openTokens;
    // The number is remembered before the line below steps it, so the set holds exactly the token
    // the caller gets.
    tokens_.insert(nextToken_);
    return {*this, nextToken_++};
}

std::optional<std::int64_t> FakePower::lookupPrivilegeValue(const std::string& name) {
    record("lookupPrivilegeValue", name);
    std::optional<std::int64_t> found = luid.next();
    // adjustTokenPrivileges is given only the number, so the name is kept here for it. A privilege
    // never looked up cannot be adjusted.
    if (found) privilegeNames_[*found] = name;
    return found;
}

bool FakePower::adjustTokenPrivileges(RawHandle token, std::int64_t privilege, std::uint32_t attributes) {
    record("adjustTokenPrivileges", token, privilege, attributes);
    // An unknown or closed token fails before next() is reached, so it does not use up a lined-up
    // result.
    if (!tokens_.contains(token) || !adjusts.next()) return false;
    const auto name = privilegeNames_.find(privilege);
    if (name == privilegeNames_.end()) return false;
    // Any attributes without the enable bit, 0 included, take the privilege away again.
    if (attributes & sePrivilegeEnabled) {
        enabledPrivileges.insert(name->second);
    } else {
        enabledPrivileges.erase(name->second);
    }
    return true;
}

SysError FakePower::exitWindowsEx(std::uint32_t flags, std::uint32_t reason) {
    record("exitWindowsEx", flags, reason);
    onExitWindows();
    exitRequests.push_back({flags, reason, enabledPrivileges.contains("SeShutdownPrivilege")});
    return exitErrors.next();
}

SysError FakePower::setSuspendState(bool hibernate, bool forceCritical, bool disableWakeEvent) {
    record("setSuspendState", hibernate, forceCritical, disableWakeEvent);
    suspendRequests.push_back({hibernate, forceCritical, disableWakeEvent});
    return suspendErrors.next();
}

std::uint32_t FakePower::setThreadExecutionState(std::uint32_t flags) {
    record("setThreadExecutionState", flags);
    if (!executionStateTaken.next()) return 0;
    const std::uint32_t previous = executionState;
    if (flags & esContinuous) executionState = flags;
    return previous;
}

void FakePower::close(RawHandle token) {
    record("close", token);
    // Only the first close of an open token lowers the count; closing it again changes nothing.
    if (tokens_.erase(token) == 1) --openTokens;
}

// --- module

std::string FakeModule::exePath() {
    record("exePath");
    return path;
}

namespace {

// The next code point of UTF-8 text; a byte that starts no sequence stands
// for itself.
char32_t nextCodePoint(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (length == 1 || at + length > text.size()) {
        ++at;
        return lead;
    }
    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) code = (code << 6) | (byte(at + i) & 0x3F);
    at += length;
    return code;
}

// Windows' upper case of the letters the tests name: Latin (with Latin-1's
// accented ones) and Cyrillic.
char32_t upperCase(char32_t c) {
    if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x430 && c <= 0x44F))
        return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

}  // namespace

bool FakeModule::samePath(const std::string& a, const std::string& b) {
    record("samePath", a, b);
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (upperCase(nextCodePoint(a, i)) != upperCase(nextCodePoint(b, j))) return false;
    }
    return i == a.size() && j == b.size();
}


// --- shell

std::intptr_t FakeShell::shellExecute(WindowHandle owner, const std::optional<std::string>& operation,
                                      const std::string& file, const std::string& parameters,
                                      const std::optional<std::string>& directory, int showCommand) {
    record("shellExecute", owner, operation, file, parameters, directory, showCommand);
    // The request is kept even when the result drawn next is a failure code.
    executions.push_back({owner, operation, file, parameters, directory, showCommand});
    return results.next();
}

// --- processes

std::optional<std::vector<ProcessEntry>> FakeProcesses::snapshot() {
    record("snapshot");
    // This failure is separate from enumFails, so a test can break one way of listing processes
    // and leave the other working.
    if (snapshotFails) return std::nullopt;
    std::vector<ProcessEntry> entries;
    for (const Process& p : running) entries.push_back({p.pid, p.exeFile});
    return entries;
}

std::optional<std::vector<std::uint32_t>> FakeProcesses::enumProcesses() {
    record("enumProcesses");
    if (enumFails) return std::nullopt;
    std::vector<std::uint32_t> pids;
    for (const Process& p : running) pids.push_back(p.pid);
    return pids;
}

std::optional<std::string> FakeProcesses::processBaseName(std::uint32_t pid) {
    record("processBaseName", pid);
    const auto p = std::find_if(running.begin(), running.end(), [&](const Process& q) { return q.pid == pid; });
    // Nothing comes back both for a process that is not running and for one whose name cannot be
    // read.
    return p == running.end() ? std::nullopt : p->baseName;
}

SysError FakeProcesses::terminate(std::uint32_t pid, std::uint32_t exitCode) {
    record("terminate", pid, exitCode);
    const auto p = std::find_if(running.begin(), running.end(), [&](const Process& q) { return q.pid == pid; });
    if (p == running.end()) return {};
    if (!p->terminable) return refusals.next();
    running.erase(p);
    terminated.push_back(pid);
    if (pid == selfPid) throw ProcessEnded{};
    return {};
}

std::uint32_t FakeProcesses::currentProcessId() {
    record("currentProcessId");
    return selfPid;
}

// --- registry

void FakeRegistry::createKey(const std::string& path) {
    // Makes each parent before the key itself: "Software\A\B" adds "Software", then "Software\A".
    // Keys already there keep their values, since indexing adds only what is absent. The path must
    // have been through keyPath, or a leading backslash would add a key with an empty name.
    for (std::size_t end = path.find('\\'); end != std::string::npos; end = path.find('\\', end + 1))
        keys_[path.substr(0, end)];
    keys_[path];
}

// For test set-up: creates the key when needed and heeds neither openFailure nor failWrites.
void FakeRegistry::set(const std::string& path, const std::string& name, Value value) {
    createKey(keyPath(path));
    keys_[keyPath(path)][name] = std::move(value);
}

// An absent key and an absent value look the same here; hasKey tells them apart.
std::optional<FakeRegistry::Value> FakeRegistry::get(const std::string& path, const std::string& name) const {
    const auto key = keys_.find(keyPath(path));
    if (key == keys_.end()) return std::nullopt;
    const auto value = key->second.find(name);
    if (value == key->second.end()) return std::nullopt;
    return value->second;
}

bool FakeRegistry::hasKey(const std::string& path) const { return keys_.contains(keyPath(path)); }

Result<Owned<Registry>> FakeRegistry::openKey(const std::string& path, bool create) {
    record("openKey", path, create);
    // Comes before the lookup, so a refused open never creates a key.
    if (openFailure != 0) return {{}, {openFailure, "open refused"}};
    const std::string relative = keyPath(path);
    if (!keys_.contains(relative)) {
        if (!create) return {{}, {errorFileNotFound, "The system cannot find the file specified."}};
        createKey(relative);
    }
    // The handle stands for a path. Opening the same key twice gives two handles that see the same
    // values and close separately.
    open_[nextKey_] = relative;
    return {{*this, nextKey_++}, {}};
}

// Returns null for a handle that is closed or was never given out. The pointer leads into the
// stored key, so changes made through it last.
FakeRegistry::Values* FakeRegistry::values(RawHandle key) {
    const auto open = open_.find(key);
    return open == open_.end() ? nullptr : &keys_[open->second];
}

RegRead<std::int32_t> FakeRegistry::readInteger(RawHandle key, const std::string& name) {
    record("readInteger", key, name);
    Values* all = values(key);
    if (all == nullptr) return {ReadStatus::failed, 0, 6};  // ERROR_INVALID_HANDLE
    const auto value = all->find(name);
    if (value == all->end()) return {ReadStatus::missing, 0, errorFileNotFound};
    if (const auto* number = std::get_if<std::int32_t>(&value->second)) return {ReadStatus::ok, *number, 0};
    // The error code is 0 here as on success, so a caller must go by the status to notice a value
    // of another type.
    return {ReadStatus::wrongType, 0, 0};
}

RegRead<std::string> FakeRegistry::readString(RawHandle key, const std::string& name) {
    record("readString", key, name);
    Values* all = values(key);
    if (all == nullptr) return {ReadStatus::failed, {}, 6};
    const auto value = all->find(name);
    if (value == all->end()) return {ReadStatus::missing, {}, errorFileNotFound};
    if (const auto* text = std::get_if<std::string>(&value->second)) return {ReadStatus::ok, *text, 0};
    return {ReadStatus::wrongType, {}, 0};
}

long FakeRegistry::write(RawHandle key, const std::string& name, Value value) {
    Values* all = values(key);
    // The handle is checked before failWrites, so a closed key reports 6 even while writes are
    // being refused.
    if (all == nullptr) return 6;
    if (failWrites) return errorAccessDenied;
    (*all)[name] = std::move(value);
    return 0;
}

long FakeRegistry::writeInteger(RawHandle key, const std::string& name, std::int32_t value) {
    record("writeInteger", key, name, value);
    // Replaces whatever was stored, of either type: after this, readString on the same name
    // reports wrongType.
    return write(key, name, value);
}

long FakeRegistry::writeString(RawHandle key, const std::string& name, const std::string& value) {
    record("writeString", key, name, value);
    return write(key, name, value);
}

long FakeRegistry::deleteValue(RawHandle key, const std::string& name) {
    record("deleteValue", key, name);
    Values* all = values(key);
    if (all == nullptr) return 6;
    // Refusal comes before the search, so even deleting an absent value reports access denied
    // while writes fail.
    if (failWrites) return errorAccessDenied;
    return all->erase(name) == 1 ? 0 : errorFileNotFound;
}

void FakeRegistry::close(RawHandle key) {
    record("close", key);
    // Forgets only the handle; the key and its values stay for later opens and for the test.
    open_.erase(key);
}

// --- profile

std::string FakeProfile::trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return std::string(s);
}

const FakeProfile::Line* FakeProfile::line(const std::string& file, const std::string& section,
                                           const std::string& key) const {
    // File, section and key are each trimmed, as set does when storing, so " Key " finds the line
    // stored as "Key".
    const auto f = files_.find(trim(file));
    if (f == files_.end()) return nullptr;
    const auto s = f->second.find(trim(section));
    if (s == f->second.end()) return nullptr;
    const auto k = s->second.find(trim(key));
    return k == s->second.end() ? nullptr : &k->second;
}

std::optional<std::string> FakeProfile::stored(const std::string& file, const std::string& section,
                                               const std::string& key) const {
    // Gives the text as it is stored, quotes included, whereas readString strips a surrounding
    // pair.
    const Line* l = line(file, section, key);
    return l ? std::optional(l->value) : std::nullopt;
}

std::optional<std::string> FakeProfile::storedName(const std::string& file, const std::string& section,
                                                   const std::string& key) const {
    const Line* l = line(file, section, key);
    return l ? std::optional(l->name) : std::nullopt;
}

void FakeProfile::set(const std::string& file, const std::string& section, const std::string& key,
                      const std::string& value) {
    // A line break ends the line in the file: what follows is no longer this value.
    const std::string text = trim(value.substr(0, value.find_first_of("\r\n")));
    // A file set by a test brings its folders along.
    const std::string name = trim(file);
    // Adds each folder on the way to the file. For "C:\Data\x.ini" the backslash at 2 is skipped,
    // so the bare drive is not added, and the one at 7 adds "C:\Data".
    for (std::size_t at = name.find('\\'); at != std::string::npos; at = name.find('\\', at + 1))
        if (at > 2) madeFolders_.insert(name.substr(0, at));
    Section& lines = files_[name][trim(section)];
    if (const auto existing = lines.find(trim(key)); existing != lines.end()) {
        existing->second.value = text;  // the line keeps its name
    } else {
        // The lookup key is trimmed, but the name is kept as it was passed, for storedName.
        lines[trim(key)] = Line{key, text};
    }
}

std::string FakeProfile::readString(const std::string& file, const std::string& section, const std::string& key,
                                    const std::string& fallback) {
    record("readString", file, section, key, fallback);
    // A file that cannot be read as a profile acts as if the value were absent, so the caller gets
    // the fallback.
    const std::optional<std::string> value = readable(file) ? stored(file, section, key) : std::nullopt;
    // Quotes come off the fallback too, but only its end is trimmed: with a blank before the first
    // quote, both quotes stay.
    const std::string text = withoutQuotes(value ? *value : trimEnd(fallback));
    // Longer text is cut at 2047 bytes without any sign to the caller.
    return text.substr(0, 2047);
}

long FakeProfile::writeString(const std::string& file, const std::string& section, const std::string& key,
                              const std::string& value) {
    record("writeString", file, section, key, value);
    // Both checks come before set, so a refused write leaves the stored text as it was. A denied
    // file reports access denied even if its folder is absent.
    if (!writable(file)) return errorAccessDenied;
    if (!folderExists(folderOf(file))) return errorPathNotFound;
    set(file, section, key, value);
    return 0;
}

std::string FakeProfile::folderOf(const std::string& file) const {
    const std::string name = trim(file);
    const std::size_t slash = name.find_last_of('\\');
    // A bare file name belongs to the Windows directory, as with the system's own profile
    // functions.
    return slash == std::string::npos ? windowsDir : name.substr(0, slash);
}

namespace {

bool sameName(std::string_view a, std::string_view b) { return !NoCaseLess{}(a, b) && !NoCaseLess{}(b, a); }

}  // namespace

bool FakeProfile::folderExists(const std::string& path) const {
    if (sameName(path, windowsDir) || madeFolders_.contains(path)) return true;
    // The local application data folder and every folder above it.
    if (!localAppDataDir || path.size() > localAppDataDir->size()) return false;
    const std::string& local = *localAppDataDir;
    // The character after the match must be a backslash, so that only whole folder names count.
    // With "C:\Users\A\Local", "C:\Users" exists but "C:\Us" does not. The size check above keeps
    // the index within the text.
    return sameName(std::string_view(local).substr(0, path.size()), path) &&
           (path.size() == local.size() || local[path.size()] == '\\');
}

bool FakeProfile::writable(const std::string& file) const {
    // failWrites refuses every file; windowsDirectoryDenied refuses only files directly in the
    // Windows directory, not those in folders below it.
    return !failWrites && !(windowsDirectoryDenied && sameName(folderOf(file), windowsDir));
}

std::optional<std::uint32_t> FakeProfile::attributes(const std::string& file) {
    record("attributes", file);
    if (!exists(file) && !heads_.contains(trim(file))) return std::nullopt;
    constexpr std::uint32_t archive = 0x20;
    // While writes fail, the file also shows as read-only, so the attributes agree with what
    // writeString answers.
    return failWrites ? archive | fileAttributeReadOnly : archive;
}

std::optional<bool> FakeProfile::mayWrite(const std::string& file) {
    record("mayWrite", file);
    if (!exists(file) && !heads_.contains(trim(file))) return std::nullopt;
    return writable(file);
}

long FakeProfile::copyFile(const std::string& from, const std::string& to) {
    record("copyFile", from, to);
    if (copyRefusal) return *copyRefusal;
    const auto source = files_.find(trim(from));
    if (source == files_.end()) return errorFileNotFound;
    if (!folderExists(folderOf(to))) return errorPathNotFound;
    if (exists(to)) return errorFileExists;
    if (!writable(to)) return errorAccessDenied;
    files_[trim(to)] = source->second;
    if (const auto head = heads_.find(trim(from)); head != heads_.end()) heads_[trim(to)] = head->second;
    return 0;
}

long FakeProfile::createDirectory(const std::string& path) {
    record("createDirectory", path);
    if (folderExists(path)) return errorAlreadyExists;
    const std::size_t slash = path.find_last_of('\\');
    // Makes one level only; the parent must exist already, so a caller creates a deep path from
    // the top down.
    if (slash == std::string::npos || !folderExists(path.substr(0, slash))) return errorPathNotFound;
    if (windowsDirectoryDenied && sameName(path.substr(0, slash), windowsDir)) return errorAccessDenied;
    madeFolders_.insert(path);
    return 0;
}

std::string FakeProfile::windowsDirectory() {
    record("windowsDirectory");
    return windowsDir;
}

std::optional<bool> FakeProfile::virtualized() {
    record("virtualized");
    return virtualization.next();
}

std::optional<std::string> FakeProfile::localAppData() {
    record("localAppData");
    return localAppDataDir;
}

bool FakeProfile::readable(const std::string& file) const {
    const auto head = heads_.find(trim(file));
    // A file without a raw head counts as readable. One with a head must start with the UTF-16
    // little-endian byte order mark, FF FE.
    return head == heads_.end() || head->second.starts_with("\xFF\xFE");
}

std::optional<std::string> FakeProfile::readHead(const std::string& file, std::size_t max) {
    record("readHead", file, max);
    if (const auto head = heads_.find(trim(file)); head != heads_.end()) return head->second.substr(0, max);
    // A file known only by its lines shows just the mark, not its text, and a max of 1 cuts even
    // that to one byte.
    if (exists(file)) return std::string("\xFF\xFE").substr(0, max);
    return std::nullopt;
}

bool FakeProfile::prependUnicodeMark(const std::string& file) {
    record("prependUnicodeMark", file);
    const auto head = heads_.find(trim(file));
    if (failMarks || head == heads_.end()) return false;
    // From now on readable accepts the file, so values that readString hid behind the fallback
    // come through.
    head->second.insert(0, "\xFF\xFE");
    return true;
}

// --- udp

Result<std::uint32_t> FakeUdp::resolve(const std::string& host) {
    record("resolve", host);
    // An empty host name means this computer and is looked up under its own name, which must
    // therefore be in hosts to resolve.
    const auto found = hosts.find(host.empty() ? computerName : host);
    if (found == hosts.end()) return {0, {11001, "No such host is known."}};
    return {found->second, {}};
}

Result<Owned<Udp>> FakeUdp::openBroadcastSocket() {
    record("openBroadcastSocket");
    // The error counts as true only when there is one, so the socket is opened and counted only on
    // success.
    if (SysError error = openErrors.next()) return {{}, error};
    ++openSockets;
    return {{*this, nextSocket_++}, {}};
}

Result<std::size_t> FakeUdp::sendTo(RawHandle socket, std::uint32_t address, std::uint16_t port,
                                    std::span<const std::uint8_t> bytes) {
    record("sendTo", socket, address, port, bytes);
    if (SysError error = sendErrors.next()) return {0, error};
    // Only sends that succeeded are listed. The bytes are copied, since the span belongs to the
    // caller and may not outlive the call.
    sent.push_back({socket, address, port, {bytes.begin(), bytes.end()}});
    return {bytes.size(), {}};
}

void FakeUdp::close(RawHandle socket) {
    record("close", socket);
    --openSockets;
}

// --- netbios

std::uint8_t FakeNetBios::netbios(Ncb& ncb) {
    // The call name is a fixed array without an ending null, so it is logged by its full size,
    // padding included.
    record("netbios", ncb.command, ncb.lana,
           std::string(reinterpret_cast<const char*>(ncb.callName), sizeof ncb.callName), ncb.buffer.size());
    // A code other than zero answers every command, whichever adapters are set up.
    if (missingCode) return missingCode;
    constexpr std::size_t lanaEnumSize = 256, adapterStatusSize = 60;  // LANA_ENUM, ADAPTER_STATUS
    const auto adapter = std::find_if(adapters.begin(), adapters.end(),
                                      [&](const Adapter& a) { return a.lana == ncb.lana; });
    switch (ncb.command) {
    case ncbEnum: {
        if (enumCode) return enumCode;
        // One byte for the count and up to 255 adapter numbers make the 256 bytes.
        if (ncb.buffer.size() < lanaEnumSize) return nrcBufLen;
        std::size_t count = 0;
        // Numbers start at index 1: listed adapters 0 and 3 give the bytes 2, 0, 3. An adapter
        // that is not listed can still be reset and queried by its number.
        for (const Adapter& a : adapters)
            if (a.listed) ncb.buffer[1 + count++] = a.lana;
        ncb.buffer[0] = std::uint8_t(count);
        return nrcGoodRet;
    }
    case ncbReset:
        if (adapter == adapters.end()) return nrcBridge;
        // Remembered per adapter, because a status query is refused until its adapter has been
        // reset.
        reset_.insert(ncb.lana);
        return nrcGoodRet;
    case ncbAstat: {
        if (adapter == adapters.end()) return nrcBridge;
        if (!reset_.contains(ncb.lana)) return nrcEnvNotDef;
        const char local[] = "*               ";
        // The whole padded field is compared, so a star without its trailing blanks times out like
        // any other name.
        if (!std::equal(std::begin(ncb.callName), std::end(ncb.callName), local)) return nrcCmdTimeout;
        if (ncb.buffer.size() < adapterStatusSize) return nrcBufLen;
        // An incomplete status still carries the address, which sits in the first bytes of the
        // structure. With other codes the buffer stays untouched.
        if (adapter->statusCode == nrcGoodRet || adapter->statusCode == nrcIncomp)
            std::copy(adapter->mac.begin(), adapter->mac.end(), ncb.buffer.begin());
        return adapter->statusCode;
    }
    default:
        return nrcIllCmd;
    }
}

// --- waitable timers

FakeTimers::Timer* FakeTimers::find(RawHandle timer) {
    const auto t = timers.find(timer);
    // A closed timer stays in the map for the test to look at, but for the program it is as
    // unknown as one never created.
    return (t == timers.end() || !t->second.open) ? nullptr : &t->second;
}

Owned<WaitableTimers> FakeTimers::create(bool manualReset, const std::string& name) {
    record("create", manualReset, name);
    if (!creates.next()) return {};
    timers[nextTimer_] = Timer{.manualReset = manualReset, .name = name};
    return {*this, nextTimer_++};
}

TimerArmed FakeTimers::set(RawHandle timer, std::int64_t dueTime, std::int32_t periodMs, bool resume) {
    record("set", timer, dueTime, periodMs, resume);
    Timer* t = find(timer);
    if (t == nullptr || !sets.next()) return TimerArmed::Refused;
    t->armed = true;
    t->due = dueTime;
    t->period = periodMs;
    t->resume = resume;
    t->signalled = false;
    return wakes.next() ? TimerArmed::Armed : TimerArmed::ArmedWithoutWake;
}

bool FakeTimers::signalled(RawHandle timer) {
    record("signalled", timer);
    const Timer* t = find(timer);
    return t != nullptr && t->signalled;
}

SysError FakeTimers::cancel(RawHandle timer) {
    record("cancel", timer);
    Timer* t = find(timer);
    if (t == nullptr) return {6, "The handle is invalid."};
    if (SysError refused = cancelErrors.next()) return refused;
    // Only the armed flag changes; due time, period and resume keep their last values.
    t->armed = false;
    return {};
}

namespace {

// The system refuses fields out of range and days the month does not have;
// the day of the week is ignored.
bool namesAMoment(const SystemTime& t) {
    // date.ok() knows the length of months: 2024-02-29 passes, while 2023-02-29, month 13 and day
    // 0 do not.
    const year_month_day date{year{t.year}, month{static_cast<unsigned>(t.month)}, day{static_cast<unsigned>(t.day)}};
    return t.year >= 1601 && t.year <= 30827 && date.ok() && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 &&
           t.minute <= 59 && t.second >= 0 && t.second <= 59 && t.milliseconds >= 0 && t.milliseconds <= 999;
}

}  // namespace

std::optional<std::int64_t> FakeTimers::localToUtcFileTime(const SystemTime& local) {
    record("localToUtcFileTime", local);
    if (!namesAMoment(local)) return std::nullopt;
    const year_month_day date{year{local.year}, month{static_cast<unsigned>(local.month)},
                              day{static_cast<unsigned>(local.day)}};
    // The offset is local time minus UTC in minutes, so it is subtracted: 10:00 with an offset of
    // 60 is 09:00 UTC.
    const auto moment = sys_days(date) + hours(local.hour) + minutes(local.minute) + seconds(local.second) +
                        milliseconds(local.milliseconds) - minutes(utcOffsetAt(local));
    constexpr std::int64_t unixEpochAsFileTime = 116444736000000000;  // 1970-01-01 in 100 ns since 1601
    // One millisecond is 10000 units of 100 ns. 2024-01-15 09:00 UTC is 1705309200000 ms after
    // 1970, which gives 133497828000000000.
    return unixEpochAsFileTime + duration_cast<milliseconds>(moment.time_since_epoch()).count() * 10000;
}

void FakeTimers::close(RawHandle timer) {
    record("close", timer);
    if (Timer* t = find(timer)) t->open = false;
}

// --- sound

bool FakeSound::playResource(const std::string& name, std::uint32_t flags) {
    record("playResource", name, flags);
    // An unknown resource leaves whatever was playing as it is.
    if (!resources.contains(name)) return false;
    playing = Playing{name, flags};
    return true;
}

bool FakeSound::stop() {
    record("stop");
    // Stopping when nothing plays succeeds as well.
    playing.reset();
    return true;
}

// --- media

void FakeMedia::finish() {
    // Lets a test bring playback to its end: devices that are playing become stopped, and the
    // others keep their mode.
    for (auto& [device, mode] : devices)
        if (mode == MediaMode::playing) mode = MediaMode::stopped;
}

Result<Owned<Media>> FakeMedia::open(const std::string& file) {
    record("open", file);
    if (!playable.contains(file))
        return {{}, {275, "Cannot find the specified file. Make sure the path and filename are correct."}};
    // An opened file does not play yet; play moves it on.
    devices[nextDevice_] = MediaMode::stopped;
    return {{*this, nextDevice_++}, {}};
}

SysError FakeMedia::play(RawHandle device) {
    record("play", device);
    if (!devices.contains(device)) return {263, "The specified device is not open or is not recognized by MCI."};
    // A lined-up error leaves the device in the mode it had.
    if (SysError error = playErrors.next()) return error;
    devices[device] = MediaMode::playing;
    return {};
}

SysError FakeMedia::stop(RawHandle device) {
    record("stop", device);
    if (!devices.contains(device)) return {263, "The specified device is not open or is not recognized by MCI."};
    devices[device] = MediaMode::stopped;
    return {};
}

MediaMode FakeMedia::mode(RawHandle device) {
    record("mode", device);
    const auto d = devices.find(device);
    // A device that was closed or never opened reports other, not stopped, so a caller can tell
    // the two apart.
    return d == devices.end() ? MediaMode::other : d->second;
}

void FakeMedia::close(RawHandle device) {
    record("close", device);
    devices.erase(device);
}

// --- clock

FakeClock::FakeClock(CallLog& log) : Group(log, "clock") { setLocalTime(2024, 1, 15, 10, 0, 0); }

void FakeClock::setLocalTime(int y, int mo, int d, int h, int mi, int s, int ms) {
    // Moves only the wall clock. The tick count and the interrupt time stay put, as when a user
    // changes the system's time.
    local_ = sys_days(year{y} / mo / d) + hours(h) + minutes(mi) + seconds(s) + milliseconds(ms);
}

void FakeClock::advance(milliseconds span, bool asleep) {
    local_ += span;
    tick_ += static_cast<std::uint64_t>(span.count());
    sinceBoot_ += static_cast<std::uint64_t>(span.count()) * 10000;
    if (!asleep) interrupt_ += static_cast<std::uint64_t>(span.count()) * 10000;
}

SystemTime FakeClock::localTime() {
    record("localTime");
    // Splits the moment into its day and the time since midnight. Rounding down keeps that rest
    // from being negative, even before 1970.
    const sys_days date = floor<days>(local_);
    const year_month_day ymd{date};
    const hh_mm_ss time{local_ - date};
    return {static_cast<int>(ymd.year()),
            static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(weekday{date}.c_encoding()),
            static_cast<int>(static_cast<unsigned>(ymd.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count()),
            static_cast<int>(time.subseconds().count())};
}

std::uint64_t FakeClock::unbiasedInterruptTime() {
    record("unbiasedInterruptTime");
    return interrupt_;
}

std::uint64_t FakeClock::interruptTime() {
    record("interruptTime");
    return sinceBoot_;
}

std::int64_t FakeClock::utcFileTime() {
    record("utcFileTime");
    constexpr std::int64_t unixEpochAsFileTime = 116444736000000000;  // 1970-01-01 in 100 ns since 1601
    return unixEpochAsFileTime + (local_ - minutes(utcOffsetMinutes)).time_since_epoch().count() * 10000;
}

void FakeClock::waitAwakeUntil(std::uint64_t until) {
    record("waitAwakeUntil", until);
    if (until <= interrupt_) return;
    // Rounds up to whole milliseconds, so a single unit left still waits 1 ms; rounding down would
    // advance by 0 and a caller's loop would never end. One call waits 1000 ms at most: with
    // 25000000 units left it returns after 1000 of the 2500 ms, so the caller must check the time
    // and call again.
    const std::uint64_t ms = std::min<std::uint64_t>((until - interrupt_ + 9999) / 10000, 1000);
    advance(milliseconds(ms));
    // Called after the clocks have moved, so the callback sees the time at the end of the wait.
    onWait(ms);
}

std::optional<std::string> FakeClock::shortDate(const SystemTime& t) {
    record("shortDate", t);
    // The time fields are left at zero, so hour 24 does not spoil a good date.
    if (!namesAMoment({t.year, t.month, 0, t.day})) return std::nullopt;
    return std::to_string(t.month) + "/" + std::to_string(t.day) + "/" + std::to_string(t.year);
}

std::optional<std::string> FakeClock::longTime(const SystemTime& t) {
    record("longTime", t);
    // A fixed valid date stands in, so only the time fields are judged and month 13 does not
    // matter.
    if (!namesAMoment({2000, 1, 0, 1, t.hour, t.minute, t.second, t.milliseconds})) return std::nullopt;
    const auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    // Hours 0 and 12 both read 12, and 19 reads 7; AM or PM is decided from the 24-hour value.
    const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    return std::to_string(hour12) + ":" + two(t.minute) + ":" + two(t.second) + (t.hour < 12 ? " AM" : " PM");
}

std::uint64_t FakeClock::tickCount() {
    record("tickCount");
    return tick_;
}

// --- hotkeys

bool FakeHotkeys::registerHotKey(WindowHandle window, int id, unsigned modifiers, unsigned vk) {
    record("registerHotKey", window, id, modifiers, vk);
    const Key key{modifiers, vk};
    if (takenElsewhere.contains(key) || registered.contains({window, id})) return false;
    // The same keys under another window or id are refused too, so one combination has one holder
    // at a time.
    for (const auto& [owner, held] : registered)
        if (held == key) return false;
    registered[{window, id}] = key;
    return true;
}

bool FakeHotkeys::unregisterHotKey(WindowHandle window, int id) {
    record("unregisterHotKey", window, id);
    // True only if this window held this id; the combination is then free to be registered again.
    return registered.erase({window, id}) == 1;
}

// --- desktop

std::vector<TopWindow> FakeDesktop::topLevelWindows() {
    record("topLevelWindows");
    std::vector<TopWindow> tops;
    for (const Window& w : windows) tops.push_back(w.top);
    return tops;
}

std::optional<std::intptr_t> FakeDesktop::sendRegisteredMessage(WindowHandle window, const std::string& message,
                                                                unsigned timeoutMs) {
    record("sendRegisteredMessage", window, message, timeoutMs);
    for (const Window& w : windows)
        if (w.top.window == window) return w.answer ? w.answer(message) : std::nullopt;
    return std::nullopt;
}

// --- activity

std::optional<std::uint32_t> FakeActivity::lastInputTick() {
    record("lastInputTick");
    return lastInput;
}

std::optional<ProcessorTimes> FakeActivity::processorTimes() {
    record("processorTimes");
    return times;
}

std::optional<std::vector<NetworkAdapter>> FakeActivity::networkAdapters() {
    record("networkAdapters");
    return adapters;
}

// --- all

FakePlatform::FakePlatform()
    : services_{power,  module, shell, processes, registry, profile,  udp,
                netbios, timers, sound, media,     clock,    hotkeys, desktop, activity} {}

}  // namespace fake
