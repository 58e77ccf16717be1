#pragma once
// A slider over a range of whole numbers.

#include "toolkit/control.h"

namespace tk {

struct TrackBarArgs {
    const char* name = "";
    Place at;
    int min = 0;
    int max = 10;
    int position = 0;
    bool ticksTop = false;
};

class TrackBar : public Control {
public:
    TrackBar(Control* parent, const TrackBarArgs& a);
    int min() const { return min_; }
    int max() const { return max_; }
    int position() const { return position_; }
    bool ticksTop() const { return ticksTop_; }
    // Kept within min..max; a change runs the change handler, from code as
    // from the user.
    void setPosition(int p);

    Event<void()> onChange;

private:
    int min_, max_, position_;
    bool ticksTop_;
};

}  // namespace tk
