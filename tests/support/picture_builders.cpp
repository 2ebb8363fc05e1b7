#include "tests/support/picture_builders.h"

#include "tests/support/builder_bytes.h"

#include <algorithm>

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
    appendLittleEndian32(out, 0);
    appendLittleEndian32(out, 0);
    appendLittleEndian32(out, offset);
    appendLittleEndian32(out, 40);
    appendLittleEndian32(out, std::uint32_t(bitmap.width));
    appendLittleEndian32(out, std::uint32_t(bitmap.height));
    appendLittleEndian16(out, 1);
    appendLittleEndian16(out, unsigned(bitmap.bitsPerPixel));
    appendLittleEndian32(out, bitmap.compression);
    appendLittleEndian32(out, 0);
    appendLittleEndian32(out, 2835);
    appendLittleEndian32(out, 2835);
    appendLittleEndian32(out, bitmap.coloursUsed);
    appendLittleEndian32(out, 0);
    for (std::uint32_t colour : bitmap.colourTable) {
        putBgrx(out, colour);
    }
    out.resize(std::max<std::size_t>(out.size(), offset), 0);
    for (int stored = 0; stored < height; ++stored) {
        const int y = bitmap.height < 0 ? stored : height - 1 - stored;
        const Bytes row = bitmapRow(bitmap.pixels, bitmap.width, y, bitmap.bitsPerPixel);
        out.insert(out.end(), row.begin(), row.end());
    }
    writeLittleEndian32At(out, 2, std::uint32_t(out.size()));
    return out;
}

} // namespace korvanta::builders
