/*
 * Adds a sheet to its page control; the first one starts visible and active, later ones hidden.
 */
#include "toolkit/tab_sheet.h"

namespace tk {

TabSheet::TabSheet(PageControl* parent, const TabSheetArgs& a)
    : Control(Kind::TabSheet, parent,
              Common{.name = a.name, .caption = a.caption,
                     .visible = parent->pages_.empty()}) {
    // Must follow the base's construction, where .visible tests whether pages_ is still empty.
    parent->pages_.push_back(this);
    if (!parent->active_) parent->active_ = this;
}

// The cast holds because the constructor accepts only a PageControl as parent.
PageControl& TabSheet::pageControl() const { return static_cast<PageControl&>(*parent()); }

}  // namespace tk
