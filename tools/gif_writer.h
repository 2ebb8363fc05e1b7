#pragma once

#include "tools/byte_output.h"
#include "tools/raster_images.h"

namespace korvanta::tools {

// GIF LZW code stream for 8-bit indices (minimum code size 8), packed least significant bit
// first. The dictionary is cleared whenever it reaches dictionaryLimit codes (259 to 4096); a
// lower limit gives a longer, still valid, stream.
Bytes compressLzw(const std::vector<std::uint8_t>& indices, unsigned dictionaryLimit);

// A single-image GIF89a: logical screen of the image's size, global colour table of 256
// entries (colour resolution 8 bits, unsorted), background 0, no aspect ratio; one Graphic
// Control Extension (no transparency, delay 0, no disposal); the image at (0, 0), not
// interlaced, no local table; the trailer. The code stream is cut into subBlockCount data
// sub-blocks of near-equal length (each 1 to 255 bytes).
Bytes writeGif(const IndexedImage& image, const Bytes& codeStream, std::size_t subBlockCount);

// Length of the file writeGif makes, apart from the code stream and its sub-block length bytes.
constexpr std::size_t gifFixedBytes = 6 + 7 + 768 + 8 + 10 + 1 + 1 + 1;

} // namespace korvanta::tools
