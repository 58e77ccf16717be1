// The command line: one table of lines with what each gives, the parsed
// values or the exact message; and the usage text.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "core/command_line.h"
#include "fakes/command_line_cases.h"

namespace {

std::string timeText(const CommandLineTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d:%02d", t.hours, t.minutes, t.seconds);
    return text;
}

// Every field of a parsed line, "nothing" for a line without switches.
std::string describe(const CommandLine& line) {
    std::string out;
    const auto add = [&out](const std::string& part) { out += (out.empty() ? "" : " ") + part; };
    if (line.action) add("action=" + std::to_string(*line.action));
    if (line.countdown) add("in=" + timeText(*line.countdown));
    if (line.timeOfDay) add("at=" + timeText(*line.timeOfDay));
    if (line.warnSeconds) add("warn=" + std::to_string(*line.warnSeconds));
    if (line.hide) add("hide");
    if (line.cancel) add("cancel");
    if (line.usage) add("usage");
    return out.empty() ? "nothing" : out;
}

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

struct Row {
    std::vector<std::string> args;
    std::string gives;  // describe() of the line, or the error message
};

const Row Rows[] = {
    {{}, "nothing"},
    // Actions by name, any case, and by code.
    {{"/action", "turnoff-force"}, "action=1"},
    {{"/action", "turnoff"}, "action=2"},
    {{"/action", "restart"}, "action=3"},
    {{"/action", "logoff"}, "action=4"},
    {{"/action", "hibernate"}, "action=5"},
    {{"/action", "suspend"}, "action=6"},
    {{"/action", "task"}, "action=7"},
    {{"/action", "kill"}, "action=8"},
    {{"/action", "text"}, "action=9"},
    {{"/action", "wol"}, "action=10"},
    {{"-ACTION", "TurnOff-Force"}, "action=1"},
    {{"-Action", "WOL"}, "action=10"},
    {{"/action", "1"}, "action=1"},
    {{"/action", "2"}, "action=2"},
    {{"/action", "3"}, "action=3"},
    {{"/action", "4"}, "action=4"},
    {{"/action", "5"}, "action=5"},
    {{"/action", "6"}, "action=6"},
    {{"/action", "7"}, "action=7"},
    {{"/action", "8"}, "action=8"},
    {{"/action", "9"}, "action=9"},
    {{"/action", "10"}, "action=10"},
    {{"/action", "03"}, "action=3"},
    // Countdowns: H:MM:SS, MM:SS, whole minutes.
    {{"/in", "1:30:00"}, "in=1:30:00"},
    {{"/in", "99:59:59"}, "in=99:59:59"},
    {{"/in", "0:00:00"}, "in=0:00:00"},
    {{"/in", "1:2:3"}, "in=1:02:03"},
    {{"/in", "05:07"}, "in=0:05:07"},
    {{"/in", "59:59"}, "in=0:59:59"},
    {{"/in", "90"}, "in=1:30:00"},
    {{"/in", "5999"}, "in=99:59:00"},
    {{"-IN", "0"}, "in=0:00:00"},
    // Times of day.
    {{"/at", "23:59:59"}, "at=23:59:59"},
    {{"/at", "0:00"}, "at=0:00:00"},
    {{"-At", "7:5"}, "at=7:05:00"},
    {{"/at", "12:30:15"}, "at=12:30:15"},
    // Warnings, cut to an hour.
    {{"/warn", "0"}, "warn=0"},
    {{"/warn", "3600"}, "warn=3600"},
    {{"/warn", "3601"}, "warn=3600"},
    {{"/WARN", "99999999999999999999"}, "warn=3600"},
    // Flags.
    {{"/hide"}, "hide"},
    {{"-HIDE"}, "hide"},
    {{"/cancel"}, "cancel"},
    {{"-Cancel"}, "cancel"},
    {{"/?"}, "usage"},
    {{"-?"}, "usage"},
    {{"/help"}, "usage"},
    {{"-HELP"}, "usage"},
    {{"/hide", "/warn", "60", "/at", "23:15", "/action", "restart"}, "action=3 at=23:15:00 warn=60 hide"},
    {{"-action", "kill", "-in", "10:00"}, "action=8 in=0:10:00"},

    // Unknown switches and stray words.
    {{"/foo"}, "Unknown switch \"/foo\"."},
    {{"--in", "5"}, "Unknown switch \"--in\"."},
    {{"/"}, "Unknown switch \"/\"."},
    {{"/hide", "-5"}, "Unknown switch \"-5\"."},
    {{"now"}, "Unexpected word \"now\"."},
    {{""}, "Unexpected word \"\"."},
    {{"/in", "5", "10"}, "Unexpected word \"10\"."},
    // Unknown actions.
    {{"/action", "reboot"}, "Unknown action \"reboot\"."},
    {{"/action", "0"}, "Unknown action \"0\"."},
    {{"/action", "11"}, "Unknown action \"11\"."},
    {{"/action", "-1"}, "Unknown action \"-1\"."},
    {{"/action", "turn off"}, "Unknown action \"turn off\"."},
    {{"/action", "перезагрузка"}, "Unknown action \"перезагрузка\"."},
    // Bad times.
    {{"/at", "25:00"}, "Bad time \"25:00\" for /at."},
    {{"/at", "24:00"}, "Bad time \"24:00\" for /at."},
    {{"/at", "12:60"}, "Bad time \"12:60\" for /at."},
    {{"/at", "12:00:60"}, "Bad time \"12:00:60\" for /at."},
    {{"/at", "12"}, "Bad time \"12\" for /at."},
    {{"/at", "1:2:3:4"}, "Bad time \"1:2:3:4\" for /at."},
    {{"/in", "ab"}, "Bad time \"ab\" for /in."},
    {{"/in", "1:2:3:4"}, "Bad time \"1:2:3:4\" for /in."},
    {{"/in", "1:60"}, "Bad time \"1:60\" for /in."},
    {{"/in", "60:00"}, "Bad time \"60:00\" for /in."},
    {{"/in", "1:00:60"}, "Bad time \"1:00:60\" for /in."},
    {{"/in", "100:00:00"}, "Bad time \"100:00:00\" for /in."},
    {{"/in", "001:00"}, "Bad time \"001:00\" for /in."},
    {{"/in", "6000"}, "Bad time \"6000\" for /in."},
    {{"/in", ""}, "Bad time \"\" for /in."},
    {{"/in", " 5"}, "Bad time \" 5\" for /in."},
    {{"/in", "+5"}, "Bad time \"+5\" for /in."},
    {{"/in", "-5"}, "Bad time \"-5\" for /in."},
    {{"/in", "1::2"}, "Bad time \"1::2\" for /in."},
    {{"/in", ":30"}, "Bad time \":30\" for /in."},
    {{"/in", "5:"}, "Bad time \"5:\" for /in."},
    // Bad warnings.
    {{"/warn", "-5"}, "Bad value \"-5\" for /warn."},
    {{"/warn", "+5"}, "Bad value \"+5\" for /warn."},
    {{"/warn", "1.5"}, "Bad value \"1.5\" for /warn."},
    {{"/warn", ""}, "Bad value \"\" for /warn."},
    // Both times, a switch twice, a missing value.
    {{"/in", "5", "/at", "10:00"}, "/in and /at cannot both be given."},
    {{"-at", "10:00", "-in", "5"}, "/in and /at cannot both be given."},
    {{"/hide", "/hide"}, "/hide is given twice."},
    {{"/in", "5", "-IN", "6"}, "/in is given twice."},
    {{"/?", "/help"}, "/? is given twice."},
    {{"/in"}, "Missing value after /in."},
    {{"/action", "/hide"}, "Missing value after /action."},
    {{"/warn", "-x"}, "Missing value after /warn."},
    {{"/at", "-?"}, "Missing value after /at."},
    // Switches that stand alone.
    {{"/cancel", "/hide"}, "/cancel cannot be given with other switches."},
    {{"/action", "wol", "-cancel"}, "/cancel cannot be given with other switches."},
    {{"/?", "/in", "5"}, "/? cannot be given with other switches."},
    {{"/in", "5", "-help"}, "/? cannot be given with other switches."},
    // A bad word is quoted by its first 60 characters.
    {{"/in", std::string(60, '1')}, "Bad time \"" + std::string(60, '1') + "\" for /in."},
    {{"/in", std::string(61, '1')}, "Bad time \"" + std::string(60, '1') + "…\" for /in."},
    {{"/warn", std::string(10000, '9') + "x"}, "Bad value \"" + std::string(60, '9') + "…\" for /warn."},
    {{"/action", repeated("я", 61)}, "Unknown action \"" + repeated("я", 60) + "…\"."},
    {{"/at", std::string(59, '1') + "яя"}, "Bad time \"" + std::string(59, '1') + "я…\" for /at."},
    {{"/" + std::string(100, 'z')}, "Unknown switch \"/" + std::string(59, 'z') + "…\"."},
    {{"/hide", repeated("слово", 12)}, "Unexpected word \"" + repeated("слово", 12) + "\"."},
    {{"/hide", repeated("слово", 12) + "!"}, "Unexpected word \"" + repeated("слово", 12) + "…\"."},
};

std::string joined(const std::vector<std::string>& args) {
    std::string out;
    for (const std::string& a : args) out += (out.empty() ? "[" : " [") + a + "]";
    return out;
}

TEST(CommandLine, EachLineGivesItsValuesOrItsError) {
    for (const Row& row : Rows) {
        SCOPED_TRACE(joined(row.args));
        const CommandLineResult result = ParseCommandLine(row.args);
        ASSERT_NE(result.line.has_value(), !result.error.empty()) << "exactly one of line and error";
        EXPECT_EQ(result.line ? describe(*result.line) : result.error, row.gives);
        if (result.line) {
            EXPECT_EQ(result.line->empty(), row.gives == "nothing");
        }
    }
}

TEST(CommandLine, UsageFitsAMessageBoxNamesEverythingAndItsExamplesParse) {
    const std::string usage = CommandLineUsage;
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = usage.find("\r\n", start);
        lines.push_back(usage.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 2;
    }
    int examples = 0;
    for (const std::string& line : lines) {
        EXPECT_LE(line.size(), 60u) << line;
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
        if (!line.starts_with("  Morvane ")) continue;
        ++examples;
        std::istringstream words(line.substr(10));
        std::vector<std::string> args;
        for (std::string w; words >> w;) args.push_back(w);
        const CommandLineResult result = ParseCommandLine(args);
        EXPECT_TRUE(result.line && !result.line->empty()) << line << ": " << result.error;
    }
    EXPECT_EQ(examples, 2);
    for (const char* word : {"/action", "/in", "/at", "/warn", "/hide", "/cancel", "/?", "/help", "turnoff-force",
                             "turnoff,", "restart", "logoff", "hibernate", "suspend", "task", "kill", "text", "wol"})
        EXPECT_NE(usage.find(word), std::string::npos) << word;
}

std::string shown(std::u16string_view text) {
    std::string out;
    for (const char16_t c : text) out += c < 0x80 ? std::string(1, char(c)) : "\\u" + std::to_string(unsigned(c));
    return out;
}

TEST(CommandLine, ArgumentsStartAfterTheProgramsPathQuotedOrNot) {
    for (const fake::ArgumentsRow& row : fake::ArgumentsRows) {
        SCOPED_TRACE(shown(row.line));
        const std::size_t start = ArgumentsStart(row.line, row.program, SamePath);
        ASSERT_LE(start, row.line.size());
        EXPECT_EQ(shown(row.line.substr(start)), shown(row.arguments));
    }
}

TEST(CommandLine, PathsCompareUnitByUnitWithoutRegardToCase) {
    for (const fake::SamePathRow& row : fake::SamePathRows) {
        SCOPED_TRACE(shown(row.a) + " / " + shown(row.b));
        EXPECT_EQ(SamePath(row.a, row.b), row.same);
        EXPECT_EQ(SamePath(row.b, row.a), row.same);
    }
}

}  // namespace
