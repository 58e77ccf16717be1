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

// Checks the command line parser by turning each result into one short text and comparing it with
// the text a table expects. describe(), helped by timeText() and whenText(), writes a parsed line
// as words in a fixed order, so a row needs a single string for either the values or the error.
// The loop over Rows parses, insists on a line or an error but not both, and compares. Further
// tests parse the usage text's own examples, run shared cases of quoted names, and check where
// arguments start in a raw line and how paths compare.
std::string timeText(const CommandLineTime& t) {
    char text[32];
    // Hours go unpadded while minutes and seconds take two digits, so 1:2:3 reads back as 1:02:03:
    // a row states the values, not the spelling that was typed.
    std::snprintf(text, sizeof text, "%d:%02d:%02d", t.hours, t.minutes, t.seconds);
    return text;
}

// Optional parts are written only when set, so a row also says what must stay unset: "net" gives
// just when=net, while "NET:20:Ethernet 2" adds kbps=20 and adapter=[Ethernet 2]. The kind is
// spelled in lower case whatever the argument's case, but names keep theirs.
std::string whenText(const CommandLineWhen& w) {
    // Indexed by the numeric value of WaitFor, so the order here must follow the enumerators, and
    // a new kind needs its word here too; otherwise the lookup names the wrong wait or reads past
    // the end.
    static constexpr const char* kinds[] = {"time", "ends", "idle", "net", "cpu"};
    std::string out = std::string("when=") + kinds[static_cast<int>(w.kind)];
    // A wait for a program's end shows its name even when empty, so a lost name reads program=[].
    // The other kinds show one only if it was filled in, which makes a stray name fail the row.
    if (w.kind == WaitFor::ProgramEnds || !w.program.empty()) out += " program=[" + w.program + "]";
    if (w.quietKBps) out += " kbps=" + std::to_string(*w.quietKBps);
    if (w.adapter) out += " adapter=[" + *w.adapter + "]";
    if (w.quietPercent) out += " percent=" + std::to_string(*w.quietPercent);
    return out;
}

// Every field of a parsed line, "nothing" for a line without switches.
std::string describe(const CommandLine& line) {
    std::string out;
    // Puts a blank before every part but the first; it holds out by reference, so each call sees
    // what was added before.
    const auto add = [&out](const std::string& part) { out += (out.empty() ? "" : " ") + part; };
    // From here on the order of the parts is fixed, whatever the order of the switches: "-Tray"
    // then "/hide" gives "hide tray". A new field of CommandLine has to be added to this chain, or
    // no row can notice it.
    if (line.action) add("action=" + std::to_string(*line.action));
    if (line.countdown) add("in=" + timeText(*line.countdown));
    if (line.timeOfDay) add("at=" + timeText(*line.timeOfDay));
    if (line.when) add(whenText(*line.when));
    if (line.warnSeconds) add("warn=" + std::to_string(*line.warnSeconds));
    if (line.hide) add("hide");
    if (line.tray) add("tray");
    if (line.cancel) add("cancel");
    if (line.usage) add("usage");
    // An empty text would be hard to read in a failure, so a line without fields gets a word of
    // its own; the test of the table relies on that same word when it checks empty().
    return out.empty() ? "nothing" : out;
}

// Repeats a whole string, since std::string(n, c) can repeat only a single char and a Cyrillic
// letter takes two bytes in UTF-8. Twelve times a five-letter word is 60 letters but 120 bytes,
// which shows that the limit on quoted words counts characters.
std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// A row does not say which of the two outcomes it expects; the texts of describe() and the error
// messages look different enough that a mix-up fails the comparison.
struct Row {
    std::vector<std::string> args;
    std::string gives;  // describe() of the line, or the error message
};

// Which error wins is part of what the rows fix: a bad wait is reported before its clash with /at,
// and /in with /at before /when with /at. A bare /in number is minutes, so 90 is 1:30:00 and 5999
// is 99:59:00, while 6000 would be 100 hours and is refused. An oversized /warn is cut to 3600
// even at twenty digits, whereas an oversized net rate is an error. For quoting, 59 ones and two
// Cyrillic letters keep the first letter whole and end in an ellipsis.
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
    {{"/tray"}, "tray"},
    {{"-Tray", "/hide"}, "hide tray"},
    {{"/cancel"}, "cancel"},
    {{"-Cancel"}, "cancel"},
    {{"/?"}, "usage"},
    {{"-?"}, "usage"},
    {{"/help"}, "usage"},
    {{"-HELP"}, "usage"},
    {{"/hide", "/warn", "60", "/at", "23:15", "/action", "restart"}, "action=3 at=23:15:00 warn=60 hide"},
    {{"-action", "kill", "-in", "10:00"}, "action=8 in=0:10:00"},
    // Waits for a condition; /in is the duration, else 0 for a program's end
    // and five minutes for the others.
    {{"/when", "ends:ffmpeg.exe"}, "in=0:00:00 when=ends program=[ffmpeg.exe]"},
    {{"-WHEN", "ENDS:FFmpeg.EXE"}, "in=0:00:00 when=ends program=[FFmpeg.EXE]"},
    {{"/When", "Ends:My Render.exe"}, "in=0:00:00 when=ends program=[My Render.exe]"},
    {{"/when", "ends:a"}, "in=0:00:00 when=ends program=[a]"},
    {{"/when", "ends:кодер.exe"}, "in=0:00:00 when=ends program=[кодер.exe]"},
    {{"/when", "ends:" + std::string(100, 'x')}, "in=0:00:00 when=ends program=[" + std::string(100, 'x') + "]"},
    {{"/when", "idle"}, "in=0:05:00 when=idle"},
    {{"-when", "IDLE"}, "in=0:05:00 when=idle"},
    {{"/when", "net"}, "in=0:05:00 when=net"},
    {{"/when", "Net:1"}, "in=0:05:00 when=net kbps=1"},
    {{"/when", "net:1000000"}, "in=0:05:00 when=net kbps=1000000"},
    {{"/when", "net:020"}, "in=0:05:00 when=net kbps=20"},
    {{"/when", "NET:20:Ethernet 2"}, "in=0:05:00 when=net kbps=20 adapter=[Ethernet 2]"},
    {{"/when", "net:500:lo"}, "in=0:05:00 when=net kbps=500 adapter=[lo]"},
    {{"/when", "net:20:a:b"}, "in=0:05:00 when=net kbps=20 adapter=[a:b]"},
    {{"/when", "net:20:Сеть 2"}, "in=0:05:00 when=net kbps=20 adapter=[Сеть 2]"},
    {{"/when", "cpu"}, "in=0:05:00 when=cpu"},
    {{"/when", "CPU:1"}, "in=0:05:00 when=cpu percent=1"},
    {{"/when", "cpu:99"}, "in=0:05:00 when=cpu percent=99"},
    {{"/action", "turnoff", "/when", "ends:ffmpeg.exe", "/in", "0:10:00"},
     "action=2 in=0:10:00 when=ends program=[ffmpeg.exe]"},
    {{"/in", "20", "/when", "idle"}, "in=0:20:00 when=idle"},
    {{"/when", "idle", "/in", "0"}, "in=0:00:00 when=idle"},
    {{"/when", "ends:x.exe", "-in", "5"}, "in=0:05:00 when=ends program=[x.exe]"},
    {{"/when", "net:20", "/in", "99:59:59"}, "in=99:59:59 when=net kbps=20"},
    {{"/hide", "/when", "cpu:10", "/warn", "60", "/action", "hibernate"},
     "action=5 in=0:05:00 when=cpu percent=10 warn=60 hide"},

    // Unknown switches and stray words.
    {{"/foo"}, "Unknown switch \"/foo\"."},
    {{"--in", "5"}, "Unknown switch \"--in\"."},
    {{"/"}, "Unknown switch \"/\"."},
    {{"/hide", "-5"}, "Unknown switch \"-5\"."},
    {{"now"}, "Unexpected word \"now\"."},
    {{"xhide"}, "Unexpected word \"xhide\"."},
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
    // Bad waits.
    {{"/when", "sleep"}, "Unknown wait \"sleep\" for /when."},
    {{"/when", ""}, "Unknown wait \"\" for /when."},
    {{"/when", "end:x.exe"}, "Unknown wait \"end:x.exe\" for /when."},
    {{"/when", "idlex"}, "Unknown wait \"idlex\" for /when."},
    {{"/when", ":idle"}, "Unknown wait \":idle\" for /when."},
    {{"/when", " idle"}, "Unknown wait \" idle\" for /when."},
    {{"/when", "ends"}, "Missing program name in \"ends\" for /when."},
    {{"/when", "ends:"}, "Missing program name in \"ends:\" for /when."},
    {{"/when", "idle:5"}, "Unexpected value in \"idle:5\" for /when."},
    {{"/when", "idle:"}, "Unexpected value in \"idle:\" for /when."},
    {{"/when", "net:0"}, "Bad KB/s in \"net:0\" for /when (1 to 1000000)."},
    {{"/when", "net:1000001"}, "Bad KB/s in \"net:1000001\" for /when (1 to 1000000)."},
    {{"/when", "net:99999999999999999999"}, "Bad KB/s in \"net:99999999999999999999\" for /when (1 to 1000000)."},
    {{"/when", "net:"}, "Bad KB/s in \"net:\" for /when (1 to 1000000)."},
    {{"/when", "net:-5"}, "Bad KB/s in \"net:-5\" for /when (1 to 1000000)."},
    {{"/when", "net:+5"}, "Bad KB/s in \"net:+5\" for /when (1 to 1000000)."},
    {{"/when", "net:2.5"}, "Bad KB/s in \"net:2.5\" for /when (1 to 1000000)."},
    {{"/when", "net:fast"}, "Bad KB/s in \"net:fast\" for /when (1 to 1000000)."},
    {{"/when", "net::lo"}, "Bad KB/s in \"net::lo\" for /when (1 to 1000000)."},
    {{"/when", "net:20:"}, "Missing adapter in \"net:20:\" for /when."},
    {{"/when", "cpu:0"}, "Bad percentage in \"cpu:0\" for /when (1 to 99)."},
    {{"/when", "cpu:100"}, "Bad percentage in \"cpu:100\" for /when (1 to 99)."},
    {{"/when", "cpu:"}, "Bad percentage in \"cpu:\" for /when (1 to 99)."},
    {{"/when", "cpu:10:x"}, "Bad percentage in \"cpu:10:x\" for /when (1 to 99)."},
    {{"/when", "cpu:-1"}, "Bad percentage in \"cpu:-1\" for /when (1 to 99)."},
    {{"/when", "cpu:5%"}, "Bad percentage in \"cpu:5%\" for /when (1 to 99)."},
    {{"/when", "net:" + std::string(70, '1')},
     "Bad KB/s in \"net:" + std::string(56, '1') + "…\" for /when (1 to 1000000)."},
    {{"/when", "sleep", "/at", "10:00"}, "Unknown wait \"sleep\" for /when."},
    // Bad warnings.
    {{"/warn", "-5"}, "Bad value \"-5\" for /warn."},
    {{"/warn", "+5"}, "Bad value \"+5\" for /warn."},
    {{"/warn", "1.5"}, "Bad value \"1.5\" for /warn."},
    {{"/warn", ""}, "Bad value \"\" for /warn."},
    // Both times, a switch twice, a missing value.
    {{"/in", "5", "/at", "10:00"}, "/in and /at cannot both be given."},
    {{"-at", "10:00", "-in", "5"}, "/in and /at cannot both be given."},
    {{"/when", "idle", "/at", "10:00"}, "/when and /at cannot both be given."},
    {{"-AT", "10:00", "-When", "ends:x.exe"}, "/when and /at cannot both be given."},
    {{"/when", "idle", "/in", "5", "/at", "10:00"}, "/in and /at cannot both be given."},
    {{"/when", "idle", "/when", "cpu"}, "/when is given twice."},
    {{"/when", "ends:x.exe", "-WHEN", "ends:x.exe"}, "/when is given twice."},
    {{"/hide", "/hide"}, "/hide is given twice."},
    {{"/tray", "-TRAY"}, "/tray is given twice."},
    {{"/tray", "/cancel"}, "/cancel cannot be given with other switches."},
    {{"/in", "5", "-IN", "6"}, "/in is given twice."},
    {{"/?", "/help"}, "/? is given twice."},
    {{"/in"}, "Missing value after /in."},
    {{"/action", "/hide"}, "Missing value after /action."},
    {{"/warn", "-x"}, "Missing value after /warn."},
    {{"/at", "-?"}, "Missing value after /at."},
    {{"/warn", "/z"}, "Missing value after /warn."},
    {{"/in", "-Hide"}, "Missing value after /in."},
    {{"/when"}, "Missing value after /when."},
    {{"/when", "/hide"}, "Missing value after /when."},
    {{"/when", "-idle"}, "Missing value after /when."},
    {{"/action", "/when", "idle"}, "Missing value after /action."},
    // Switches that stand alone.
    {{"/cancel", "/hide"}, "/cancel cannot be given with other switches."},
    {{"/action", "wol", "-cancel"}, "/cancel cannot be given with other switches."},
    {{"/?", "/in", "5"}, "/? cannot be given with other switches."},
    {{"/in", "5", "-help"}, "/? cannot be given with other switches."},
    {{"/cancel", "/when", "idle"}, "/cancel cannot be given with other switches."},
    {{"/when", "ends:x.exe", "-cancel"}, "/cancel cannot be given with other switches."},
    {{"/when", "cpu", "/?"}, "/? cannot be given with other switches."},
    {{"/help", "/when", "net"}, "/? cannot be given with other switches."},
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

// Names the row in a failure. The brackets keep empty and blank-holding arguments visible: "/in"
// with an empty value reads "[/in] []". They also make out non-empty after the first argument, so
// the separator is right even if that argument is empty.
std::string joined(const std::vector<std::string>& args) {
    std::string out;
    for (const std::string& a : args) out += (out.empty() ? "[" : " [") + a + "]";
    return out;
}

TEST(CommandLine, EachLineGivesItsValuesOrItsError) {
    for (const Row& row : Rows) {
        SCOPED_TRACE(joined(row.args));
        const CommandLineResult result = ParseCommandLine(row.args);
        // The two booleans differ exactly when one of line and error is there: a line with no
        // error gives true against false. It is an ASSERT, so a row that breaks this ends the test
        // and the rows after it are not run.
        ASSERT_NE(result.line.has_value(), !result.error.empty()) << "exactly one of line and error";
        EXPECT_EQ(result.line ? describe(*result.line) : result.error, row.gives);
        if (result.line) {
            // Ties empty() to the same rows: it must be true for the line without switches and
            // false as soon as one field is set, a flag such as /hide included.
            EXPECT_EQ(result.line->empty(), row.gives == "nothing");
        }
    }
}

// Sets the wait alone, which the table cannot do: there each parsed wait comes with a countdown,
// at least 0:00:00, and that by itself would make the line non-empty. Here empty() has to look at
// the wait itself.
TEST(CommandLine, ALineWithAWaitIsNotEmpty) {
    CommandLine line;
    EXPECT_TRUE(line.empty());
    line.when = CommandLineWhen{};
    EXPECT_FALSE(line.empty());
}

TEST(CommandLine, UsageFitsAMessageBoxNamesEverythingAndItsExamplesParse) {
    const std::string usage = CommandLineUsage;
    std::vector<std::string> lines;
    // The loop has no condition of its own; it stops after storing the piece that no line break
    // follows, so the last line is checked like the others.
    for (std::size_t start = 0;;) {
        const std::size_t end = usage.find("\r\n", start);
        // On the last line end is npos, and npos - start is still far larger than what is left, so
        // substr takes everything to the end.
        lines.push_back(usage.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 2;
    }
    int examples = 0;
    for (const std::string& line : lines) {
        EXPECT_LE(line.size(), 60u) << line;
        // The text was cut at pairs of CR and LF, so either character still inside a line is one
        // without its partner.
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
        if (!line.starts_with("  Morvane ")) continue;
        ++examples;
        // Ten characters are the prefix tested above: two blanks, a seven-letter name and a blank.
        // The rest is split at white space only, so an example with a quoted name holding blanks
        // would reach the parser in pieces.
        std::istringstream words(line.substr(10));
        std::vector<std::string> args;
        for (std::string w; words >> w;) args.push_back(w);
        const CommandLineResult result = ParseCommandLine(args);
        // An example must also set something; an empty line parses without error but would show
        // the user nothing. The && keeps a failed parse from being dereferenced.
        EXPECT_TRUE(result.line && !result.line->empty()) << line << ": " << result.error;
    }
    // Without this count, a changed prefix would make the loop skip each example and the test
    // would pass having parsed none.
    EXPECT_EQ(examples, 3);
    // The comma after turnoff matters: the bare word would already be found inside turnoff-force,
    // so a list that lost the plain action would go unnoticed.
    for (const char* word : {"/action", "/in", "/at", "/when", "/warn", "/hide", "/cancel", "/?", "/help",
                             "turnoff-force", "turnoff,", "restart", "logoff", "hibernate", "suspend", "task", "kill",
                             "text", "wol", "ends:NAME", "idle", "net[:KBPS[:ADAPTER]]", "cpu[:PERCENT]",
                             "/action turnoff /when ends:ffmpeg.exe /in 0:10:00"})
        EXPECT_NE(usage.find(word), std::string::npos) << word;
}

// Unlike a stream of words, this cuts at line feeds alone and so keeps blanks and empty pieces: "a
// b\nc" gives "a b" and "c", and an empty text gives one empty string. The pieces are copied, so
// they do not depend on the view.
std::vector<std::string> lines(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        out.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return out;
        start = end + 1;
    }
}

// The words the system splits these arguments into (the Windows tier checks
// the split) give the wait the whole name, blanks and quotes included.
TEST(CommandLine, AQuotedNameOfAWaitReachesItWhole) {
    for (const fake::WaitWordsRow& row : fake::WaitWordsRows) {
        SCOPED_TRACE(std::string(row.words));
        const CommandLineResult result = ParseCommandLine(lines(row.words));
        // Both parts are needed before the next line dereferences the wait: a line may parse and
        // still carry none.
        ASSERT_TRUE(result.line && result.line->when) << result.error;
        const CommandLineWhen& when = *result.line->when;
        // One column of the table serves both kinds of wait: the adapter is compared where there
        // is one, the program's name otherwise.
        EXPECT_EQ(when.adapter ? *when.adapter : when.program, row.named);
    }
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
        // A start equal to the size is allowed and means no arguments; beyond it substr would
        // throw, hence the ASSERT.
        ASSERT_LE(start, row.line.size());
        EXPECT_EQ(shown(row.line.substr(start)), shown(row.arguments));
    }
}

TEST(CommandLine, PathsCompareUnitByUnitWithoutRegardToCase) {
    for (const fake::SamePathRow& row : fake::SamePathRows) {
        SCOPED_TRACE(shown(row.a) + " / " + shown(row.b));
        EXPECT_EQ(SamePath(row.a, row.b), row.same);
        // The comparison must not depend on which path comes first, so each pair is tried both
        // ways.
        EXPECT_EQ(SamePath(row.b, row.a), row.same);
    }
}

}  // namespace
