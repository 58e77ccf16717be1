/*
 * Adds each new sheet to its page control, making it the active page if there is none yet.
 */
#include "toolkit/tab_sheet.h"

#include <utility>

namespace tk {

TabSheet::TabSheet(PageControl* parent, TabSheetArgs a)
    : Control(Kind::TabSheet, parent,
              Common{.name = std::move(a.name), .caption = std::move(a.caption),
                     .visible = parent->pages_.empty()}) {
    // Must follow the base initializer, which tests for an empty list to make the first sheet
    // visible.
    parent->pages_.push_back(this);
    if (!parent->active_) parent->active_ = this;
}

PageControl& TabSheet::pageControl() const { return static_cast<PageControl&>(*parent()); }

}  // namespace tk
