#pragma once

#include "tests/support/desktop/rect.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace korvanta::desktop {

// Pixels as a person sees them, 0xRRGGBB, row by row from the top left.
struct ScreenImage {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// How the X server lays out the pixels of a ZPixmap image, as its set-up and the visual say.
struct ZPixmapLayout {
    int width = 0, height = 0;
    int bitsPerPixel = 0; // 24 or 32 for a depth of 24
    int scanlinePad = 0;  // each row is padded to a multiple of these bits
    bool mostSignificantByteFirst = false;
    std::uint32_t redMask = 0, greenMask = 0, blueMask = 0;
};

// The image of those bytes; none when there are too few of them or the layout is not one of
// whole bytes per pixel.
std::optional<ScreenImage> decodeZPixmap(std::span<const std::uint8_t> bytes,
                                         const ZPixmapLayout& layout);

// How many different colours the part of the area inside the image holds.
std::size_t distinctColours(const ScreenImage& image, Rect area);

// The colour every pixel of the part of the area inside the image has; none when they differ or
// the area lies outside the image.
std::optional<std::uint32_t> evenColour(const ScreenImage& image, Rect area);

} // namespace korvanta::desktop
