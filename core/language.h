#pragma once
// The language tables: the English and the Russian texts, 110 slots each
// (109 empty). The current one is the program state's Lang.

#include <array>
#include <string>

inline constexpr int LanguageSlots = 110;
using LanguageTable = std::array<std::string, LanguageSlots>;

extern const LanguageTable LangEnglish;
extern const LanguageTable LangRussian;
