#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace korvanta {

enum class PictureFormat { Unrecognised, Bmp, Jpeg, Icon, Cursor, Gif, Pcx8, Pcx1 };

// How the pixels of a decoded picture are laid out in memory.
enum class PixelLayout {
    Rgb24,    // red, green, blue per pixel (JPEG, BMP)
    Indexed8, // one palette index per pixel (GIF, 8-bit PCX)
    Mono1,    // one bit per pixel, most significant bit leftmost; palette[0], palette[1]
    Rgba32,   // red, green, blue, alpha per pixel, not premultiplied (icons, cursors)
};

// A decoded picture: the result of decoding one complete image file.
struct Picture {
    PictureFormat format = PictureFormat::Unrecognised;
    int width = 0;
    int height = 0;
    PixelLayout layout = PixelLayout::Rgb24;
    int bytesPerRow = 0;
    std::vector<std::uint8_t> pixels;         // height rows of bytesPerRow bytes, top row first
    std::array<std::uint32_t, 256> palette{}; // 0x00RRGGBB, for the indexed layouts
};

} // namespace korvanta
