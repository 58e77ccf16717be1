// Bitmap files as the generators write them, decoded by the program: each
// depth the colours choose, and files whose palette does not hold.
#include <gtest/gtest.h>

#include <cstring>

#include "resources/generator/bmp_file.h"
#include "toolkit/picture.h"

namespace {

// A picture of the given size and number of colours, every colour used:
// pixel i has colour i mod colours.
std::vector<std::uint32_t> pixelsOf(int width, int height, std::uint32_t colours) {
    std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height));
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0x102030u + std::uint32_t(i % colours) * 0x0101u;
    return pixels;
}

std::vector<std::uint8_t> fileOf(int width, int height, const std::vector<std::uint32_t>& pixels) {
    return generator::bmpFile(width, height, [&](int x, int y) { return pixels[std::size_t(y * width + x)]; });
}

std::uint32_t u32At(const std::vector<std::uint8_t>& f, std::size_t at) {
    std::uint32_t v;
    std::memcpy(&v, &f[at], 4);
    return v;
}

void put32(std::vector<std::uint8_t>& f, std::size_t at, std::uint32_t v) { std::memcpy(&f[at], &v, 4); }

TEST(BitmapFiles, EachDepthDecodesToThePixelsWritten) {
    // Widths that leave part of a byte and part of a row's four bytes.
    const struct {
        int width, height;
        std::uint32_t colours;
        unsigned bits;
    } cases[] = {{13, 3, 1, 1}, {13, 3, 2, 1}, {5, 4, 3, 4}, {7, 2, 16, 4}, {9, 3, 17, 8}, {17, 16, 256, 8},
                 {17, 16, 257, 24}, {1, 1, 1, 1}};
    for (auto c : cases) {
        const auto pixels = pixelsOf(c.width, c.height, c.colours);
        const auto file = fileOf(c.width, c.height, pixels);
        EXPECT_EQ(file[28], c.bits) << c.colours;
        const tk::Picture p = tk::decodeBmp(file);
        EXPECT_EQ(p.width, c.width) << c.colours;
        EXPECT_EQ(p.height, c.height) << c.colours;
        EXPECT_EQ(p.pixels, pixels) << c.colours;
        EXPECT_TRUE(tk::decodeBmp(std::span(file).first(file.size() - 1)).empty()) << c.colours;  // cut short
    }
}

TEST(BitmapFiles, APaletteThatDoesNotHoldIsRefused) {
    const auto pixels = pixelsOf(5, 4, 3);  // 4 bits, 3 colours
    const auto file = fileOf(5, 4, pixels);
    ASSERT_EQ(u32At(file, 46), 3u);
    ASSERT_FALSE(tk::decodeBmp(file).empty());

    auto fewer = file;  // the third colour's index now points past the palette
    put32(fewer, 46, 2);
    EXPECT_TRUE(tk::decodeBmp(fewer).empty());

    auto every = file;  // 0 colours used means all sixteen, which the file does not hold
    put32(every, 46, 0);
    EXPECT_TRUE(tk::decodeBmp(every).empty());
    const auto sixteen = pixelsOf(7, 2, 16);
    auto allSixteen = fileOf(7, 2, sixteen);
    put32(allSixteen, 46, 0);
    EXPECT_EQ(tk::decodeBmp(allSixteen).pixels, sixteen);

    auto hugeHeader = file;
    put32(hugeHeader, 14, 0xFFFFFFF0u);
    EXPECT_TRUE(tk::decodeBmp(hugeHeader).empty());
    auto shortHeader = file;
    put32(shortHeader, 14, 12);
    EXPECT_TRUE(tk::decodeBmp(shortHeader).empty());

    auto compressed = file;  // run-length coding is not read
    put32(compressed, 30, 2);
    EXPECT_TRUE(tk::decodeBmp(compressed).empty());
}

}  // namespace
