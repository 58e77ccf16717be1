/*
 * Connects the toolkit's controls with the Win32 windows that show them, through one constant
 * table with an entry per kind. State goes out through the mirror hooks, which write one property
 * into the window and return false for a property they do not handle. User input comes in through
 * the command, notify and scrolled hooks, which pass it to tk::input. Placing hooks work out
 * rectangles for kinds that do not simply lie at their bounds. The hooks cast the control without
 * a check, so each must stand only in the entry of the kind it casts to.
 */
#include "toolkit/win32/kinds.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/win32/text.h"
#include "toolkit/input.h"
#include "toolkit/win32/metrics.h"
#include "toolkit/win32/mirror.h"
#include "toolkit/win32/paint.h"
#include "toolkit/win32/values.h"

namespace tk::win32 {

namespace {

using base::win32::narrow;
using base::win32::widen;

// Input goes through tk::input, which sets the state and runs the handler;
// a control whose state the handler left otherwise is made to show it.

// ---------------------------------------------------------------- labels and pictures

RECT placeLabel(Control& c) {
    RECT r = boundsRect(c);
    const Bounds& b = c.bounds();
    // A zero width or height means the label takes that side from its text. With width 0 and
    // height 20, the right edge becomes left plus the measured width, while the bottom stays where
    // the bounds put it.
    if (b.width == 0 || b.height == 0) {
        const SIZE s = measureLabel(c);
        if (b.width == 0) r.right = r.left + s.cx;
        if (b.height == 0) r.bottom = r.top + s.cy;
    }
    return r;
}

RECT placeImage(Control& c) {
    if (!static_cast<Image&>(c).fillParent()) return boundsRect(c);
    RECT r{};
    // Without a container window the rectangle stays empty.
    if (HWND parent = containerOf(c)) GetClientRect(parent, &r);
    return r;
}

// ---------------------------------------------------------------- buttons

void commandButton(Control& c, HWND, UINT code) {
    // An owner-drawn button reports a quick second click as a double click.
    if (code == BN_CLICKED || code == BN_DOUBLECLICKED) input::click(c);
}

void setCheck(HWND h, bool checked) { SendMessageW(h, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0); }

bool mirrorCheckBox(Control& c, HWND h, Prop p) {
    if (p != Prop::Checked) return false;
    setCheck(h, static_cast<CheckBox&>(c).checked());
    return true;
}

// Not an auto check box: the click toggles the state, which is mirrored
// back. A quick second click comes as a second click.
void commandCheckBox(Control& c, HWND, UINT code) {
    if (code != BN_CLICKED) return;
    input::click(c);
    // BS_CHECKBOX does not change its own mark on a click, so without this the window would go on
    // showing the old state.
    mirrorWindowed(c, Prop::Checked);
}

bool mirrorRadioButton(Control& c, HWND h, Prop p) {
    if (p != Prop::Checked) return false;
    const bool checked = static_cast<RadioButton&>(c).checked();
    setCheck(h, checked);
    // Only the checked button of a group is a tab stop; arrows move within it.
    const LONG_PTR style = GetWindowLongPtrW(h, GWL_STYLE);
    SetWindowLongPtrW(h, GWL_STYLE, checked ? style | WS_TABSTOP : style & ~LONG_PTR(WS_TABSTOP));
    return true;
}

// A radio button, too, reports a quick second click as a double click.
void commandRadioButton(Control& c, HWND, UINT code) {
    if (code != BN_CLICKED && code != BN_DOUBLECLICKED) return;
    input::click(c);
    mirrorWindowed(c, Prop::Checked);
}

// ---------------------------------------------------------------- text and lists

void fillItems(HWND h, const std::vector<std::string>& items, UINT reset, UINT add) {
    // Redrawing is off during the refill so that a long list does not repaint for each string.
    // Turning it on again does not repaint what was missed, hence the InvalidateRect at the end.
    SendMessageW(h, WM_SETREDRAW, FALSE, 0);
    SendMessageW(h, reset, 0, 0);
    // The widened string is a temporary that lives until the end of the statement. That is long
    // enough, because SendMessageW returns only after the control has taken the text.
    for (const auto& item : items) SendMessageW(h, add, 0, reinterpret_cast<LPARAM>(widen(item).c_str()));
    SendMessageW(h, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(h, nullptr, TRUE);
}

bool mirrorEdit(Control& c, HWND h, Prop p) {
    if (p != Prop::Text) return false;
    setWindowText(h, static_cast<Edit&>(c).text());
    return true;
}

void commandEdit(Control& c, HWND h, UINT code) {
    // The window already holds the new text, so the state follows it and nothing is written back
    // here.
    if (code == EN_CHANGE) input::type(static_cast<Edit&>(c), narrow(windowText(h)));
}

bool mirrorComboBox(Control& c, HWND h, Prop p) {
    auto& box = static_cast<ComboBox&>(c);
    switch (p) {
        case Prop::Items:
            fillItems(h, box.items(), CB_RESETCONTENT, CB_ADDSTRING);
            // The reset also cleared the selection and the edit field, so both are restored. The
            // text must come last, because CB_SETCURSEL overwrites the edit field: with index -1
            // and the text "abc", it empties the field and the next line puts "abc" back.
            SendMessageW(h, CB_SETCURSEL, WPARAM(box.itemIndex()), 0);
            setWindowText(h, box.text());
            return true;
        // Expects the new item to be in items() already, since back() needs a non-empty list. The
        // style has no CBS_SORT, so the string lands at the end and the window's indices stay
        // equal to those of items().
        case Prop::ItemAdded:
            // One more item at the end: lists of a hundred items are built
            // one by one, so never refill them whole here.
            SendMessageW(h, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(widen(box.items().back()).c_str()));
            return true;
        case Prop::ItemIndex:
            if (int(SendMessageW(h, CB_GETCURSEL, 0, 0)) != box.itemIndex()) {
                SendMessageW(h, CB_SETCURSEL, WPARAM(box.itemIndex()), 0);
            }
            // Written even when the index already agrees, as the edit field can hold typed text
            // that differs from the selected item.
            setWindowText(h, box.text());
            return true;
        case Prop::Text:
            setWindowText(h, box.text());
            return true;
        default:
            return false;
    }
}

void commandComboBox(Control& c, HWND h, UINT code) {
    auto& box = static_cast<ComboBox&>(c);
    if (code == CBN_EDITCHANGE) {
        // CB_GETCURSEL gives -1 when no item is selected, and that index is passed on together
        // with the text.
        input::type(box, narrow(windowText(h)), int(SendMessageW(h, CB_GETCURSEL, 0, 0)));
    } else if (code == CBN_SELCHANGE) {
        const int i = int(SendMessageW(h, CB_GETCURSEL, 0, 0));
        if (i >= 0) input::select(box, i);
        // If the user picks item 2 and the handler sets the index back to 0, 0 differs from 2 and
        // the window is moved to item 0. When the two agree, nothing is written.
        if (box.itemIndex() != i) mirrorWindowed(c, Prop::ItemIndex);
    } else if (code == CBN_KILLFOCUS) {
        input::leave(box);
    }
}

void createdListBox(Control& c, HWND h) {
    // The item height is scaled to the form's DPI like the bounds are: 16 at 96 dpi becomes 24 at
    // 144.
    SendMessageW(h, LB_SETITEMHEIGHT, 0, scale(static_cast<ListBox&>(c).itemHeight(), dpiOf(c)));
}

bool mirrorListBox(Control& c, HWND h, Prop p) {
    auto& list = static_cast<ListBox&>(c);
    switch (p) {
        case Prop::Items:
            fillItems(h, list.items(), LB_RESETCONTENT, LB_ADDSTRING);
            SendMessageW(h, LB_SETCURSEL, WPARAM(list.itemIndex()), 0);
            return true;
        case Prop::ItemIndex:
            SendMessageW(h, LB_SETCURSEL, WPARAM(list.itemIndex()), 0);
            return true;
        default:
            return false;
    }
}

void commandListBox(Control& c, HWND h, UINT code) {
    if (code != LBN_SELCHANGE) return;
    auto& list = static_cast<ListBox&>(c);
    const int i = int(SendMessageW(h, LB_GETCURSEL, 0, 0));
    input::select(list, i);
    // The selection in the window has already moved, so it is corrected only when the list ended
    // up with another index.
    if (list.itemIndex() != i) mirrorWindowed(c, Prop::ItemIndex);
}

// ---------------------------------------------------------------- track bars

DWORD trackBarStyle(const Control& c) { return static_cast<const TrackBar&>(c).ticksTop() ? TBS_TOP : TBS_BOTTOM; }

void createdTrackBar(Control& c, HWND h) {
    auto& bar = static_cast<TrackBar&>(c);
    // A track bar clamps its position to its range, which is 0 to 100 by default. A position of
    // 150 therefore holds only once the maximum has been raised to at least that.
    SendMessageW(h, TBM_SETRANGEMIN, FALSE, bar.min());
    SendMessageW(h, TBM_SETRANGEMAX, FALSE, bar.max());
}

bool mirrorTrackBar(Control& c, HWND h, Prop p) {
    if (p != Prop::Position) return false;
    SendMessageW(h, TBM_SETPOS, TRUE, static_cast<TrackBar&>(c).position());
    return true;
}

void scrolledTrackBar(Control& c, HWND h) {
    auto& bar = static_cast<TrackBar&>(c);
    // The position is asked from the control because the one in a scroll message has only 16 bits,
    // and not every scroll code carries it.
    const int pos = int(SendMessageW(h, TBM_GETPOS, 0, 0));
    input::drag(bar, pos);
    if (bar.position() != pos) mirrorWindowed(c, Prop::Position);
}

// ---------------------------------------------------------------- pages

int pageIndex(const PageControl& pc, const Control* page) {
    const auto& pages = pc.pages();
    auto it = std::find(pages.begin(), pages.end(), page);
    return it == pages.end() ? -1 : int(it - pages.begin());
}

// A page's tab, added when the page has none yet.
void setTabText(Control& c) {
    auto& sheet = static_cast<TabSheet&>(c);
    // Goes through the parent's window, not the page's own, because as beforeCreate this runs
    // while the page has no window yet.
    HWND tabs = hwndOf(*sheet.parent());
    const int i = pageIndex(sheet.pageControl(), &sheet);
    if (!tabs || i < 0) return;
    std::wstring text = widen(sheet.caption());
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text.data();
    // With two tabs, page 2 gets a new tab, since 2 <= 2, while page 1 has its existing tab
    // relabelled. This makes the function fit both the creation of a page and a later change of
    // caption.
    if (int(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0)) <= i) {
        SendMessageW(tabs, TCM_INSERTITEMW, WPARAM(i), reinterpret_cast<LPARAM>(&item));
    } else {
        SendMessageW(tabs, TCM_SETITEMW, WPARAM(i), reinterpret_cast<LPARAM>(&item));
    }
    // The caption shows on the tab and not in the page's own window, so the peer's record of it is
    // updated here.
    ensurePeer(sheet).shownText = shownCaption(sheet.caption());
}

bool mirrorTabSheet(Control& c, HWND, Prop p) {
    if (p != Prop::Caption) return false;
    setTabText(c);
    return true;
}

// A page fills its page control's display area.
RECT placeTabSheet(Control& c) {
    RECT r{};
    if (HWND tabs = containerOf(c)) {
        GetClientRect(tabs, &r);
        // FALSE turns the full client rectangle into the display area left over by the tabs; TRUE
        // would convert the other way. The result depends on the tabs present, so a page's tab has
        // to be there before the page is placed.
        SendMessageW(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&r));
    }
    return r;
}

bool mirrorPageControl(Control& c, HWND h, Prop p) {
    if (p != Prop::ActivePage) return false;
    auto& pc = static_cast<PageControl&>(c);
    // TCM_SETCURSEL sends no TCN_SELCHANGE, so this does not come back as user input. An active
    // page that is not in the list gives -1, which leaves no tab selected.
    SendMessageW(h, TCM_SETCURSEL, WPARAM(pageIndex(pc, pc.activePage())), 0);
    return true;
}

// The pages' tabs are there now: select the active one and lay the pages out.
void childrenCreatedPageControl(Control& c) {
    mirrorWindowed(c, Prop::ActivePage);
    layoutChildren(c);
}

void notifyPageControl(Control& c, const NMHDR& n) {
    if (n.code != TCN_SELCHANGE) return;
    auto& pc = static_cast<PageControl&>(c);
    const int i = int(SendMessageW(n.hwndFrom, TCM_GETCURSEL, 0, 0));
    // The index is checked against the pages because it is -1 when no tab is selected.
    if (i >= 0 && i < int(pc.pages().size())) input::selectPage(pc, *pc.pages()[std::size_t(i)]);
    // Done in every case, so the tab goes back if the handler kept or chose another page.
    mirrorWindowed(c, Prop::ActivePage);
}

// ---------------------------------------------------------------- date pickers

bool mirrorDateTimePicker(Control& c, HWND h, Prop p) {
    if (p != Prop::DateTime) return false;
    SYSTEMTIME st = toSystemTime(static_cast<DateTimePicker&>(c).value());
    SendMessageW(h, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st));
    return true;
}

void notifyDateTimePicker(Control& c, const NMHDR& n) {
    if (n.code != DTN_DATETIMECHANGE) return;
    // NMHDR is the first member of NMDATETIMECHANGE, so the cast holds once the code above has
    // been checked.
    const auto& change = reinterpret_cast<const NMDATETIMECHANGE&>(n);
    if (change.dwFlags != GDT_VALID) return;
    auto& picker = static_cast<DateTimePicker&>(c);
    // The picker edits the date; the time of day stays what the value held.
    const double old = picker.value();
    // The time is kept as an unsigned fraction of a day, because in negative values it counts away
    // from zero. An old value of -1.25 gives 0.25. A new date of 10 then becomes 10.25, and a new
    // date of -3 becomes -3.25, not -2.75.
    const double time = std::fabs(old - std::trunc(old));
    SYSTEMTIME day = change.st;
    // Cleared so that the new date is a whole day and the old time is not added on top of another
    // one.
    day.wHour = day.wMinute = day.wSecond = day.wMilliseconds = 0;
    const double date = fromSystemTime(day);
    input::pick(picker, date >= 0 ? date + time : date - time);
}

// ---------------------------------------------------------------- the table

constexpr Prop kCaption[] = {Prop::Caption};
constexpr Prop kCaptionChecked[] = {Prop::Caption, Prop::Checked};
// Items alone is enough for list and combo boxes: their Items case also writes the selected index
// and, for the combo box, the text.
constexpr Prop kItems[] = {Prop::Items};
constexpr Prop kText[] = {Prop::Text};
constexpr Prop kPosition[] = {Prop::Position};
constexpr Prop kDateTime[] = {Prop::DateTime};

// The spans in the entries point at the arrays above, which must therefore stay at namespace
// scope. Designated initializers have to follow the order in which WindowKind declares its fields.
constexpr std::array<WindowKind, kindCount> kinds{{
    {.kind = Kind::Form},
    {.kind = Kind::Label, .place = placeLabel, .paint = paintLabel},
    {.kind = Kind::Button,
     .cls = L"BUTTON",
     .style = BS_OWNERDRAW | WS_TABSTOP,
     .initial = kCaption,
     .command = commandButton,
     .draw = drawButton},
    {.kind = Kind::GroupBox,
     .cls = kContainerClass,
     .style = WS_CLIPCHILDREN,
     .ex = WS_EX_CONTROLPARENT,
     .initial = kCaption,
     .paintFrame = paintGroupFrame},
    {.kind = Kind::ComboBox,
     .cls = L"COMBOBOX",
     .style = CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP,
     .initial = kItems,
     .mirror = mirrorComboBox,
     .command = commandComboBox,
     .windowColored = true,
     .dropDown = 160},
    {.kind = Kind::Edit,
     .cls = L"EDIT",
     .style = ES_AUTOHSCROLL | WS_TABSTOP,
     .ex = WS_EX_CLIENTEDGE,
     .initial = kText,
     .mirror = mirrorEdit,
     .command = commandEdit,
     .windowColored = true},
    {.kind = Kind::CheckBox,
     .cls = L"BUTTON",
     .style = BS_CHECKBOX | WS_TABSTOP,
     .initial = kCaptionChecked,
     .mirror = mirrorCheckBox,
     .captionIsWindowText = true,
     .command = commandCheckBox},
    {.kind = Kind::RadioButton,
     .cls = L"BUTTON",
     .style = BS_RADIOBUTTON | WS_TABSTOP,
     .initial = kCaptionChecked,
     .mirror = mirrorRadioButton,
     .captionIsWindowText = true,
     .command = commandRadioButton},
    {.kind = Kind::TrackBar,
     .cls = TRACKBAR_CLASSW,
     .style = TBS_HORZ | TBS_AUTOTICKS | WS_TABSTOP,
     .styleOf = trackBarStyle,
     .initial = kPosition,
     .created = createdTrackBar,
     .mirror = mirrorTrackBar,
     .scrolled = scrolledTrackBar},
    {.kind = Kind::PageControl,
     .cls = WC_TABCONTROLW,
     .style = WS_CLIPCHILDREN | WS_TABSTOP,
     .ex = WS_EX_CONTROLPARENT,
     .childrenCreated = childrenCreatedPageControl,
     .mirror = mirrorPageControl,
     .notify = notifyPageControl},
    {.kind = Kind::TabSheet,
     .cls = kContainerClass,
     .style = WS_CLIPCHILDREN,
     .ex = WS_EX_CONTROLPARENT,
     .initial = kCaption,
     .beforeCreate = setTabText,
     .mirror = mirrorTabSheet,
     .place = placeTabSheet},
    {.kind = Kind::ListBox,
     .cls = L"LISTBOX",
     .style = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP,
     .ex = WS_EX_CLIENTEDGE,
     .initial = kItems,
     .created = createdListBox,
     .mirror = mirrorListBox,
     .command = commandListBox,
     .windowColored = true},
    {.kind = Kind::DateTimePicker,
     .cls = DATETIMEPICK_CLASSW,
     .style = DTS_SHORTDATEFORMAT | WS_TABSTOP,
     .initial = kDateTime,
     .mirror = mirrorDateTimePicker,
     .notify = notifyDateTimePicker,
     .windowColored = true},
    {.kind = Kind::Image, .place = placeImage, .paint = paintImage},
}};
// Stops the build when an entry is out of place, since the lookup below uses the kind as an index
// and does not search.
static_assert(inKindOrder(kinds));

}  // namespace

// The kind must be a real enumerator, as the index is not checked. The reference stays valid for
// the whole run.
const WindowKind& windowKind(Kind k) { return kinds[std::size_t(k)]; }

}  // namespace tk::win32
