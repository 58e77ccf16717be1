#pragma once
// The headless backend's controls for tests: simulated time for window
// timers, scripted answers to dialogs, and a record of what was shown.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/application.h"

namespace tk::headless {

struct MessageBoxRecord {
    std::string text;
    std::string caption;
    MessageKind kind;
};

// Every message box shown since the last reset, in order.
const std::vector<MessageBoxRecord>& messageBoxes();
// Runs while a message box is open (its nested loop); a test may advance
// time or act there. The box closes when the handler returns.
void onMessageBox(std::function<void(const MessageBoxRecord&)> handler);
// What the next open-file dialogs answer: a full path, or cancel.
void answerOpenDialog(std::optional<std::string> path);
// Runs at each processMessages call, as if messages were waiting.
void onProcessMessages(std::function<void()> handler);
int processMessagesCalls();

// Simulated window-timer time, in milliseconds since the reset.
std::uint64_t now();
// Moves time forward, firing each due timer tick in order.
void advance(std::uint64_t ms);
// The program blocks for a while, handling no messages: time moves on, and
// the ticks that came due meanwhile fire at the next advance. The time hook
// is not told: whoever blocked has moved its own clocks.
void block(std::uint64_t ms);
// Told of every step of time, before the ticks due then fire; tests keep
// simulated clocks in step with it.
void onTimeAdvance(std::function<void(std::uint64_t ms)> handler);
// How late each tick of a timer comes, in milliseconds, as a busy system
// delivers them.
void delayTicks(std::function<std::uint64_t(const Timer&)> lateness);

// The notification area: whether the task bar exists. Made again, it adds
// the icons that want to be there, as the system's TaskbarCreated makes a
// program do.
void setTaskbar(bool exists);
struct BalloonRecord {
    std::string title, text;
};
const std::vector<BalloonRecord>& balloons();

// The popup menu shown last, if any.
PopupMenu* lastPopup();
// The form brought to the front last.
Form* frontForm();
// How often a control was asked to repaint.
int repaints(const Control& c);
// How often a form was put back above the other topmost windows, and how
// often it asked for the user's eye.
int raises(const Form& f);
int flashes(const Form& f);
// A person sees the form: it is visible, and the program is not minimized
// unless the form stands on its own.
bool seen(const Form& f);
// The control that has the keyboard focus, as far as the program moved it.
Control* focused();
// The combo box whose list was opened last, if any.
ComboBox* droppedDown();

// The monitors' work areas, in screen pixels; one of 1920 by 1040 at the
// origin until set.
void setWorkAreas(std::vector<Bounds> areas);

// Clears the records and the scripted answers and restarts time at 0;
// the task-bar window is shown and not minimized.
void reset();

}  // namespace tk::headless
