#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace korvanta {

// How the pixels of a decoded picture are laid out in memory; each layout has its row in
// rowFormats below, in this order.
enum class PixelLayout {
    Rgb24,    // red, green, blue per pixel (JPEG, BMP)
    Indexed8, // one palette index per pixel (GIF, 8-bit PCX)
    Mono1,    // one bit per pixel, most significant bit leftmost; palette[0], palette[1]
    Rgba32,   // red, green, blue, alpha per pixel, not premultiplied (icons, cursors)
};

// What a row of a layout holds. Pixels of fewer than 8 bits fill each byte from its most
// significant bit; pixels that hold their colour give red, green and blue in that order.
struct RowFormat {
    PixelLayout layout;
    int bitsPerPixel;
    int paletteColours; // how many palette entries a pixel's index picks from; 0 without one
    bool alpha;         // a fourth byte, of transparency, after red, green and blue
    int rowAlignment;   // the decoders pad each row to a multiple of this many bytes
};

inline constexpr RowFormat rowFormats[] = {
    {PixelLayout::Rgb24, 24, 0, false, 1},
    {PixelLayout::Indexed8, 8, 256, false, 4},
    {PixelLayout::Mono1, 1, 2, false, 4},
    {PixelLayout::Rgba32, 32, 0, true, 1},
};

constexpr bool rowFormatsFollowTheLayouts() {
    for (std::size_t index = 0; index < std::size(rowFormats); ++index) {
        if (rowFormats[index].layout != PixelLayout(index)) {
            return false;
        }
    }
    return true;
}
static_assert(rowFormatsFollowTheLayouts(), "rowFormats is looked up by layout");

constexpr const RowFormat& rowFormatOf(PixelLayout layout) {
    return rowFormats[std::size_t(layout)];
}

// The bytes the pixels of a row take, without padding.
constexpr std::int64_t packedRowBytes(PixelLayout layout, std::int64_t width) {
    return (width * rowFormatOf(layout).bitsPerPixel + 7) / 8;
}

// The bytes of a row as the decoders store it: packed, then padded to the layout's alignment.
constexpr std::int64_t rowBytesFor(PixelLayout layout, std::int64_t width) {
    const std::int64_t alignment = rowFormatOf(layout).rowAlignment;
    return (packedRowBytes(layout, width) + alignment - 1) / alignment * alignment;
}

} // namespace korvanta
