#pragma once
// Tabs over pages (tk::TabSheet), one page shown at a time.

#include <vector>

#include "toolkit/control.h"

namespace tk {

class TabSheet;

struct PageControlArgs {
    const char* name = "";
    Place at;
};

class PageControl : public Control {
public:
    PageControl(Control* parent, const PageControlArgs& a);
    const std::vector<TabSheet*>& pages() const { return pages_; }
    TabSheet* activePage() const { return active_; }
    void setActivePage(TabSheet& page);

private:
    friend class TabSheet;
    std::vector<TabSheet*> pages_;
    TabSheet* active_ = nullptr;
};

}  // namespace tk
