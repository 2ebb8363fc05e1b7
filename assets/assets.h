#pragma once

#include <cstdint>
#include <span>

namespace korvanta::assets {

// Each asset in its stored form: a 32-bit little-endian 1, a 32-bit little-endian byte count,
// then the bytes of the complete image file.

// The diagram pictures of the gallery, index 0 to 5; no bytes for any other index.
std::span<const std::uint8_t> diagramPictureStored(int index);

// The banner of the main window: a 592 x 72 Windows bitmap, 24 bits per pixel.
std::span<const std::uint8_t> bannerStored();

// The program icon: five 32-bit images of 128, 96, 64, 48 and 32 pixels square.
std::span<const std::uint8_t> programIconStored();

} // namespace korvanta::assets
