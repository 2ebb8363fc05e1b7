/*
 * Turns premultiplied pixels into straight alpha using integers only, into a zeroed buffer of
 * equal size, so pixels with alpha 0 can simply be skipped.
 */
#include "tools/straight_alpha.h"

#include <algorithm>

namespace korvanta::tools {

namespace {

// Alpha must not be 0, as it divides. Colour 1 at alpha 2 gives (510 + 2) / 4 = 128.
std::uint8_t straightColour(unsigned colour, unsigned alpha) {
    // A colour above its alpha is no premultiplied colour; it reads as full.
    colour = std::min(colour, alpha);
    return std::uint8_t((2 * colour * 255 + alpha) / (2 * alpha));
}

} // namespace

RgbaImage unpremultiplied(const PremultipliedRgbaImage& image) {
    RgbaImage out{image.width, image.height, std::vector<std::uint8_t>(image.rgba.size(), 0)};
    for (std::size_t at = 0; at + 3 < image.rgba.size(); at += 4) {
        const unsigned alpha = image.rgba[at + 3];
        if (alpha == 0) {
            continue;
        }
        for (std::size_t channel = 0; channel < 3; ++channel) {
            out.rgba[at + channel] = straightColour(image.rgba[at + channel], alpha);
        }
        out.rgba[at + 3] = std::uint8_t(alpha);
    }
    return out;
}

} // namespace korvanta::tools
