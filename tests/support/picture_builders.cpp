#include "tests/support/picture_builders.h"

#include "tests/support/builder_bytes.h"

#include <cstring>

namespace korvanta::builders {

std::uint32_t rgbAt(const Picture& picture, int x, int y) {
    const int bytesPerPixel = picture.layout == PixelLayout::Rgba32 ? 4 : 3;
    const std::uint8_t* pixel =
        picture.pixels.data() + std::size_t(y) * picture.bytesPerRow + x * bytesPerPixel;
    return std::uint32_t(pixel[0]) << 16 | pixel[1] << 8 | pixel[2];
}

std::uint32_t sampleColour(int index) {
    return std::uint32_t((index * 37 + 11) & 0xFF) << 16 | ((index * 91 + 7) & 0xFF) << 8 |
           ((255 - index * 13) & 0xFF);
}

Bytes makeBmp(const BmpLayout& bitmap) {
    const int height = bitmap.height < 0 ? -bitmap.height : bitmap.height;
    const std::uint32_t naturalOffset = 54 + std::uint32_t(bitmap.colourTable.size()) * 4;
    const std::uint32_t offset = bitmap.dataOffset.value_or(naturalOffset);
    Bytes out{'B', 'M'};
    put32(out, 0);
    put32(out, 0);
    put32(out, offset);
    put32(out, 40);
    put32(out, std::uint32_t(bitmap.width));
    put32(out, std::uint32_t(bitmap.height));
    put16(out, 1);
    put16(out, unsigned(bitmap.bitsPerPixel));
    put32(out, bitmap.compression);
    put32(out, 0);
    put32(out, 2835);
    put32(out, 2835);
    put32(out, bitmap.coloursUsed);
    put32(out, 0);
    for (std::uint32_t colour : bitmap.colourTable) {
        putBgrx(out, colour);
    }
    out.resize(std::max<std::size_t>(out.size(), offset), 0);
    for (int stored = 0; stored < height; ++stored) {
        const int y = bitmap.height < 0 ? stored : height - 1 - stored;
        const Bytes row = bitmapRow(bitmap.pixels, bitmap.width, y, bitmap.bitsPerPixel);
        out.insert(out.end(), row.begin(), row.end());
    }
    const std::size_t fileSize = out.size();
    std::memcpy(&out[2], &fileSize, 4);
    return out;
}

} // namespace korvanta::builders
