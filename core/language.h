#pragma once
// The language tables: the English and the Russian texts, 113 slots each,
// slot 109 empty in both. The current one is the program state's Lang.

#include <array>
#include <string>
#include <string_view>

#include "core/texts.h"

inline constexpr int LanguageSlots = 113;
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
