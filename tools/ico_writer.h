#pragma once

#include "tools/byte_output.h"
#include "tools/raster_images.h"

namespace korvanta::tools {

// An icon file holding each image as a 32-bit bitmap (colour rows bottom-up, then a 1-bit AND
// mask that marks the fully transparent pixels), in the given order.
Bytes writeIco(const std::vector<RgbaImage>& images);

} // namespace korvanta::tools
