#pragma once
// The language tables: the English and the Russian texts, 110 slots each
// (104 to 109 empty), and the table every window reads its texts from.

#include <array>
#include <string>

inline constexpr int LanguageSlots = 110;
using LanguageTable = std::array<std::string, LanguageSlots>;

extern const LanguageTable LangEnglish;
extern const LanguageTable LangRussian;

// The texts of the current language, by slot.
extern LanguageTable Lang;
