#pragma once

#include <cstdint>
#include <vector>

namespace korvanta::tools {

// Pictures as the file writers take them: rows top first, no padding.

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb; // red, green, blue per pixel
};

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // red, green, blue, alpha (not premultiplied) per pixel
};

struct PremultipliedRgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // red, green, blue scaled by alpha, then alpha, per pixel
};

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> indices;  // one palette index per pixel
    std::vector<std::uint32_t> palette; // 0x00RRGGBB, at most 256 entries
};

} // namespace korvanta::tools
