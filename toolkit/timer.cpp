/*
 * Keeps a timer's interval and on/off state and reports changes to the backend, which does the
 * ticking.
 */
#include "toolkit/timer.h"

#include "toolkit/backend.h"

namespace tk {

Timer::Timer(Control*, const TimerArgs& a) : name_(a.name), interval_(a.interval), enabled_(a.enabled) {
    backend::timerChanged(*this);
}

Timer::~Timer() { backend::timerDestroyed(*this); }

void Timer::setEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    backend::timerChanged(*this);
}

void Timer::setInterval(unsigned ms) {
    if (ms == interval_) return;
    interval_ = ms;
    backend::timerChanged(*this);
}

// Unlike the setters, does not return early on equal values: the backend must hear of it to start
// the count again.
void Timer::restart(unsigned ms) {
    interval_ = ms;
    enabled_ = true;
    backend::timerChanged(*this);
}

}  // namespace tk
