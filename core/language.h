#pragma once
// The language tables: the English and the Russian texts, 113 slots each
// (109 empty). The current one is the program state's Lang.

#include <array>
#include <string>
#include <string_view>

inline constexpr int LanguageSlots = 113;
// The two tables are constants the compiler lays out, with nothing to make
// when the program starts; the current table holds its own copies.
using LanguageTexts = std::array<std::string_view, LanguageSlots>;
using LanguageTable = std::array<std::string, LanguageSlots>;

extern const LanguageTexts LangEnglish;
extern const LanguageTexts LangRussian;

// A current table holding the texts of one of the two.
LanguageTable TableOf(const LanguageTexts& texts);
