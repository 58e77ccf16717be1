#pragma once
// Where the arguments start on the command lines the system gives the
// program, and how two paths compare: tables run with the portable path
// comparison (native tier) and with the system's (Windows tier). And the
// words the system splits quoted names of a wait into: the native tier
// parses the words, the Windows tier the system's split of the arguments.
#include <string_view>

namespace fake {

inline constexpr std::u16string_view OneBlank = u"C:\\Program Files\\Morvane\\Morvane.exe";
inline constexpr std::u16string_view TwoBlanks = u"C:\\Program Files\\Morvane Tools\\Morvane.exe";
inline constexpr std::u16string_view Cyrillic = u"C:\\Программы\\Морвейн ёж\\Morvane.exe";
inline constexpr std::u16string_view LatinOne = u"D:\\Outils à moi\\Morvane.exe";

struct ArgumentsRow {
    std::u16string_view line;     // as GetCommandLineW gives it
    std::u16string_view program;  // as GetModuleFileNameW gives it
    std::u16string_view arguments;
};

inline constexpr ArgumentsRow ArgumentsRows[] = {
    // The program's own path unquoted, as older Run values and some launchers start it.
    {u"C:\\Program Files\\Morvane\\Morvane.exe", OneBlank, u""},
    {u"C:\\Program Files\\Morvane\\Morvane.exe /in 5", OneBlank, u"/in 5"},
    {u"C:\\Program Files\\Morvane\\Morvane.exe  \t /in  5", OneBlank, u"/in  5"},
    {u"C:\\Program Files\\Morvane Tools\\Morvane.exe", TwoBlanks, u""},
    {u"C:\\Program Files\\Morvane Tools\\Morvane.exe\t-hide", TwoBlanks, u"-hide"},
    {u"c:\\PROGRAM FILES\\morvane\\MORVANE.EXE /hide", OneBlank, u"/hide"},
    {u"c:\\ПРОГРАММЫ\\морвейн ЁЖ\\MORVANE.exe /hide", Cyrillic, u"/hide"},
    {u"D:\\OUTILS À MOI\\Morvane.exe -hide", LatinOne, u"-hide"},
    // Quoted, the usual way.
    {u"\"C:\\Program Files\\Morvane\\Morvane.exe\" /in 5", OneBlank, u"/in 5"},
    {u"\"C:\\Program Files\\Morvane\\Morvane.exe\"", OneBlank, u""},
    {u"\"C:\\Program Files\\Morvane\\Morvane.exe", OneBlank, u""},
    {u"\"Morvane\"/in 5", OneBlank, u"/in 5"},
    // Any other name runs to the first blank.
    {u"Morvane.exe /in 5", OneBlank, u"/in 5"},
    {u"Morvane", OneBlank, u""},
    {u"Morvane\t/hide", OneBlank, u"/hide"},
    {u"C:\\PROGRA~1\\Morvane\\Morvane.exe /hide", OneBlank, u"/hide"},
    {u"C:\\Program Files\\Other\\Morvane.exe /hide", OneBlank, u"Files\\Other\\Morvane.exe /hide"},
    {u"C:\\Program Files\\Morvane\\Morvane.exe.old /hide", OneBlank, u"Files\\Morvane\\Morvane.exe.old /hide"},
    {u"C:\\Программы\\Морвеин ёж\\Morvane.exe /hide", Cyrillic, u"ёж\\Morvane.exe /hide"},
    {u"C:\\Программы\\Морвейн еж\\Morvane.exe /hide", Cyrillic, u"еж\\Morvane.exe /hide"},
    // The system did not tell the program's path.
    {u"C:\\Program Files\\Morvane\\Morvane.exe /in 5", u"", u"Files\\Morvane\\Morvane.exe /in 5"},
};

struct SamePathRow {
    std::u16string_view a, b;
    bool same;
};

inline constexpr SamePathRow SamePathRows[] = {
    {u"C:\\Tools\\Morvane.exe", u"c:\\tools\\MORVANE.EXE", true},
    {u"abcdefghijklmnopqrstuvwxyz", u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", true},
    {u"абвгдежзийклмнопрстуфхцчшщъыьэюя", u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", true},
    {u"ѐёђѓєѕіїјљњћќѝўџ", u"ЀЁЂЃЄЅІЇЈЉЊЋЌЍЎЏ", true},
    {u"àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþ", u"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞ", true},
    {u"ÿ", u"Ÿ", true},
    // Ordinal: letters that only look or sound alike stay apart.
    {u"е", u"ё", false},
    {u"и", u"й", false},
    {u"÷", u"×", false},
    {u"ß", u"SS", false},
    {u"ß", u"ẞ", false},
    {u"é", u"e\u0301", false},
    {u"i", u"İ", false},
    {u"Morvane", u"Morvane.exe", false},
    {u"", u"", true},
};

struct WaitWordsRow {
    std::u16string_view arguments;  // the arguments part of a command line
    std::string_view words;         // what the system splits it into, one a line
    std::string_view named;         // the program or the adapter /when names
};

inline constexpr WaitWordsRow WaitWordsRows[] = {
    {u"/when \"net:20:Local Area Connection\"", "/when\nnet:20:Local Area Connection", "Local Area Connection"},
    {u"/when net:20:\"Local Area Connection\"", "/when\nnet:20:Local Area Connection", "Local Area Connection"},
    {u"-when net:1:\"Подключение по локальной сети 2\" -hide", "-when\nnet:1:Подключение по локальной сети 2\n-hide",
     "Подключение по локальной сети 2"},
    {u"/when \"net:20:Wi-Fi \\\"Home\\\"\"", "/when\nnet:20:Wi-Fi \"Home\"", "Wi-Fi \"Home\""},
    {u"/when \"ends:My Render.exe\" /in 0:10:00", "/when\nends:My Render.exe\n/in\n0:10:00", "My Render.exe"},
    {u"/action turnoff\t/when  ends:ffmpeg.exe", "/action\nturnoff\n/when\nends:ffmpeg.exe", "ffmpeg.exe"},
};

}  // namespace fake
