#pragma once

#include "tools/byte_output.h"
#include "tools/raster_images.h"

namespace korvanta::tools {

// Uncompressed Windows bitmaps with a 40-byte information header, rows bottom-up.

Bytes writeBmp24(const RgbImage& image, std::int32_t pixelsPerMetre);

// The palette is written with 256 entries (unused ones black); importantColours says how many
// of the first entries the picture really needs.
Bytes writeBmp8(const IndexedImage& image, std::int32_t pixelsPerMetre, unsigned importantColours);

} // namespace korvanta::tools
