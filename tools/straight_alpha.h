#pragma once

#include "tools/raster_images.h"

namespace korvanta::tools {

// Straight alpha from premultiplied: each colour c at alpha a becomes c * 255 / a rounded to
// nearest, halves up, so that premultiplying again gives back c; fully transparent pixels become
// 0, 0, 0, 0. The same arithmetic on every processor.
RgbaImage unpremultiplied(const PremultipliedRgbaImage& image);

} // namespace korvanta::tools
