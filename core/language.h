#pragma once
// The language tables: the English and the Russian texts, 135 slots each,
// slot 109 empty in both. The current one is the program state's Lang.

#include <array>
#include <string>
#include <string_view>

#include "core/texts.h"

inline constexpr int LanguageSlots = 135;
// The two tables are constants the compiler lays out, with nothing to make
// when the program starts; the current table holds its own copies.
using LanguageTexts = std::array<std::string_view, LanguageSlots>;

extern const LanguageTexts LangEnglish;
extern const LanguageTexts LangRussian;

// The current table: its own copies of the texts of one of the two, read by
// name. It is only ever replaced as a whole.
class LanguageTable {
public:
    const std::string& operator[](Text text) const { return texts_[std::size_t(text)]; }
    bool operator==(const LanguageTable&) const = default;

    // A current table holding the texts of one of the two.
    friend LanguageTable TableOf(const LanguageTexts& texts);

private:
    std::array<std::string, LanguageSlots> texts_;
};

LanguageTable TableOf(const LanguageTexts& texts);

// The languages the program speaks. Row i is item i of the Options dialog's
// language box: the item's text, the table it chooses, and the first-run
// window's radio button that chooses it (its place in that window's language
// frame, top first).
struct Language {
    Text item;
    const LanguageTexts* texts;
    int firstRunButton;
};
inline constexpr int NoFirstRunButton = -1;

inline constexpr std::array<Language, 3> Languages = {{
    {Text::DefaultItem, &LangEnglish, NoFirstRunButton},
    {Text::EnglishItem, &LangEnglish, 1},
    {Text::RussianItem, &LangRussian, 0},
}};

// The table an item of the language box chooses: the default's with no item
// chosen; null for an item past the languages, which leaves the current one.
const LanguageTexts* TextsOfItem(int item);
