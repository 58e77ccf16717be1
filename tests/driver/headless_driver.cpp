// The contract driver on the headless backend: the user's actions go
// through tk::input, and time is the backend's simulated time.
#include "contract/driver.h"

#include <algorithm>
#include <cstdint>

#include "toolkit/headless/headless.h"
#include "toolkit/input.h"

namespace drv {

namespace {

// Carries out a test's user actions and reads back what the controls show, with no real screen or
// clock behind it. Actions are handed to tk::input, while begin() resets the headless backend and
// gives it one work area, the same one workArea() reports. Time moves here only in the two polling
// loops, waitUntil() and holdsFor(), which advance the backend by kStep between reads;
// holdNextMessageBox() runs such a loop from inside the backend's message box handler.
constexpr std::uint64_t kStep = 10;  // ms of simulated time between two reads
constexpr tk::Bounds kWorkArea{0, 0, 1280, 994};  // one monitor, a task bar below

}  // namespace

void begin() {
    tk::headless::reset();
    tk::headless::setWorkAreas({kWorkArea});
}

void showForm(tk::Form& f) { f.show(); }

void hideForm(tk::Form& f) { f.hide(); }

void click(tk::Control& c) {
    if (!c.form().showing()) return;  // nothing on screen takes a click
    tk::input::click(c);
}

void typeText(tk::Edit& e, const std::string& text) { tk::input::type(e, text); }

void typeText(tk::ComboBox& c, const std::string& text) { tk::input::type(c, text); }

void select(tk::ComboBox& c, int index) { tk::input::select(c, index); }

void select(tk::ListBox& l, int index) { tk::input::select(l, index); }

void selectPage(tk::PageControl& p, tk::TabSheet& page) { tk::input::selectPage(p, page); }

void drag(tk::TrackBar& t, int position) { tk::input::drag(t, position); }

void leave(tk::ComboBox& c) { tk::input::leave(c); }

void closeBox(tk::Form& f) { tk::input::closeBox(f); }

void closeRequest(tk::Form& f) { tk::input::closeRequest(f); }

void pump() { tk::application.processMessages(); }

// Reads the condition before time moves, so a limit of 0 still reads it once. The limit is rounded
// up to whole steps: with 25 the reads come at 0, 10, 20 and 30 ms, and only then does it give up.
bool waitUntil(const std::function<bool()>& done, int limitMs) {
    for (std::uint64_t passed = 0;; passed += kStep) {
        if (done()) return true;
        if (passed >= std::uint64_t(limitMs)) return false;
        tk::headless::advance(kStep);
    }
}

// The mirror of waitUntil(): one false read ends it at once, and success needs every read to hold,
// including the one at or just past the end.
bool holdsFor(const std::function<bool()>& holds, int ms) {
    for (std::uint64_t passed = 0;; passed += kStep) {
        if (!holds()) return false;
        if (passed >= std::uint64_t(ms)) return true;
        tk::headless::advance(kStep);
    }
}

void holdNextMessageBox(std::function<bool()> done, int limitMs) {
    tk::headless::onMessageBox([done = std::move(done), limitMs](const tk::headless::MessageBoxRecord&) {
        const auto until = done;  // the handler is replaced below, and with it this closure
        // Cleared before the wait, so a further box shown while time advances does not enter this
        // handler again.
        tk::headless::onMessageBox(nullptr);
        // The result is dropped: the hold ends the same way whether the condition came true or the
        // limit ran out.
        waitUntil(until, limitMs);
    });
}

std::string shownText(tk::Control& c) {
    if (auto* edit = dynamic_cast<tk::Edit*>(&c)) return edit->text();
    if (auto* combo = dynamic_cast<tk::ComboBox*>(&c)) return combo->text();
    return tk::shownCaption(c.caption());
}

int shownValue(tk::Control& c) {
    if (auto* combo = dynamic_cast<tk::ComboBox*>(&c)) return combo->itemIndex();
    if (auto* list = dynamic_cast<tk::ListBox*>(&c)) return list->itemIndex();
    if (auto* pages = dynamic_cast<tk::PageControl*>(&c)) {
        // Both iterators must come from one container, so this relies on pages() returning a
        // reference.
        const auto it = std::find(pages->pages().begin(), pages->pages().end(), pages->activePage());
        // The position counts from 0, so the third page gives 2; -1 means the active page is not
        // in the list.
        return it == pages->pages().end() ? -1 : int(it - pages->pages().begin());
    }
    if (auto* check = dynamic_cast<tk::CheckBox*>(&c)) return check->checked() ? 1 : 0;
    if (auto* radio = dynamic_cast<tk::RadioButton*>(&c)) return radio->checked() ? 1 : 0;
    if (auto* track = dynamic_cast<tk::TrackBar*>(&c)) return track->position();
    return -1;
}

// A minimized application shows none of its forms.
bool seen(tk::Control& c) { return c.showing() && (!tk::application.iconic() || c.form().independent()); }
bool focused(tk::Control& c) { return tk::headless::focused() == &c; }
bool listOpen(tk::ComboBox& c) { return tk::headless::droppedDown() == &c; }

tk::Bounds workArea() { return kWorkArea; }

std::vector<Box> messageBoxes() {
    std::vector<Box> out;
    // Copied into the contract's own Box, keeping the backend's order, so callers need no headless
    // types.
    for (const auto& b : tk::headless::messageBoxes()) out.push_back({b.text, b.caption});
    return out;
}

}  // namespace drv
