/*
 * Turns what the user or the system does into control state and events. Methods that act on a
 * control first ask takesInput(); the text, list and date methods then write the private fields as
 * a friend, tell the backend and raise the event last, so that a handler reads the new state.
 * Handlers run inside application.guarded, whichever backend the input came from.
 */
#include "toolkit/input.h"

#include "toolkit/backend.h"

namespace tk {

namespace {

template <class F>
void guarded(F&& f) {
    application.guarded(std::forward<F>(f));
}

}  // namespace

void input::click(Control& c) {
    if (!c.takesInput()) return;
    guarded([&] { c.userClick(); });
}

void input::contextClick(Control& c, int screenX, int screenY) {
    if (!c.takesInput() || !c.popupMenu()) return;
    guarded([&] { c.popupMenu()->popup(screenX, screenY); });
}

void input::type(Edit& e, const std::string& text) {
    if (!e.takesInput() || e.text_ == text) return;
    e.text_ = text;
    backend::changed(e, Prop::Text);
    guarded([&] { e.onChange(); });
}

void input::type(ComboBox& c, const std::string& text, int selection) {
    if (!c.takesInput() || c.text_ == text) return;
    c.text_ = text;
    // An index outside the list becomes -1: with 3 items, 2 is kept and 3 is not.
    c.itemIndex_ = selection >= 0 && selection < int(c.items_.size()) ? selection : -1;
    backend::changed(c, Prop::Text);
    guarded([&] { c.onChange(); });
}

void input::select(ComboBox& c, int index) {
    // Unlike typing the same text, picking the current item again still raises onChange.
    if (!c.takesInput() || index < 0 || index >= int(c.items_.size())) return;
    c.itemIndex_ = index;
    c.text_ = c.items_[std::size_t(index)];
    backend::changed(c, Prop::ItemIndex);
    guarded([&] { c.onChange(); });
}

void input::select(ListBox& l, int index) {
    if (!l.takesInput() || index < 0 || index >= int(l.items_.size())) return;
    l.itemIndex_ = index;
    backend::changed(l, Prop::ItemIndex);
    guarded([&] { l.onClick(); });
}

void input::drag(TrackBar& t, int position) {
    if (!t.takesInput()) return;
    guarded([&] { t.setPosition(position); });
}

void input::pick(DateTimePicker& d, double value) {
    if (!d.takesInput() || d.value_ == value) return;
    d.value_ = value;
    backend::changed(d, Prop::DateTime);
    guarded([&] { d.onChange(); });
}

void input::selectPage(PageControl& p, TabSheet& page) {
    if (!p.takesInput()) return;
    guarded([&] { p.setActivePage(page); });
}

void input::chooseMenuItem(MenuItem& item) {
    const Control* owner = item.menu().owner();
    // An item whose menu has no owner depends on its own enabled state alone.
    if (!item.enabled() || (owner && !owner->takesInput())) return;
    guarded([&] { item.onClick(); });
}

void input::closeBox(Form& f) {
    if (f.visible()) closeRequest(f);
}

void input::leave(ComboBox& c) {
    if (!c.takesInput()) return;
    guarded([&] { c.onExit(); });
}

void input::closeRequest(Form& f) {
    guarded([&] { f.close(); });
}

void input::sessionEnds(Form& mainForm) {
    // The flag is set before close(), so a repeated call, even from within onClose, returns here.
    if (application.sessionEnding_) return;
    application.sessionEnding_ = true;
    guarded([&] { mainForm.close(); });
}

void input::activated(Form& f) {
    guarded([&] { application.formActivated(&f); });
}

void input::hotKey(Form& f, int id) {
    guarded([&] { f.onHotKey(id); });
}

void input::powerBroadcast(Form& f, unsigned event) {
    guarded([&] { f.onPowerBroadcast(event); });
}

void input::timeChange(Form& f) {
    guarded([&] { f.onTimeChange(); });
}

void input::trayClick(TrayIcon& t) {
    guarded([&] { t.onClick(); });
}

void input::trayContextMenu(TrayIcon& t, int x, int y) {
    guarded([&] { t.onContextMenu(x, y); });
}

bool input::stopRequest(Form& f) {
    // Starts as false, so the answer is no unless a handler sets it.
    bool waiting = false;
    guarded([&] { f.onStopRequest(waiting); });
    return waiting;
}

void input::timer(Timer& t) {
    // A tick that arrives after the timer was disabled is dropped.
    if (!t.enabled()) return;
    guarded([&] { t.onTimer(); });
}

void input::moved(Form& f, int left, int top) {
    Bounds b = f.bounds();
    if (b.left == left && b.top == top) return;
    b.left = left;
    b.top = top;
    // Stored without a call to changed(), since this records a move already made and does not ask
    // for one.
    f.bounds_ = b;
}

void input::enterKey(Form& f) {
    // Going through click() means that a button that takes no input ignores the key too.
    if (Control* b = f.enterButton()) click(*b);
}

void input::escapeKey(Form& f) {
    if (Control* b = f.escapeButton()) click(*b);
}

}  // namespace tk
