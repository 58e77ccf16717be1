#pragma once
// A window timer: ticks arrive as messages of the one message loop.

#include <memory>
#include <string_view>

#include "toolkit/control.h"

namespace tk {

struct TimerArgs {
    const char* name = "";
    unsigned interval = 1000;
    bool enabled = true;
};

class Timer {
public:
    Timer(Control* owner, const TimerArgs& a);
    Timer(const Timer&) = delete;
    ~Timer();
    std::string_view name() const { return name_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    unsigned interval() const { return interval_; }
    void setInterval(unsigned ms);
    // Sets the interval and runs the timer, counting it from now, even when
    // nothing changed.
    void restart(unsigned ms);

    Event<void()> onTimer;

    Peer* peer() const { return peer_.get(); }
    void setPeer(std::unique_ptr<Peer> p) { peer_ = std::move(p); }

private:
    const char* name_;
    unsigned interval_;
    bool enabled_;
    std::unique_ptr<Peer> peer_;
};

}  // namespace tk
