#pragma once
// A page of a page control; it fills the control's display area.

#include <string>

#include "toolkit/page_control.h"

namespace tk {

struct TabSheetArgs {
    std::string name;
    std::string caption;
};

class TabSheet : public Control {
public:
    TabSheet(PageControl* parent, TabSheetArgs a);
    PageControl& pageControl() const;
};

}  // namespace tk
