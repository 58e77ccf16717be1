/*
 * Destroys windows with the quiet count raised, and gives memory DCs a bitmap that is swapped out
 * again before the DC goes.
 */
#include "toolkit/win32/handles.h"

namespace tk::win32 {

int quiet = 0;

void WindowCloser::operator()(HWND h) const {
    if (!IsWindow(h)) return;
    ++quiet;
    DestroyWindow(h);
    --quiet;
}

MemoryDC::MemoryDC(HDC like, int width, int height)
    : dc_(CreateCompatibleDC(like)), bitmap_(CreateCompatibleBitmap(like, width, height)) {
    oldBitmap_ = SelectObject(dc_, bitmap_.get());
}

MemoryDC::MemoryDC(HDC like) : dc_(CreateCompatibleDC(like)) {}

void MemoryDC::select(HBITMAP b) {
    HGDIOBJ old = SelectObject(dc_, b);
    // Later selects must not replace the bitmap the DC began with.
    if (!oldBitmap_) oldBitmap_ = old;
}

MemoryDC::~MemoryDC() {
    if (oldBitmap_) SelectObject(dc_, oldBitmap_);
    DeleteDC(dc_);
}

}  // namespace tk::win32
