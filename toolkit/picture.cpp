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

void jpegReset(j_common_ptr info) {
    info->err->num_warnings = 0;
    info->err->msg_code = 0;
}

void jpegOutputNothing(j_common_ptr) {}

void jpegFormatNothing(j_common_ptr, char* buffer) { buffer[0] = '\0'; }

// Every entry of the error manager is the program's own: libjpeg's standard
// one would bring its table of message texts, which the program never shows,
// and the code that prints them (about 6 KB of the program).
void setUpErrors(JpegError& error) {
    error.manager.error_exit = jpegFail;
    error.manager.emit_message = jpegWarning;
    error.manager.output_message = jpegOutputNothing;
    error.manager.format_message = jpegFormatNothing;
    error.manager.reset_error_mgr = jpegReset;
}

}  // namespace

Picture decodeBmp(std::span<const std::uint8_t> file) {
    constexpr std::size_t fileHeader = 14;
    const std::uint8_t* data = file.data();
    const std::size_t size = file.size();
    if (size < fileHeader + 40 || data[0] != 'B' || data[1] != 'M') return {};
    const std::uint32_t offset = readU32(data + 10);
    const std::uint8_t* info = data + fileHeader;
    const std::uint32_t infoSize = readU32(info);
    const auto width = std::int32_t(readU32(info + 4));
    const auto height = std::int32_t(readU32(info + 8));
    const unsigned bits = readU16(info + 14);
    const std::uint32_t compression = readU32(info + 16);
    const bool indexed = bits == 1 || bits == 4 || bits == 8;
    if (infoSize < 40 || width <= 0 || height == 0 || height == INT32_MIN ||
        !(indexed ? compression == biRgb
                  : (bits == 24 || bits == 32) && (compression == biRgb || compression == biBitfields))) {
        return {};
    }
    // The palette (blue, green, red, 0) follows the information header; 0
    // colours used means as many as the bits can tell.
    std::uint32_t colours = 0;
    const std::uint8_t* palette = nullptr;
    if (indexed) {
        colours = readU32(info + 32);
        if (colours == 0) colours = 1u << bits;
        if (infoSize > size - fileHeader || (size - fileHeader - infoSize) / 4 < colours) return {};
        palette = info + infoSize;
    }
    const int rows = height < 0 ? -height : height;
    const std::size_t stride = (std::size_t(width) * bits + 31) / 32 * 4;
    if (offset > size || (size - offset) / stride < std::size_t(rows)) return {};
    Picture p;
    p.width = width;
    p.height = rows;
    p.pixels.resize(std::size_t(width) * std::size_t(rows));
    for (int y = 0; y < rows; ++y) {
        // Rows are stored bottom-up unless the height is negative.
        const std::uint8_t* row = data + offset + stride * std::size_t(height < 0 ? y : rows - 1 - y);
        for (std::size_t x = 0; x < std::size_t(width); ++x) {
            const std::uint8_t* px = row + x * (bits / 8);
            if (indexed) {
                // The first pixel of a byte is in its high bits.
                const std::size_t bit = x * bits;
                const unsigned index = unsigned(row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                if (index >= colours) return {};
                px = palette + 4 * index;
            }
            p.pixels[std::size_t(y) * std::size_t(width) + x] =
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
    setUpErrors(error);
    info.err = &error.manager;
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
