#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace korvanta::test {

// Colours are 0x00RRGGBB.
using PixelColour = std::function<std::uint32_t(int x, int y)>;

// An uncompressed 24-bit bottom-up Windows bitmap file.
std::vector<std::uint8_t> bmpFile(int width, int height, const PixelColour& colourAt);
std::vector<std::uint8_t> solidBmpFile(int width, int height, std::uint32_t colour);

struct GifFrame {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> indexes; // width x height, rows top first, values 0 to 3
    int delayCentiseconds = 0;
    int disposal = 0;
    int transparentIndex = -1; // none when negative
};

// A GIF89a file with a four-colour global colour table and the given images.
std::vector<std::uint8_t> gifFile(int screenWidth, int screenHeight,
                                  const std::uint32_t (&colours)[4],
                                  const std::vector<GifFrame>& frames);
GifFrame solidGifFrame(int width, int height, std::uint8_t index, int delayCentiseconds);

// The first bytes of a PNG file: a format the box does not recognise.
std::vector<std::uint8_t> pngFileStart();

} // namespace korvanta::test
