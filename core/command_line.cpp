#include "core/command_line.h"

#include <algorithm>
#include <string_view>

#include "core/actions.h"

namespace {

enum class Switch { Action, In, At, When, Warn, Hide, Tray, Cancel, Usage };

// Switches are named without their "/" or "-", in lower case.
struct SwitchName {
    std::string_view name;
    Switch which;
};
constexpr SwitchName SwitchNames[] = {
    {"action", Switch::Action}, {"in", Switch::In},         {"at", Switch::At},       {"warn", Switch::Warn},
    {"hide", Switch::Hide},     {"cancel", Switch::Cancel}, {"?", Switch::Usage},     {"help", Switch::Usage},
    {"when", Switch::When},     {"tray", Switch::Tray},
};

// How the messages name a switch, whatever its case and first character.
std::string_view shownName(Switch which) {
    switch (which) {
    case Switch::Action: return "/action";
    case Switch::In: return "/in";
    case Switch::At: return "/at";
    case Switch::When: return "/when";
    case Switch::Warn: return "/warn";
    case Switch::Hide: return "/hide";
    case Switch::Tray: return "/tray";
    case Switch::Cancel: return "/cancel";
    case Switch::Usage: return "/?";
    }
    return "";
}

bool takesValue(Switch which) {
    return which == Switch::Action || which == Switch::In || which == Switch::At || which == Switch::When ||
           which == Switch::Warn;
}

bool standsAlone(Switch which) { return which == Switch::Cancel || which == Switch::Usage; }

struct ActionName {
    std::string_view name;
    ActionCode code;
};
constexpr ActionName ActionNames[] = {
    {"turnoff-force", ActionCode::TurnOffForced},
    {"turnoff", ActionCode::TurnOff},
    {"restart", ActionCode::Restart},
    {"logoff", ActionCode::LogOff},
    {"hibernate", ActionCode::Hibernate},
    {"suspend", ActionCode::Suspend},
    {"task", ActionCode::Task},
    {"kill", ActionCode::KillProcess},
    {"text", ActionCode::Text},
    {"wol", ActionCode::WakeOnLan},
};
// The alarm clock is set in its own dialog; the command line names the
// actions up to wake-on-LAN.
constexpr std::uint16_t LastCommandLineAction = static_cast<std::uint16_t>(ActionCode::WakeOnLan);

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Lower case of ASCII letters only: the locale must not change what a
// switch means, and UTF-8 bytes stay as they are.
bool sameLetters(std::string_view text, std::string_view lowerName) {
    return std::equal(text.begin(), text.end(), lowerName.begin(), lowerName.end(), [](char c, char n) {
        return (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) == n;
    });
}

bool startsLikeSwitch(std::string_view word) { return !word.empty() && (word[0] == '/' || word[0] == '-'); }

// The word after a switch that needs a value is taken for the next switch
// (so the value is missing) only when a letter or "?" follows its "/" or
// "-": "-5" after /warn is a value, and a bad one.
bool looksLikeSwitch(std::string_view word) {
    return startsLikeSwitch(word) && word.size() > 1 && (isLetter(word[1]) || word[1] == '?');
}

std::optional<Switch> switchOf(std::string_view word) {
    if (!startsLikeSwitch(word)) return std::nullopt;
    word.remove_prefix(1);
    for (const SwitchName& s : SwitchNames)
        if (sameLetters(word, s.name)) return s.which;
    return std::nullopt;
}

// Decimal digits only, of any length; a value beyond every limit of the
// command line reads as Beyond, so no length overflows.
constexpr int Beyond = 10'000'000;
std::optional<int> decimal(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (!isDigit(c)) return std::nullopt;
        value = std::min(value * 10 + (c - '0'), Beyond);
    }
    return value;
}

// The fields of a time between its colons, each one or two digits.
std::optional<std::vector<int>> timeFields(std::string_view text) {
    std::vector<int> fields;
    while (true) {
        const std::size_t colon = text.find(':');
        const std::string_view part = text.substr(0, colon);
        if (part.size() > 2) return std::nullopt;
        const std::optional<int> value = decimal(part);
        if (!value) return std::nullopt;
        fields.push_back(*value);
        if (colon == std::string_view::npos) return fields;
        text.remove_prefix(colon + 1);
    }
}

// /in: H:MM:SS, MM:SS, or whole minutes up to 99:59.
std::optional<CommandLineTime> countdownOf(std::string_view text) {
    if (const std::optional<int> minutes = decimal(text)) {
        if (*minutes > 99 * 60 + 59) return std::nullopt;
        return CommandLineTime{*minutes / 60, *minutes % 60, 0};
    }
    const std::optional<std::vector<int>> fields = timeFields(text);
    if (!fields || fields->size() < 2 || fields->size() > 3) return std::nullopt;
    const CommandLineTime t = fields->size() == 3 ? CommandLineTime{(*fields)[0], (*fields)[1], (*fields)[2]}
                                                 : CommandLineTime{0, (*fields)[0], (*fields)[1]};
    if (t.hours > 99 || t.minutes > 59 || t.seconds > 59) return std::nullopt;
    return t;
}

// /at: HH:MM or HH:MM:SS.
std::optional<CommandLineTime> timeOfDayOf(std::string_view text) {
    const std::optional<std::vector<int>> fields = timeFields(text);
    if (!fields || fields->size() < 2 || fields->size() > 3) return std::nullopt;
    const CommandLineTime t{(*fields)[0], (*fields)[1], fields->size() == 3 ? (*fields)[2] : 0};
    if (t.hours > 23 || t.minutes > 59 || t.seconds > 59) return std::nullopt;
    return t;
}

std::optional<std::uint16_t> actionOf(std::string_view text) {
    for (const ActionName& a : ActionNames)
        if (sameLetters(text, a.name)) return static_cast<std::uint16_t>(a.code);
    const std::optional<int> code = decimal(text);
    if (code && *code >= FirstActionCode && *code <= LastCommandLineAction) return static_cast<std::uint16_t>(*code);
    return std::nullopt;
}

// A value of thousands of characters would make the message box wider than
// the screen; its start tells the user which one it is. Characters, not
// bytes: the cut comes before a byte that starts one (no UTF-8 continuation
// byte), so no sequence is cut.
constexpr std::size_t QuotedCharacters = 60;
std::string quoted(std::string_view text) {
    std::size_t end = 0;
    for (std::size_t shown = 0; end < text.size(); ++end)
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && ++shown > QuotedCharacters) break;
    const std::string_view ellipsis = end < text.size() ? "…" : "";
    return "\"" + std::string(text.substr(0, end)) + std::string(ellipsis) + "\"";
}

CommandLineResult failure(std::string message) { return {std::nullopt, std::move(message)}; }

// /when's value: KIND or KIND:REST, the kind in any case. A bad one gives the
// message that names its bad part.
struct WhenResult {
    std::optional<CommandLineWhen> when;
    std::string error;
};


WhenResult whenOf(std::string_view text) {
    const std::size_t colon = text.find(':');
    const std::string_view kind = text.substr(0, colon);
    const bool hasRest = colon != std::string_view::npos;
    const std::string_view rest = hasRest ? text.substr(colon + 1) : std::string_view{};
    const auto bad = [&text](std::string_view what, int most = 0) {
        const std::string range = most ? " (1 to " + std::to_string(most) + ")" : "";
        return WhenResult{std::nullopt, std::string(what) + " in " + quoted(text) + " for /when" + range + "."};
    };
    CommandLineWhen when;
    if (sameLetters(kind, "ends")) {
        if (rest.empty()) return bad("Missing program name");
        when.kind = WaitFor::ProgramEnds;
        when.program = rest;
    } else if (sameLetters(kind, "idle")) {
        if (hasRest) return bad("Unexpected value");
        when.kind = WaitFor::NoInput;
    } else if (sameLetters(kind, "net")) {
        when.kind = WaitFor::QuietNetwork;
        if (hasRest) {
            // The adapter's alias is the rest of the word, colons and all.
            const std::size_t second = rest.find(':');
            const std::optional<int> kbps = decimal(rest.substr(0, second));
            if (!kbps || *kbps < 1 || *kbps > MostQuietKBps) return bad("Bad KB/s", MostQuietKBps);
            when.quietKBps = *kbps;
            if (second != std::string_view::npos) {
                if (second + 1 == rest.size()) return bad("Missing adapter");
                when.adapter = std::string(rest.substr(second + 1));
            }
        }
    } else if (sameLetters(kind, "cpu")) {
        when.kind = WaitFor::QuietProcessor;
        if (hasRest) {
            const std::optional<int> percent = decimal(rest);
            if (!percent || *percent < 1 || *percent > MostQuietPercent) return bad("Bad percentage", MostQuietPercent);
            when.quietPercent = *percent;
        }
    } else {
        return {std::nullopt, "Unknown wait " + quoted(text) + " for /when."};
    }
    return {when, ""};
}

// How long the wait lasts once its condition holds, when /in does not say.
CommandLineTime defaultDuration(WaitFor kind) {
    return kind == WaitFor::ProgramEnds ? CommandLineTime{0, 0, 0} : CommandLineTime{0, 5, 0};
}

// The upper case the system gives these letters; the others stay as they are.
char16_t upperCase(char16_t c) {
    if ((c >= u'a' && c <= u'z') || (c >= 0x00E0 && c <= 0x00FE && c != 0x00F7) || (c >= 0x0430 && c <= 0x044F))
        return static_cast<char16_t>(c - 0x20);
    if (c == 0x00FF) return 0x0178;
    if (c >= 0x0450 && c <= 0x045F) return static_cast<char16_t>(c - 0x50);
    return c;
}

bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }

}  // namespace

bool SamePath(std::u16string_view a, std::u16string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char16_t x, char16_t y) { return upperCase(x) == upperCase(y); });
}

std::size_t ArgumentsStart(std::u16string_view line, std::u16string_view programPath, SamePathText samePath) {
    std::size_t at = 0;
    const std::size_t pathEnd = programPath.size();
    if (samePath(line.substr(0, pathEnd), programPath) && (line.size() == pathEnd || isBlank(line[pathEnd]))) {
        at = pathEnd;
    } else if (!line.empty() && line[0] == u'"') {
        const std::size_t close = line.find(u'"', 1);
        at = close == std::u16string_view::npos ? line.size() : close + 1;
    } else {
        while (at < line.size() && !isBlank(line[at])) ++at;
    }
    while (at < line.size() && isBlank(line[at])) ++at;
    return at;
}

bool CommandLine::empty() const {
    return !action && !countdown && !timeOfDay && !when && !warnSeconds && !hide && !tray && !cancel && !usage;
}

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    std::vector<Switch> seen;
    // Read from left to right; the first bad word is the one reported.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        const std::optional<Switch> which = switchOf(word);
        if (!which) {
            if (startsLikeSwitch(word)) return failure("Unknown switch " + quoted(word) + ".");
            return failure("Unexpected word " + quoted(word) + ".");
        }
        const std::string name(shownName(*which));
        if (std::find(seen.begin(), seen.end(), *which) != seen.end()) return failure(name + " is given twice.");
        if (!seen.empty() && standsAlone(seen.front()))
            return failure(std::string(shownName(seen.front())) + " cannot be given with other switches.");
        if (!seen.empty() && standsAlone(*which)) return failure(name + " cannot be given with other switches.");
        if ((*which == Switch::In && line.timeOfDay) || (*which == Switch::At && line.countdown))
            return failure("/in and /at cannot both be given.");
        if ((*which == Switch::When && line.timeOfDay) || (*which == Switch::At && line.when))
            return failure("/when and /at cannot both be given.");
        seen.push_back(*which);

        if (!takesValue(*which)) {
            (*which == Switch::Hide     ? line.hide
             : *which == Switch::Tray   ? line.tray
             : *which == Switch::Cancel ? line.cancel
                                        : line.usage) = true;
            continue;
        }
        if (i + 1 == args.size() || looksLikeSwitch(args[i + 1])) return failure("Missing value after " + name + ".");
        const std::string& value = args[++i];
        switch (*which) {
        case Switch::Action:
            line.action = actionOf(value);
            if (!line.action) return failure("Unknown action " + quoted(value) + ".");
            break;
        case Switch::In:
            line.countdown = countdownOf(value);
            if (!line.countdown) return failure("Bad time " + quoted(value) + " for /in.");
            break;
        case Switch::At:
            line.timeOfDay = timeOfDayOf(value);
            if (!line.timeOfDay) return failure("Bad time " + quoted(value) + " for /at.");
            break;
        case Switch::When: {
            WhenResult when = whenOf(value);
            if (!when.when) return failure(std::move(when.error));
            line.when = std::move(when.when);
            break;
        }
        case Switch::Warn:
            // More than an hour is cut to an hour, not refused.
            if (const std::optional<int> seconds = decimal(value)) {
                line.warnSeconds = std::min(*seconds, 3600);
            } else {
                return failure("Bad value " + quoted(value) + " for /warn.");
            }
            break;
        default: break;
        }
    }
    if (line.when && !line.countdown) line.countdown = defaultDuration(line.when->kind);
    return {line, ""};
}

const char* const CommandLineUsage =
    "Usage: Morvane [/action NAME] [/in TIME | /at TIME]\r\n"
    "               [/when WAIT] [/warn SECONDS] [/hide] [/tray]\r\n"
    "       Morvane /cancel\r\n"
    "       Morvane /?\r\n"
    "\r\n"
    "/action NAME   what to do: turnoff-force, turnoff,\r\n"
    "               restart, logoff, hibernate, suspend,\r\n"
    "               task, kill, text, wol; or its number 1-10\r\n"
    "/in TIME       count down H:MM:SS, MM:SS or minutes,\r\n"
    "               up to 99:59:59\r\n"
    "/at TIME       wait for the time of day HH:MM[:SS]\r\n"
    "/when WAIT     wait until WAIT holds for the time of /in\r\n"
    "               (without /in: 0 for ends, else 5 minutes):\r\n"
    "  ends:NAME    no program NAME (as x.exe) is running\r\n"
    "  idle         no keyboard or mouse input\r\n"
    "  net[:KBPS[:ADAPTER]]\r\n"
    "               the network below KBPS KB/s (1-1000000)\r\n"
    "  cpu[:PERCENT]\r\n"
    "               the processor below PERCENT % (1-99)\r\n"
    "/warn SECONDS  warn this long before acting (up to 3600)\r\n"
    "/hide          start with the main window hidden\r\n"
    "/tray          show the icon in the notification area\r\n"
    "/cancel        stop the copies that are waiting\r\n"
    "/? or /help    show this text\r\n"
    "\r\n"
    "Switches may start with / or - and take any case.\r\n"
    "Examples:\r\n"
    "  Morvane /action turnoff /in 1:30:00\r\n"
    "  Morvane /action turnoff /when ends:ffmpeg.exe /in 0:10:00\r\n"
    "  Morvane -action restart -at 23:15 -warn 60 -hide";
