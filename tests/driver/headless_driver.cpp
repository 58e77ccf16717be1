// The contract driver on the headless backend.
#include "contract/driver.h"

#include "toolkit/headless/headless.h"
#include "toolkit/input.h"

namespace drv {

void begin() { tk::headless::reset(); }

void showForm(tk::Form& f) { f.show(); }

void hideForm(tk::Form& f) { f.hide(); }

void click(tk::Control& c) {
    if (!c.form().showing()) return;  // nothing on screen takes a click
    tk::input::click(c);
}

void typeText(tk::Edit& e, const std::string& text) { tk::input::type(e, text); }

void pump() { tk::application.processMessages(); }

bool waitFor(const std::function<bool()>& condition) {
    pump();
    return condition();
}

std::string shownText(tk::Control& c) {
    if (auto* edit = dynamic_cast<tk::Edit*>(&c)) return edit->text();
    return tk::shownCaption(c.caption());
}

std::vector<Box> messageBoxes() {
    std::vector<Box> out;
    for (const auto& b : tk::headless::messageBoxes()) out.push_back({b.text, b.caption});
    return out;
}

}  // namespace drv
