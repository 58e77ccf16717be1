// The command line: the input is its words, one per line. A line gives a
// parsed line or an error, never both; a parsed line's values lie within
// their ranges and its switches go together; an error quotes only a word of
// the line, or the first 60 characters of a longer one; the case of the
// letters and "/" or "-" before a switch change nothing; a parsed line
// written back as switches parses to itself (the names a wait gives keep
// their case); and the usage's examples parse.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/command_line.h"
#include "fuzz/check.h"

namespace {

std::string timeText(const CommandLineTime& t) {
    return std::to_string(t.hours) + ":" + std::to_string(t.minutes) + ":" + std::to_string(t.seconds);
}

std::string shown(const std::vector<std::string>& args) {
    std::string out;
    for (const std::string& a : args) out += (out.empty() ? "" : " ") + fuzz::quoted(a);
    return "[" + out + "]";
}

// A wait as its value for /when, its names as given.
std::string whenText(const CommandLineWhen& w) {
    switch (w.kind) {
    case WaitFor::ProgramEnds: return "ends:" + w.program;
    case WaitFor::NoInput: return "idle";
    case WaitFor::QuietNetwork:
        if (!w.quietKBps) return "net";
        return "net:" + std::to_string(*w.quietKBps) + (w.adapter ? ":" + *w.adapter : "");
    case WaitFor::QuietProcessor: return w.quietPercent ? "cpu:" + std::to_string(*w.quietPercent) : "cpu";
    case WaitFor::Time: break;
    }
    return "time";
}

std::string shown(const CommandLineResult& r) {
    if (!r.line) return "error " + fuzz::quoted(r.error);
    const CommandLine& l = *r.line;
    std::string out = "line";
    if (l.action) out += " action=" + std::to_string(*l.action);
    if (l.countdown) out += " in=" + timeText(*l.countdown);
    if (l.timeOfDay) out += " at=" + timeText(*l.timeOfDay);
    if (l.when) out += " when=" + fuzz::quoted(whenText(*l.when));
    if (l.warnSeconds) out += " warn=" + std::to_string(*l.warnSeconds);
    if (l.hide) out += " hide";
    if (l.cancel) out += " cancel";
    if (l.usage) out += " usage";
    return out;
}

// UTF-8 characters: the bytes that start one.
std::size_t characters(std::string_view text) {
    std::size_t n = 0;
    for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

bool within(const CommandLineTime& t, int maxHours) {
    return t.hours >= 0 && t.hours <= maxHours && t.minutes >= 0 && t.minutes <= 59 && t.seconds >= 0 &&
           t.seconds <= 59;
}

// The same line as its switches, one way of writing each.
std::vector<std::string> writtenBack(const CommandLine& l) {
    std::vector<std::string> args;
    if (l.usage) args.push_back("/?");
    if (l.cancel) args.push_back("/cancel");
    if (l.action) args.insert(args.end(), {"/action", std::to_string(*l.action)});
    if (l.countdown) args.insert(args.end(), {"/in", timeText(*l.countdown)});
    if (l.timeOfDay) args.insert(args.end(), {"/at", timeText(*l.timeOfDay)});
    if (l.when) args.insert(args.end(), {"/when", whenText(*l.when)});
    if (l.warnSeconds) args.insert(args.end(), {"/warn", std::to_string(*l.warnSeconds)});
    if (l.hide) args.push_back("/hide");
    return args;
}

std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// ASCII letters in the other case, and "/" and "-" swapped at the start of
// each word.
std::vector<std::string> respelled(std::vector<std::string> args) {
    for (std::string& a : args) {
        for (char& c : a) {
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            else if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        if (!a.empty() && (a[0] == '/' || a[0] == '-')) a[0] = a[0] == '/' ? '-' : '/';
    }
    return args;
}

void checkResult(const std::vector<std::string>& args, const CommandLineResult& r) {
    FUZZ_CHECK(r.line.has_value() == r.error.empty(), shown(args) + " gives " + shown(r));
    if (!r.line) {
        FUZZ_CHECK(r.error.back() == '.', shown(args) + " gives " + shown(r));
        // A quoted part is one of the words as given, or the first 60
        // characters of a longer one followed by "…".
        const std::size_t open = r.error.find('"');
        if (open != std::string::npos) {
            const std::size_t close = r.error.rfind('"');
            const std::string quoted = r.error.substr(open + 1, close - open - 1);
            const std::string_view ellipsis = "…";
            const bool cut = quoted.ends_with(ellipsis);
            const std::string start = cut ? quoted.substr(0, quoted.size() - ellipsis.size()) : quoted;
            bool found = false;
            for (const std::string& a : args) {
                const bool whole = a == quoted && characters(a) <= 60;
                const bool started = cut && a.size() > start.size() && a.starts_with(start) &&
                                     characters(start) == 60 &&
                                     (static_cast<unsigned char>(a[start.size()]) & 0xC0) != 0x80;
                found = found || whole || started;
            }
            FUZZ_CHECK(close > open && found, shown(args) + " gives " + shown(r));
        }
        return;
    }
    const CommandLine& l = *r.line;
    const std::string detail = shown(args) + " gives " + shown(r);
    FUZZ_CHECK(!l.action || (*l.action >= 1 && *l.action <= 10), detail);
    FUZZ_CHECK(!l.countdown || within(*l.countdown, 99), detail);
    FUZZ_CHECK(!l.timeOfDay || within(*l.timeOfDay, 23), detail);
    FUZZ_CHECK(!l.warnSeconds || (*l.warnSeconds >= 0 && *l.warnSeconds <= 3600), detail);
    FUZZ_CHECK(!(l.countdown && l.timeOfDay), detail);
    if (l.when) {
        const CommandLineWhen& w = *l.when;
        FUZZ_CHECK(w.kind != WaitFor::Time && l.countdown, detail);
        FUZZ_CHECK((w.kind == WaitFor::ProgramEnds) != w.program.empty(), detail);
        FUZZ_CHECK(!w.quietKBps || (w.kind == WaitFor::QuietNetwork && *w.quietKBps >= 1 && *w.quietKBps <= 1'000'000),
                   detail);
        FUZZ_CHECK(!w.adapter || (w.quietKBps && !w.adapter->empty()), detail);
        FUZZ_CHECK(!w.quietPercent || (w.kind == WaitFor::QuietProcessor && *w.quietPercent >= 1 && *w.quietPercent <= 99),
                   detail);
    }
    FUZZ_CHECK(!l.cancel || writtenBack(l).size() == 1, detail);
    FUZZ_CHECK(!l.usage || writtenBack(l).size() == 1, detail);
    FUZZ_CHECK(l.empty() == args.empty(), detail);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> args;
    for (std::size_t start = 0; size > 0;) {
        const std::size_t end = text.find('\n', start);
        args.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }

    const CommandLineResult result = ParseCommandLine(args);
    checkResult(args, result);

    const std::vector<std::string> other = respelled(args);
    const CommandLineResult otherResult = ParseCommandLine(other);
    checkResult(other, otherResult);
    FUZZ_CHECK(result.line.has_value() == otherResult.line.has_value() &&
                   (!result.line || upper(shown(result)) == upper(shown(otherResult))),
               shown(args) + " gives " + shown(result) + ", " + shown(other) + " gives " + shown(otherResult));

    if (result.line) {
        const std::vector<std::string> again = writtenBack(*result.line);
        const CommandLineResult againResult = ParseCommandLine(again);
        FUZZ_CHECK(shown(againResult) == shown(result),
                   shown(args) + " gives " + shown(result) + ", " + shown(again) + " gives " + shown(againResult));
    }

    // The usage's examples: its lines that start "  Morvane ".
    std::istringstream usage(CommandLineUsage);
    int examples = 0;
    for (std::string line; std::getline(usage, line);) {
        if (!line.starts_with("  Morvane ")) continue;
        ++examples;
        std::istringstream words(line.substr(10));
        std::vector<std::string> example;
        for (std::string w; words >> w;) example.push_back(w);
        const CommandLineResult r = ParseCommandLine(example);
        FUZZ_CHECK(r.line && !r.line->empty(), fuzz::quoted(line) + " gives " + shown(r));
    }
    FUZZ_CHECK(examples == 3, "the usage has " + std::to_string(examples) + " examples");
    return 0;
}
