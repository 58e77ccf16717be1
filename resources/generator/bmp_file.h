// The BMP files of the program's small pictures, as both generators write
// them: uncompressed, rows bottom-up and padded to four bytes, with a palette
// of the colours the picture has, at the fewest bits a pixel that hold them
// (1, 4 or 8). A 16x16 picture of a few colours takes about 200 bytes where 24
// bits a pixel took 822, and every picture is embedded in the program. One of
// more than 256 colours is written with 24 bits a pixel and no palette.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace generator {

// pixel(x, y): the colour at column x of row y (0 at the top), as 0xRRGGBB.
// The palette lists the colours as the rows are written, bottom-up, so the
// same picture always makes the same bytes.
template <class Pixel>
std::vector<std::uint8_t> bmpFile(int width, int height, Pixel pixel) {
    std::vector<std::uint32_t> palette;
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t c = pixel(x, y);
            if (std::find(palette.begin(), palette.end(), c) == palette.end()) palette.push_back(c);
        }
    }
    const unsigned bits = palette.size() <= 2 ? 1 : palette.size() <= 16 ? 4 : palette.size() <= 256 ? 8 : 24;
    if (bits == 24) palette.clear();
    const std::uint32_t stride = (std::uint32_t(width) * bits + 31) / 32 * 4;
    const std::uint32_t imageSize = stride * std::uint32_t(height);
    const auto paletteBytes = std::uint32_t(palette.size() * 4);

    std::vector<std::uint8_t> out;
    auto u16 = [&](std::uint32_t v) {
        out.push_back(std::uint8_t(v));
        out.push_back(std::uint8_t(v >> 8));
    };
    auto u32 = [&](std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    out.push_back('B');
    out.push_back('M');
    u32(14 + 40 + paletteBytes + imageSize);
    u32(0);
    u32(14 + 40 + paletteBytes);  // where the pixels begin
    u32(40);
    u32(std::uint32_t(width));
    u32(std::uint32_t(height));  // positive: bottom-up rows
    u16(1);
    u16(bits);
    u32(0);  // BI_RGB
    u32(imageSize);
    u32(3780);  // 96 dpi in pixels per metre
    u32(3780);
    u32(std::uint32_t(palette.size()));  // colours used
    u32(0);
    for (std::uint32_t c : palette) u32(c);  // blue, green, red, 0

    for (int y = height - 1; y >= 0; --y) {
        const std::size_t row = out.size();
        out.resize(row + stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t c = pixel(x, y);
            if (bits == 24) {
                for (unsigned i = 0; i < 3; ++i) out[row + std::size_t(x) * 3 + i] = std::uint8_t(c >> (8 * i));
                continue;
            }
            const auto index = std::uint32_t(std::find(palette.begin(), palette.end(), c) - palette.begin());
            const std::size_t bit = std::size_t(x) * bits;  // the first pixel in a byte takes its high bits
            out[row + bit / 8] |= std::uint8_t(index << (8 - bits - bit % 8));
        }
    }
    return out;
}

}  // namespace generator
