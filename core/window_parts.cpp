#include "core/window_parts.h"

#include <string>

// One move to the stored place: a window moves in one call, not once for
// its top and again for its left.
void LoadPlace(tk::Form& form, const StoredPlace& place, const TIniFile& ini) {
    const int top = ini.ReadInteger("View", std::string("Top") + place.n, place.top);
    const int left = ini.ReadInteger("View", std::string("Left") + place.n, place.left);
    form.setBounds({left, top, form.width(), form.height()});
    if (!form.onScreen()) form.setBounds({place.left, place.top, form.width(), form.height()});
}

void SavePlace(const tk::Form& form, const StoredPlace& place, const TIniFile& ini) {
    ini.WriteInteger("View", std::string("Top") + place.n, form.top());
    ini.WriteInteger("View", std::string("Left") + place.n, form.left());
}
