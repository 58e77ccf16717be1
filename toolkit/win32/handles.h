#pragma once
// Handles of the Win32 widget backend, each owned by an RAII type, and
// guards of device contexts.

#include <windows.h>

#include <memory>
#include <type_traits>

namespace tk::win32 {

// Set while the backend tears windows down: window messages then reach no
// handler, so nothing runs on half-destroyed objects.
extern int quiet;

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

struct IconCloser {
    void operator()(HICON i) const { DestroyIcon(i); }
};
using IconHandle = std::unique_ptr<std::remove_pointer_t<HICON>, IconCloser>;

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

// BeginPaint to EndPaint.
class PaintDC {
public:
    explicit PaintDC(HWND h) : h_(h), dc_(BeginPaint(h, &ps_)) {}
    PaintDC(const PaintDC&) = delete;
    ~PaintDC() { EndPaint(h_, &ps_); }
    HDC dc() const { return dc_; }
    const RECT& area() const { return ps_.rcPaint; }

private:
    HWND h_;
    PAINTSTRUCT ps_{};
    HDC dc_;
};

// GetDC to ReleaseDC; without a window, the screen's.
class ClientDC {
public:
    explicit ClientDC(HWND h = nullptr) : h_(h), dc_(GetDC(h)) {}
    ClientDC(const ClientDC&) = delete;
    ~ClientDC() {
        if (dc_) ReleaseDC(h_, dc_);
    }
    HDC dc() const { return dc_; }

private:
    HWND h_;
    HDC dc_;
};

// Selects a GDI object for the life of the scope.
class Selected {
public:
    Selected(HDC dc, HGDIOBJ obj) : dc_(dc), old_(SelectObject(dc, obj)) {}
    Selected(const Selected&) = delete;
    ~Selected() { SelectObject(dc_, old_); }

private:
    HDC dc_;
    HGDIOBJ old_;
};

// Keeps the DC's state (clip region, colours, modes) of the scope's start.
class SavedDC {
public:
    explicit SavedDC(HDC dc) : dc_(dc), id_(SaveDC(dc)) {}
    SavedDC(const SavedDC&) = delete;
    ~SavedDC() { RestoreDC(dc_, id_); }

private:
    HDC dc_;
    int id_;
};

}  // namespace tk::win32
