#pragma once
// Decoding the pictures the program carries: uncompressed bitmap files (1, 4
// or 8 bits a pixel with a palette, or 24 or 32 bits) and baseline JPEG
// files.

#include <cstdint>
#include <span>

#include "toolkit/types.h"

namespace tk {

// Each gives an empty picture for data it cannot decode, damaged or cut
// short included.
Picture decodeBmp(std::span<const std::uint8_t> data);
Picture decodeJpeg(std::span<const std::uint8_t> data);
// Either, by the file's signature.
Picture decodePicture(std::span<const std::uint8_t> data);

}  // namespace tk
