/*
 * Switches the shown page of a tab control.
 */
#include "toolkit/page_control.h"

#include "toolkit/tab_sheet.h"

namespace tk {

PageControl::PageControl(Control* parent, const PageControlArgs& a)
    : Control(Kind::PageControl, parent, Common{.name = a.name, .bounds = boundsOf(a.at)}) {}

void PageControl::setActivePage(TabSheet& page) {
    if (active_ == &page) return;
    TabSheet* old = active_;
    // Set before the visibility calls, so whatever they trigger already sees the new page.
    active_ = &page;
    // Null until the first sheet is built.
    if (old) old->setVisible(false);
    page.setVisible(true);
    changed(Prop::ActivePage);
}

}  // namespace tk
