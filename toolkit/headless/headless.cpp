/*
 * Plays the window system in memory. One State holds the clock, the timers, the focus, the
 * activation order and the records; the test functions and the tk::backend functions both work on
 * it. advance() goes from one due tick to the next and hands each to input::timer, and activation
 * goes through input::activated, so handlers run by the same path as for other input. Showing a
 * form or bringing it to the front moves it to the end of the activation list, from which a
 * successor is chosen when the active form is hidden.
 */
#include "toolkit/headless/headless.h"

#include <algorithm>
#include <map>

#include "toolkit/backend.h"
#include "toolkit/input.h"

namespace tk::headless {

namespace {

constexpr Bounds defaultWorkArea{0, 0, 1920, 1040};

struct State {
    std::vector<MessageBoxRecord> boxes;
    std::function<void(const MessageBoxRecord&)> boxHandler;
    std::optional<std::string> openAnswer;
    std::function<void()> processHook;
    std::function<void(std::uint64_t)> timeHook;
    std::function<std::uint64_t(const Timer&)> lateness;
    int processCalls = 0;
    std::uint64_t now = 0;
    std::map<Timer*, std::uint64_t> due;  // enabled timers and their next tick
    std::vector<Timer*> timerOrder;       // creation order breaks ties
    std::vector<TrayIcon*> trayIcons;
    bool taskbar = true;  // the notification area exists
    std::vector<BalloonRecord> balloons;
    std::map<const Control*, int> repaints;
    std::map<const Form*, int> raises, flashes;
    Control* focused = nullptr;
    ComboBox* droppedDown = nullptr;
    std::map<const void*, std::uintptr_t> handles;
    std::uintptr_t nextHandle = 0x10000;  // never reused, as a system would
    std::vector<Form*> activation;  // most recent last
    PopupMenu* lastPopup = nullptr;
    Form* front = nullptr;
    bool iconic = false;
    bool taskbarVisible = true;
    std::vector<Bounds> workAreas{defaultWorkArea};
};

// The local static is built at the first call, so forms and timers made before main() can already
// use it.
State& state() {
    static State s;
    return s;
}

// Goes from the most recent form back to the first that is visible and enabled, which skips an
// owner disabled by showOver. When there is none, the active form is left as it was.
void activateNext() {
    auto& s = state();
    for (auto it = s.activation.rbegin(); it != s.activation.rend(); ++it) {
        if ((*it)->visible() && (*it)->enabled()) {
            input::activated(**it);
            return;
        }
    }
}

// Erasing before appending keeps each form in the list once. A disabled form, or one shown while
// the program is iconic, still takes its place in the order but is not activated.
void activate(Form& f) {
    auto& s = state();
    std::erase(s.activation, &f);
    s.activation.push_back(&f);
    if (f.enabled() && !s.iconic) input::activated(f);
}

}  // namespace

const std::vector<MessageBoxRecord>& messageBoxes() { return state().boxes; }
void onMessageBox(std::function<void(const MessageBoxRecord&)> h) { state().boxHandler = std::move(h); }
void answerOpenDialog(std::optional<std::string> path) { state().openAnswer = std::move(path); }
void onProcessMessages(std::function<void()> h) { state().processHook = std::move(h); }
void onTimeAdvance(std::function<void(std::uint64_t)> h) { state().timeHook = std::move(h); }
void delayTicks(std::function<std::uint64_t(const Timer&)> l) { state().lateness = std::move(l); }
int processMessagesCalls() { return state().processCalls; }
std::uint64_t now() { return state().now; }
PopupMenu* lastPopup() { return state().lastPopup; }
Form* frontForm() { return state().front; }

int raises(const Form& f) { return state().raises[&f]; }
int flashes(const Form& f) { return state().flashes[&f]; }
bool seen(const Form& f) { return f.visible() && (!state().iconic || f.independent()); }
Control* focused() { return state().focused; }
ComboBox* droppedDown() { return state().droppedDown; }

int repaints(const Control& c) {
    auto it = state().repaints.find(&c);
    return it == state().repaints.end() ? 0 : it->second;
}

namespace {

// The clock is set before the hook runs, so the hook reads the new time from now(). A time already
// passed is ignored, which lets a tick overdue after block() fire without turning the clock back.
void moveTo(std::uint64_t t) {
    auto& s = state();
    if (t <= s.now) return;
    const std::uint64_t step = t - s.now;
    s.now = t;
    if (s.timeHook) s.timeHook(step);
}

// Counts from the current time: at 500, an interval of 100 and a lateness of 20 give 620. The
// minimum of 1 keeps a zero interval from coming due again at the same instant, which would hold
// advance() in its loop.
std::uint64_t nextDue(const Timer& t) {
    auto& s = state();
    return s.now + std::max(1u, t.interval()) + (s.lateness ? s.lateness(t) : 0);
}

}  // namespace

// From 0, with one timer of 100 ms, advance(250) ticks at 100 and 200 and ends with the clock at
// 250 and the next tick due at 300. The search starts afresh each round because a handler may
// enable, disable or destroy timers.
void advance(std::uint64_t ms) {
    auto& s = state();
    const std::uint64_t target = s.now + ms;
    for (;;) {
        Timer* next = nullptr;
        for (Timer* t : s.timerOrder) {
            auto it = s.due.find(t);
            // The strict comparison lets the timer listed first win when two are due at the same
            // time.
            if (it != s.due.end() && it->second <= target && (!next || it->second < s.due[next])) next = t;
        }
        if (!next) break;
        moveTo(s.due[next]);
        // Rescheduled before the handler runs, so that a handler that disables its own timer has
        // the last word, and a nested advance() does not find the same tick still due.
        s.due[next] = nextDue(*next);
        input::timer(*next);
    }
    // A nested advance() may have gone past the target already; the clock then stays where it is.
    moveTo(target);
}

// Missed ticks of one timer merge: with a 100 ms timer started at 0, block(350) and then
// advance(0) give one tick at 350, and the next is due at 450.
void block(std::uint64_t ms) { state().now += ms; }

void reset() {
    auto& s = state();
    s.boxes.clear();
    s.boxHandler = nullptr;
    s.openAnswer.reset();
    s.processHook = nullptr;
    s.timeHook = nullptr;
    s.lateness = nullptr;
    s.processCalls = 0;
    s.now = 0;
    // Enabled timers survive the reset, so their due times must be counted from the new zero.
    for (auto& [t, due] : s.due) due = t->interval();
    s.repaints.clear();
    s.raises.clear();
    s.flashes.clear();
    s.focused = nullptr;
    s.droppedDown = nullptr;
    s.lastPopup = nullptr;
    s.front = nullptr;
    s.iconic = false;
    s.taskbarVisible = true;
    s.workAreas = {defaultWorkArea};
    s.taskbar = true;
    s.balloons.clear();
}

void setTaskbar(bool exists) {
    auto& s = state();
    s.taskbar = exists;
    for (TrayIcon* t : s.trayIcons) t->setAdded(exists && t->visible());
}

const std::vector<BalloonRecord>& balloons() { return state().balloons; }

void setWorkAreas(std::vector<Bounds> areas) { state().workAreas = std::move(areas); }

}  // namespace tk::headless

namespace tk::backend {

using tk::headless::state;

void changed(Control& c, Prop p) {
    // The kind is tested before the cast below, which is valid for forms only.
    if (!traitsOf(c.kind()).form || p != Prop::Visible) return;
    auto& f = static_cast<Form&>(c);
    auto& s = state();
    if (f.visible()) {
        tk::headless::activate(f);
    } else {
        std::erase(s.activation, &f);
        if (s.front == &f) s.front = nullptr;
        // Hiding a form that was not active must not move the activation.
        if (application.activeForm() == &f) tk::headless::activateNext();
    }
}

void destroyed(Control& c) {
    // Called while the object is destroyed, as a plain control: compare
    // addresses only.
    auto& s = state();
    // Form has Control as its only base, at the same address, so comparing untyped pointers finds
    // the form without a downcast.
    const void* gone = &c;
    s.repaints.erase(&c);
    std::erase_if(s.raises, [&](const auto& r) { return static_cast<const void*>(r.first) == gone; });
    std::erase_if(s.flashes, [&](const auto& r) { return static_cast<const void*>(r.first) == gone; });
    if (static_cast<const void*>(s.focused) == gone) s.focused = nullptr;
    if (static_cast<const void*>(s.droppedDown) == gone) s.droppedDown = nullptr;
    std::erase_if(s.activation, [&](Form* f) { return static_cast<const void*>(f) == gone; });
    s.handles.erase(gone);
    if (static_cast<const void*>(s.front) == gone) s.front = nullptr;
}

void repaint(Control& c) { ++state().repaints[&c]; }
void update(Control&) {}

std::uintptr_t handle(Form& f) {
    auto& handles = state().handles;
    auto it = handles.find(&f);
    if (it != handles.end()) return it->second;
    // The counter steps before it is stored: the first handle is 0x10004, the next 0x10008.
    return handles[&f] = state().nextHandle += 4;
}

void bringToFront(Form& f) {
    state().front = &f;
    tk::headless::activate(f);
}

void keepOnTop(Form& f) { ++state().raises[&f]; }
void flash(Form& f) { ++state().flashes[&f]; }
void focus(Control& c) { state().focused = &c; }
// Six units a character, as a label of the program's font takes on average.
int textWidth(Control& c) {
    // In UTF-8 the later bytes of a character have the form 10xxxxxx and are not counted, so
    // "Größe", 7 bytes but 5 characters, measures 30.
    const auto startsACharacter = [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; };
    return 6 * int(std::ranges::count_if(c.caption(), startsACharacter));
}
void dropDown(ComboBox& c) { state().droppedDown = &c; }

void restoreWindow(Form& f) {
    if (!state().iconic) tk::headless::activate(f);
}

bool onScreen(Form& f) {
    Bounds w = f.bounds();
    if (f.clientSized()) {
        w.width = f.clientWidth();
        w.height = f.clientHeight();
    }
    // Rectangles that merely touch do not overlap: in the default area, a form 100 wide is off
    // screen at left -100 and on screen at -99.
    return std::ranges::any_of(state().workAreas, [&](const Bounds& a) {
        return w.left < a.left + a.width && a.left < w.left + w.width && w.top < a.top + a.height &&
               a.top < w.top + w.height;
    });
}

// Centred in the first work area that holds the other form's corner.
void centerOnMonitorOf(Form& f, Form& other) {
    const auto& areas = state().workAreas;
    const auto holds = [&](const Bounds& a) {
        return other.left() >= a.left && other.left() < a.left + a.width && other.top() >= a.top &&
               other.top() < a.top + a.height;
    };
    const auto it = std::ranges::find_if(areas, holds);
    // When no area holds the corner the first one serves, so the list must not be empty.
    const Bounds a = it != areas.end() ? *it : areas.front();
    const int width = f.clientSized() ? f.clientWidth() : f.width();
    const int height = f.clientSized() ? f.clientHeight() : f.height();
    // In the default area a form of 400 by 300 lands at left 760, top 370.
    f.setLeft(a.left + (a.width - width) / 2);
    f.setTop(a.top + (a.height - height) / 2);
}

void popup(PopupMenu& m, int, int) { state().lastPopup = &m; }
void menuChanged(PopupMenu&) {}
void menuDestroyed(PopupMenu& m) {
    if (state().lastPopup == &m) state().lastPopup = nullptr;
}

void timerChanged(Timer& t) {
    auto& s = state();
    // A timer is listed once and keeps its place among ties. Each call for an enabled timer starts
    // its interval again from now.
    if (std::find(s.timerOrder.begin(), s.timerOrder.end(), &t) == s.timerOrder.end()) s.timerOrder.push_back(&t);
    if (t.enabled()) {
        s.due[&t] = tk::headless::nextDue(t);
    } else {
        s.due.erase(&t);
    }
}

void timerDestroyed(Timer& t) {
    auto& s = state();
    s.due.erase(&t);
    std::erase(s.timerOrder, &t);
}

void trayChanged(TrayIcon& t) {
    auto& s = state();
    // Listed even while hidden or without a task bar, so that setTaskbar can add the icon later.
    if (std::ranges::find(s.trayIcons, &t) == s.trayIcons.end()) s.trayIcons.push_back(&t);
    t.setAdded(s.taskbar && t.visible());
}

void trayDestroyed(TrayIcon& t) { std::erase(state().trayIcons, &t); }

void trayBalloon(TrayIcon&, const std::string& title, const std::string& text) {
    state().balloons.push_back({title, text});
}

void titleChanged(const std::string&) {}

void minimize() {
    auto& s = state();
    s.iconic = true;
    // The activation list is kept, and restore() picks the next active form from it.
    if (application.activeForm()) application.formActivated(nullptr);
}

void restore() {
    auto& s = state();
    if (!s.iconic) return;
    s.iconic = false;
    s.taskbarVisible = true;
    tk::headless::activateNext();
}

bool iconic() { return state().iconic; }

void restoreTaskbarWindow() {
    // Set here as well, because restore() returns early when the program is not iconic.
    state().taskbarVisible = true;
    restore();
}

void hideTaskbarWindow() { state().taskbarVisible = false; }
bool taskbarWindowVisible() { return state().taskbarVisible; }

void processMessages() {
    auto& s = state();
    ++s.processCalls;
    if (s.processHook) s.processHook();
}

void run() {}
void terminate() {}

void messageBox(const std::string& text, const std::string& caption, MessageKind kind) {
    auto& s = state();
    tk::headless::MessageBoxRecord box{text, caption, kind};
    // Recorded before the handler runs, so the handler already finds this box in messageBoxes().
    s.boxes.push_back(box);
    if (s.boxHandler) {
        auto handler = s.boxHandler;  // the handler may replace itself
        handler(box);
    }
}

std::span<const std::uint8_t> resourceData(std::string_view) { return {}; }

bool openDialog(OpenDialog& d) {
    auto& s = state();
    // No answer means cancel. An answer is not used up; it serves later dialogs until replaced or
    // reset.
    if (!s.openAnswer) return false;
    d.setFileName(*s.openAnswer);
    return true;
}

}  // namespace tk::backend
