// The profile of the fake platform, on which every native test of the
// settings runs, against its stated rules and against the program's reader:
// names are trimmed and compared without case; a value is trimmed and ends
// at its line break when written, loses one pair of enclosing quotes when
// read, and reads back cut to 2047 characters; a default loses its trailing
// blanks. What TIniFile writes, it reads back; ReadInteger of a stored text
// is ParseIniInteger of what the profile reads back.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "core/settings.h"
#include "fakes/fake_platform.h"
#include "fuzz/check.h"

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return std::string(s);
}

std::string asRead(std::string s) {
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) s = s.substr(1, s.size() - 2);
    return s.substr(0, 2047);
}

// The same name as the profile sees it: another letter case (ASCII only)
// and blanks around it.
std::string anotherSpelling(FuzzedDataProvider& input, const std::string& name) {
    std::string other = trimmed(name);
    for (char& c : other) {
        if (((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) && input.ConsumeBool()) c = char(c ^ 0x20);
    }
    const std::size_t spaces = input.ConsumeIntegralInRange<std::size_t>(0, 2);
    const bool tab = input.ConsumeBool();
    return std::string(spaces, ' ') + other + (tab ? "\t" : "");
}

bool sameName(std::string_view a, std::string_view b) {
    const auto fold = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return false;
    return true;
}

std::string names(const std::string& file, const std::string& section, const std::string& key) {
    return fuzz::quoted(file) + " [" + fuzz::quoted(section) + "] " + fuzz::quoted(key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // A file of the Windows directory, as the program's own: a name with a
    // folder in it names a folder that does not exist, and the profile
    // refuses to write there, as the system does.
    std::string file = input.ConsumeRandomLengthString(16);
    std::replace(file.begin(), file.end(), '\\', '_');
    const std::string section = input.ConsumeRandomLengthString(16);
    const std::string key = input.ConsumeRandomLengthString(16);
    const std::string otherKey = input.ConsumeRandomLengthString(16);
    const std::string fallback = input.ConsumeRandomLengthString(16);
    const int number = input.ConsumeIntegral<int>();
    const bool flag = input.ConsumeBool();
    const std::string readFile = anotherSpelling(input, file);
    const std::string readSection = anotherSpelling(input, section), readKey = anotherSpelling(input, key);
    // Some values long enough to be cut when read.
    const std::size_t padding = input.ConsumeBool() ? 0 : input.ConsumeIntegralInRange<std::size_t>(2040, 2060);
    const std::string value = std::string(padding, 'v') + input.ConsumeRemainingBytesAsString();

    fake::FakePlatform os;
    os.install();
    const TIniFile writer(file), reader(readFile);
    writer.WriteString(section, key, value);

    const std::string stored = trimmed(value.substr(0, value.find_first_of("\r\n")));
    const auto where = [&] { return names(file, section, key) + " = " + fuzz::quoted(value); };
    FUZZ_CHECK(os.profile.stored(file, section, key) == stored, where());
    const std::string read = reader.ReadString(readSection, readKey, fallback);
    FUZZ_CHECK(read == asRead(stored), where() + " reads " + fuzz::quoted(read));
    FUZZ_CHECK(reader.ReadInteger(readSection, readKey, number) == ParseIniInteger(read).value_or(number), where());
    FUZZ_CHECK(reader.ReadBool(readSection, readKey, flag) == (ParseIniInteger(read).value_or(flag) != 0), where());

    // Another key of the section is not there: its read gives the default.
    if (!sameName(trimmed(otherKey), trimmed(key))) {
        std::string expected = fallback;
        while (!expected.empty() && isBlank(expected.back())) expected.pop_back();
        const std::string other = reader.ReadString(readSection, otherKey, fallback);
        FUZZ_CHECK(other == asRead(expected), names(file, section, otherKey) + " with default " +
                                                  fuzz::quoted(fallback) + " reads " + fuzz::quoted(other));
        FUZZ_CHECK(reader.ReadInteger(readSection, otherKey, number) == number, where());
    }

    // What the program's writer stores, its reader reads back.
    writer.WriteInteger(section, key, number);
    FUZZ_CHECK(reader.ReadInteger(readSection, readKey, ~number) == number, where() + ": " + std::to_string(number));
    writer.WriteBool(section, key, flag);
    FUZZ_CHECK(reader.ReadBool(readSection, readKey, !flag) == flag, where());
    return 0;
}
