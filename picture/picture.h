#pragma once

#include "picture/pixel_bytes.h"
#include "picture/pixel_layout.h"

#include <array>
#include <cstdint>

namespace korvanta {

enum class PictureFormat { Unrecognised, Bmp, Jpeg, Icon, Cursor, Gif, Pcx8, Pcx1 };

// A decoded picture: the result of decoding one complete image file.
struct Picture {
    PictureFormat format = PictureFormat::Unrecognised;
    int width = 0;
    int height = 0;
    PixelLayout layout = PixelLayout::Rgb24;
    int bytesPerRow = 0;
    PixelBytes pixels;                        // height rows of bytesPerRow bytes, top row first
    std::array<std::uint32_t, 256> palette{}; // 0x00RRGGBB, for the indexed layouts
};

} // namespace korvanta
