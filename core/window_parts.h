#pragma once
// What the main window asks of every window of the set.

#include "core/settings.h"
#include "toolkit/application.h"

// A window whose texts follow the current language.
class Localized {
public:
    // Writes the texts of the current language (Program.Lang) into the
    // window's own controls.
    virtual void applyLanguage() = 0;

protected:
    ~Localized() = default;
};

// A window that keeps what it holds in the settings file, under keys of its
// own.
class StoredSettings {
public:
    virtual void loadSettings(const TIniFile& ini) = 0;
    virtual void saveSettings(const TIniFile& ini) const = 0;

protected:
    ~StoredSettings() = default;
};

// A window whose place the View section keeps, as keys Top<n> and Left<n>,
// with its default place.
struct StoredPlace {
    const char* n;
    int top;
    int left;
};

// Puts a window where the View section says, or at its default place when
// that is off every monitor: a monitor removed since, or a hand edit, would
// leave it where nobody can see it or get it back. A place on any monitor
// stays, left of the primary one too.
void LoadPlace(tk::Form& form, const StoredPlace& place, const TIniFile& ini);
void SavePlace(const tk::Form& form, const StoredPlace& place, const TIniFile& ini);
