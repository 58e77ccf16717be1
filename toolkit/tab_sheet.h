#pragma once
// A page of a page control; it fills the control's display area.

#include "toolkit/page_control.h"

namespace tk {

struct TabSheetArgs {
    const char* name = "";
    const char* caption = "";
};

class TabSheet : public Control {
public:
    TabSheet(PageControl* parent, const TabSheetArgs& a);
    PageControl& pageControl() const;
};

}  // namespace tk
