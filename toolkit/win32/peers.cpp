/*
 * Links objects and windows in both directions: the peer holds the window, and a window property
 * holds the object's address. Peers are made on first need. bind sets up both directions, while
 * unbind removes just the way from window to object.
 */
#include "toolkit/win32/peers.h"

namespace tk::win32 {

namespace {

constexpr wchar_t kControlProp[] = L"MorvaneControl";

}  // namespace

ControlPeer* peerOf(const Control& c) { return static_cast<ControlPeer*>(c.peer()); }

ControlPeer& ensurePeer(Control& c) {
    if (!c.peer()) {
        // formPeer casts without a test, so a form must get the larger peer from the start.
        if (traitsOf(c.kind()).form) {
            c.setPeer(std::make_unique<FormPeer>());
        } else {
            c.setPeer(std::make_unique<ControlPeer>());
        }
    }
    return *peerOf(c);
}

FormPeer& formPeer(Form& f) { return static_cast<FormPeer&>(ensurePeer(f)); }

HWND hwndOf(const Control& c) {
    const ControlPeer* p = peerOf(c);
    return p ? p->window.get() : nullptr;
}

HWND containerOf(const Control& c) { return c.parent() ? hwndOf(*c.parent()) : nullptr; }

Control* controlOf(HWND h) { return h ? static_cast<Control*>(GetPropW(h, kControlProp)) : nullptr; }

Form* formOf(HWND h) {
    Control* c = controlOf(h);
    return c && traitsOf(c->kind()).form ? static_cast<Form*>(c) : nullptr;
}

void bind(HWND h, Control& c) {
    SetPropW(h, kControlProp, &c);
    ensurePeer(c).window.reset(h);
}

void unbind(HWND h) {
    SetWindowLongPtrW(h, GWLP_USERDATA, 0);
    RemovePropW(h, kControlProp);
}

}  // namespace tk::win32
