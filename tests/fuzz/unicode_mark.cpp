// The check whether a settings file needs the UTF-16 byte-order mark, on any
// first bytes: a file with a mark (UTF-16 either way round, or UTF-8) never
// needs one, nor does text without a zero byte; an empty file and UTF-16
// text that starts with an ASCII character, cut anywhere, do. On the fake
// platform's profile, MarkUnicodeSettings gives a file the mark exactly
// then, and its values read back once it has one.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/settings.h"
#include "fakes/fake_platform.h"
#include "fuzz/check.h"

namespace {

bool marked(std::string_view head) {
    return head.starts_with("\xFF\xFE") || head.starts_with("\xFE\xFF") || head.starts_with("\xEF\xBB\xBF");
}

// The bytes as ASCII characters (1 to 0x7F) in little-endian UTF-16.
std::string utf16OfAscii(std::string_view bytes) {
    std::string text;
    for (const char c : bytes) {
        text += static_cast<char>(static_cast<unsigned char>(c) % 0x7F + 1);
        text += '\0';
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string head(reinterpret_cast<const char*>(data), size);
    const bool needs = NeedsUnicodeMark(head);
    if (head.empty()) FUZZ_CHECK(needs, "an empty file");
    if (marked(head)) FUZZ_CHECK(!needs, fuzz::quoted(head) + " has a mark");
    if (!head.empty() && head.find('\0') == std::string::npos) FUZZ_CHECK(!needs, fuzz::quoted(head) + " has no zero");

    const std::string text = utf16OfAscii(head);
    for (std::size_t cut = 2; cut <= text.size(); cut += cut < 8 ? 1 : text.size() / 4 + 1) {
        FUZZ_CHECK(NeedsUnicodeMark(std::string_view(text).substr(0, cut)), fuzz::quoted(text.substr(0, cut)));
    }

    // A file that begins with these bytes holds one value; before it has a
    // mark the profile reads it as holding nothing.
    fake::FakePlatform os;
    os.install();
    os.profile.set("Morvane7.ini", "Options", "Opacity", "150");
    os.profile.setHead("Morvane7.ini", head);
    MarkUnicodeSettings("Morvane7.ini");
    const std::optional<std::string> after = os.profile.readHead("Morvane7.ini", size + 2);
    const bool markedNow = NeedsUnicodeMark(head.substr(0, 512));
    FUZZ_CHECK(after == (markedNow ? "\xFF\xFE" + head : head), fuzz::quoted(head));
    const int read = TIniFile("Morvane7.ini").ReadInteger("Options", "Opacity", 233);
    FUZZ_CHECK(read == (after->starts_with("\xFF\xFE") ? 150 : 233), fuzz::quoted(head) + " reads " + std::to_string(read));
    return 0;
}
