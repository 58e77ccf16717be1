#pragma once
// Inner parts of the Win32 widget backend, shared by its source files and by
// the Win32 test driver.

#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/win32/text.h"
#include "toolkit/application.h"

namespace tk::win32 {

using platform::win32::narrow;
using platform::win32::widen;

// ---------------------------------------------------------------- handles

struct WindowCloser {
    void operator()(HWND h) const;
};
using WindowHandle = std::unique_ptr<std::remove_pointer_t<HWND>, WindowCloser>;

struct GdiCloser {
    void operator()(void* h) const { DeleteObject(static_cast<HGDIOBJ>(h)); }
};
using BitmapHandle = std::unique_ptr<std::remove_pointer_t<HBITMAP>, GdiCloser>;
using FontHandle = std::unique_ptr<std::remove_pointer_t<HFONT>, GdiCloser>;
using BrushHandle = std::unique_ptr<std::remove_pointer_t<HBRUSH>, GdiCloser>;

struct MenuCloser {
    void operator()(HMENU m) const { DestroyMenu(m); }
};
using MenuHandle = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuCloser>;

// A memory DC with a bitmap selected; restores and frees both.
class MemoryDC {
public:
    MemoryDC(HDC like, int width, int height);
    explicit MemoryDC(HDC like);  // without a bitmap of its own
    MemoryDC(const MemoryDC&) = delete;
    ~MemoryDC();
    HDC dc() const { return dc_; }
    void select(HBITMAP b);

private:
    HDC dc_;
    BitmapHandle bitmap_;
    HGDIOBJ oldBitmap_ = nullptr;
};

// ---------------------------------------------------------------- peers

// What the backend keeps for one control.
struct ControlPeer : Peer {
    WindowHandle window;      // windowed controls only
    std::string shownText;    // the text last painted or set, after prefix processing
    std::string shownHint;    // the tooltip text, as the tooltip shows it ("" when none)
    RECT paintedRect{};       // graphic controls: last place painted, in parent pixels
    SIZE textSize{};          // auto-sized labels: measured at the form's dpi
    bool measured = false;
    BitmapHandle bitmap;      // picture or glyph as a DIB section
    bool tool = false;        // a tooltip tool is registered
    int mirroring = 0;        // >0 while the backend writes into the control
    Control* pressed = nullptr;  // containers: graphic control under the left button
};

struct FormPeer : ControlPeer {
    UINT dpi = 96;
    WindowHandle tooltip;
    HWND lastFocus = nullptr;
};

struct MenuPeer : Peer {
    MenuHandle menu;
    std::vector<BitmapHandle> pictures;
};

struct TimerPeer : Peer {
    bool running = false;
};

ControlPeer* peerOf(const Control& c);
ControlPeer& ensurePeer(Control& c);
FormPeer& formPeer(Form& f);
HWND hwndOf(const Control& c);
Control* controlOf(HWND h);
Form* formOf(HWND h);  // one of our forms' windows, or null

// ---------------------------------------------------------------- state

// Set while the backend tears windows down: window messages then reach no
// handler, so nothing runs on half-destroyed objects.
extern int quiet;

HINSTANCE instance();
HWND appWindow();
HWND timerWindow();
void ensureCommonControls();

// ---------------------------------------------------------------- metrics

UINT systemDpi();
UINT windowDpi(HWND h);
// 96-dpi layout pixels to device pixels: the one place layouts are scaled.
int scale(int v, UINT dpi);
UINT dpiOf(Control& c);

COLORREF resolve(Color c);
// The colour a control paints its background with (clParent follows parents).
COLORREF backgroundOf(const Control& c);
HBRUSH brush(COLORREF c);
HFONT fontOf(Control& c);

// Device rectangle of a control in its parent's client area.
RECT placeOf(Control& c);
// The window that paints a graphic control (its parent's window).
HWND containerOf(const Control& c);

// ---------------------------------------------------------------- windows

void createFormWindow(Form& f);
void createChildWindow(Control& c);
void mirror(Control& c, Prop p);
void layoutChildren(Control& parent);
void syncTool(Control& c);
void dropTool(Control& c);
void dispatch(MSG& msg);

// Window messages of our containers (forms, group boxes, tab sheets) that
// they share; returns true when handled.
bool containerMessage(Control& c, HWND h, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);

// ---------------------------------------------------------------- painting

void paintContainer(Control& c, HDC dc, const RECT& client);
void drawButton(Control& button, const DRAWITEMSTRUCT& item);
SIZE measureLabel(Control& label);
HBITMAP pictureBitmap(const Picture& p, BitmapHandle& cache);
HBITMAP menuBitmap(const Picture& p);  // 32-bit with alpha; the key colour left out
COLORREF keyColor(const Picture& p);

// ---------------------------------------------------------------- values

// Date-time values are days since 1899-12-30; the fraction is the time of day.
SYSTEMTIME toSystemTime(double value);
double fromSystemTime(const SYSTEMTIME& st);

// A whole .bmp file image (24 or 32 bits, uncompressed) as a picture; empty
// when the data is not one.

// "label|pattern|..." as the double-NUL list of the open-file dialog.
std::wstring dialogFilter(const std::string& filter);
// "*.mp3" -> "mp3"
std::wstring dialogDefaultExt(const std::string& ext);

}  // namespace tk::win32
