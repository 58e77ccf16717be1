#pragma once
// The pixels of an icon as the system loaded it: its colours and its mask,
// read back at 32 bits a pixel.
#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace iconpixels {

struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> colour, mask;  // top-down rows; the mask's 0xFFFFFF is transparent
    bool operator==(const Pixels&) const = default;
};

inline std::vector<std::uint32_t> bitmapPixels(HBITMAP b, int width, int height) {
    std::vector<std::uint32_t> out(std::size_t(width) * std::size_t(height));
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = width;
    bi.bmiHeader.biHeight = -height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, b, 0, UINT(height), out.data(), &bi, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    return out;
}

// Empty for no icon, or one already destroyed.
inline Pixels pixelsOf(HICON icon) {
    Pixels p;
    ICONINFO info{};
    if (!icon || !GetIconInfo(icon, &info)) return p;
    BITMAP bm{};
    GetObjectW(info.hbmColor, sizeof bm, &bm);
    p.width = bm.bmWidth;
    p.height = bm.bmHeight;
    p.colour = bitmapPixels(info.hbmColor, p.width, p.height);
    p.mask = bitmapPixels(info.hbmMask, p.width, p.height);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return p;
}

// An icon resource of this program at a size.
inline Pixels resourceIcon(std::string_view name, int size) {
    const std::wstring wide(name.begin(), name.end());
    HICON icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), wide.c_str(), IMAGE_ICON, size, size, 0));
    Pixels p = pixelsOf(icon);
    DestroyIcon(icon);
    return p;
}

}  // namespace iconpixels
