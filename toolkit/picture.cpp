#include "toolkit/picture.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace tk {

namespace {

std::uint32_t readU32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t readU16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }

constexpr std::uint32_t biRgb = 0;
constexpr std::uint32_t biBitfields = 3;

// libjpeg reports fatal errors through a callback that must not return: jump
// back to the decoder, which then gives up on the picture.
struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

[[noreturn]] void jpegFail(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->back, 1);
}

// Counts warnings (a level below 0) without printing them; a file cut short
// is one.
void jpegWarning(j_common_ptr info, int level) {
    if (level < 0) ++info->err->num_warnings;
}

}  // namespace

Picture decodeBmp(std::span<const std::uint8_t> file) {
    constexpr std::size_t fileHeader = 14;
    const std::uint8_t* data = file.data();
    const std::size_t size = file.size();
    if (size < fileHeader + 40 || data[0] != 'B' || data[1] != 'M') return {};
    const std::uint32_t offset = readU32(data + 10);
    const std::uint8_t* info = data + fileHeader;
    const auto width = std::int32_t(readU32(info + 4));
    const auto height = std::int32_t(readU32(info + 8));
    const int bits = readU16(info + 14);
    const std::uint32_t compression = readU32(info + 16);
    if (width <= 0 || height == 0 || height == INT32_MIN || (bits != 24 && bits != 32) ||
        (compression != biRgb && compression != biBitfields)) {
        return {};
    }
    const int rows = height < 0 ? -height : height;
    const std::size_t stride = (std::size_t(width) * std::size_t(bits) / 8 + 3) & ~std::size_t(3);
    if (offset > size || (size - offset) / stride < std::size_t(rows)) return {};
    Picture p;
    p.width = width;
    p.height = rows;
    p.pixels.resize(std::size_t(width) * std::size_t(rows));
    for (int y = 0; y < rows; ++y) {
        // Rows are stored bottom-up unless the height is negative.
        const std::uint8_t* row = data + offset + stride * std::size_t(height < 0 ? y : rows - 1 - y);
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* px = row + std::size_t(x) * std::size_t(bits / 8);
            p.pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] =
                std::uint32_t(px[2]) << 16 | std::uint32_t(px[1]) << 8 | px[0];
        }
    }
    return p;
}

namespace {

// The part of the decoding that libjpeg may leave by its error jump: no object
// with a destructor lives in this frame, and after the jump only what libjpeg
// keeps in memory is read; the caller owns the picture and the row.
bool runJpegDecoder(std::span<const std::uint8_t> file, Picture& picture, std::vector<JSAMPLE>& row) {
    jpeg_decompress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegFail;
    error.manager.emit_message = jpegWarning;
    if (setjmp(error.back)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    picture.width = int(info.output_width);
    picture.height = int(info.output_height);
    picture.pixels.resize(std::size_t(picture.width) * std::size_t(picture.height));
    row.resize(std::size_t(info.output_width) * 3);
    // A file cut short ends in a warning and grey rows; refuse it.
    while (info.output_scanline < info.output_height && error.manager.num_warnings == 0) {
        JSAMPROW rows[] = {row.data()};
        const std::size_t y = info.output_scanline;
        jpeg_read_scanlines(&info, rows, 1);
        for (std::size_t x = 0; x < info.output_width; ++x) {
            picture.pixels[y * info.output_width + x] =
                std::uint32_t(row[x * 3]) << 16 | std::uint32_t(row[x * 3 + 1]) << 8 | row[x * 3 + 2];
        }
    }
    const bool whole = error.manager.num_warnings == 0;
    if (whole) jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return whole;
}

}  // namespace

Picture decodeJpeg(std::span<const std::uint8_t> file) {
    if (file.size() < 4) return {};
    Picture picture;
    std::vector<JSAMPLE> row;
    if (!runJpegDecoder(file, picture, row)) return {};
    return picture;
}

Picture decodePicture(std::span<const std::uint8_t> data) {
    if (data.size() >= 2 && data[0] == 'B' && data[1] == 'M') return decodeBmp(data);
    if (data.size() >= 2 && data[0] == 0xFF && data[1] == 0xD8) return decodeJpeg(data);
    return {};
}

}  // namespace tk
