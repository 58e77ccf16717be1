#pragma once
// What the Win32 backend does for each kind of control: the window it makes,
// what it mirrors into it and what it takes from its notifications. One
// entry per kind, at the index of the kind (tk::kindTraits holds what every
// backend shares). A hook left null is the common behaviour.

#include <windows.h>

#include <commctrl.h>

#include <array>
#include <span>

#include "toolkit/win32/peers.h"

namespace tk::win32 {

// Our containers' class: group boxes and tab sheets paint their own
// children, as forms do.
inline constexpr wchar_t kContainerClass[] = L"MorvaneContainer";

struct WindowKind {
    Kind kind;
    // The child window; null for graphic controls and forms, which are made
    // apart. The style is added to WS_CHILD, WS_CLIPSIBLINGS, the visibility
    // and the enabling.
    const wchar_t* cls = nullptr;
    DWORD style = 0;
    DWORD ex = 0;
    DWORD (*styleOf)(const Control&) = nullptr;  // style bits taken from the object's state
    std::span<const Prop> initial;               // mirrored right after creation, in this order
    // Created windows: before the window (a page's tab, which decides where
    // the page lies), right after it (while mirroring, after the font) and
    // after its children.
    void (*beforeCreate)(Control&) = nullptr;
    void (*created)(Control&, HWND) = nullptr;
    void (*childrenCreated)(Control&) = nullptr;
    // The kind's own changes of state; true when it mirrored this one.
    bool (*mirror)(Control&, HWND, Prop) = nullptr;
    // The system draws the caption from the window text: that is what shows.
    bool captionIsWindowText = false;
    // The kind's WM_COMMAND, WM_NOTIFY and WM_HSCROLL/WM_VSCROLL, reflected
    // from its parent; never while the backend itself writes into it.
    void (*command)(Control&, HWND, UINT code) = nullptr;
    void (*notify)(Control&, const NMHDR&) = nullptr;
    void (*scrolled)(Control&, HWND) = nullptr;
    // A background of clParent is the window colour, as for a text field.
    bool windowColored = false;
    // Owner drawn (WM_DRAWITEM); Enter clicks it, as it would a push button.
    void (*draw)(Control&, const DRAWITEMSTRUCT&) = nullptr;
    // Where it lies when that is not its bounds.
    RECT (*place)(Control&) = nullptr;
    int dropDown = 0;  // the window holds this much list under the box, 96-dpi pixels
    // Graphic controls, painted by their parent; containers' own drawing
    // under their children.
    void (*paint)(Control&, HDC) = nullptr;
    void (*paintFrame)(Control&, HDC, const RECT& client) = nullptr;
};

const WindowKind& windowKind(Kind k);

}  // namespace tk::win32
