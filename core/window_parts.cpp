/*
 * Restores and stores a window's position in the View section.
 */
#include "core/window_parts.h"

#include <string>

void LoadPlace(tk::Form& form, const StoredPlace& place, const TIniFile& ini) {
    form.setTop(ini.ReadInteger("View", std::string("Top") + place.n, place.top));
    form.setLeft(ini.ReadInteger("View", std::string("Left") + place.n, place.left));
    // Tested after both coordinates are set, since they are judged together; if the place fails,
    // both return to their defaults.
    if (!form.onScreen()) {
        form.setTop(place.top);
        form.setLeft(place.left);
    }
}

void SavePlace(const tk::Form& form, const StoredPlace& place, const TIniFile& ini) {
    ini.WriteInteger("View", std::string("Top") + place.n, form.top());
    ini.WriteInteger("View", std::string("Left") + place.n, form.left());
}
