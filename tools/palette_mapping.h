#pragma once

#include "tools/raster_images.h"

namespace korvanta::tools {

struct ColourRamp {
    std::uint32_t colour; // 0x00RRGGBB, the darkest step
    int steps;            // steps from just off white to the colour itself
};

// White first, then for each ramp its steps from light to full colour: the colours that an
// anti-aliased drawing of those colours on white needs.
std::vector<std::uint32_t> paletteFromRamps(const std::vector<ColourRamp>& ramps);

// Maps every pixel to the nearest palette colour (squared distance, weighted for the eye).
IndexedImage mapToPalette(const RgbImage& image, const std::vector<std::uint32_t>& palette);

} // namespace korvanta::tools
