#pragma once
// The English and the Russian texts, 110 slots each (104 to 109 empty).

#include "app/unit1.h"

extern const LanguageTable LangEnglish;
extern const LanguageTable LangRussian;
