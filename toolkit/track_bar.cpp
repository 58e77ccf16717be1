/*
 * Keeps a slider's position within its range, when built and on each move.
 */
#include "toolkit/track_bar.h"

#include <algorithm>

namespace tk {

TrackBar::TrackBar(Control* parent, const TrackBarArgs& a)
    : Control(Kind::TrackBar, parent, Common{.name = a.name, .bounds = boundsOf(a.at)}),
      min_(a.min),
      max_(a.max),
      position_(std::clamp(a.position, a.min, a.max)),
      ticksTop_(a.ticksTop) {}

void TrackBar::setPosition(int p) {
    p = std::clamp(p, min_, max_);
    // Compared after clamping: at 10 in a range of 0 to 10, asking for 15 gives 10 again and runs
    // no handler.
    if (p == position_) return;
    position_ = p;
    changed(Prop::Position);
    onChange();
}

}  // namespace tk
