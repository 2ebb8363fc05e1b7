#include "tools/bmp_writer.h"

namespace korvanta::tools {

namespace {

constexpr std::uint32_t fileHeaderSize = 14;
constexpr std::uint32_t infoHeaderSize = 40;

std::uint32_t paddedRowSize(int width, int bitsPerPixel) {
    return (std::uint32_t(width) * std::uint32_t(bitsPerPixel) + 31) / 32 * 4;
}

struct BmpHeaderFields {
    int width;
    int height;
    int bitsPerPixel;
    std::int32_t pixelsPerMetre;
    std::uint32_t paletteEntries;
    std::uint32_t importantColours;
};

Bytes bmpHeaders(const BmpHeaderFields& fields) {
    const std::uint32_t imageSize =
        paddedRowSize(fields.width, fields.bitsPerPixel) * std::uint32_t(fields.height);
    const std::uint32_t pixelOffset = fileHeaderSize + infoHeaderSize + 4 * fields.paletteEntries;
    Bytes out{'B', 'M'};
    appendLittleEndian32(out, pixelOffset + imageSize);
    appendLittleEndian32(out, 0);
    appendLittleEndian32(out, pixelOffset);
    appendLittleEndian32(out, infoHeaderSize);
    appendLittleEndian32(out, std::uint32_t(fields.width));
    appendLittleEndian32(out, std::uint32_t(fields.height));
    appendLittleEndian16(out, 1);
    appendLittleEndian16(out, unsigned(fields.bitsPerPixel));
    appendLittleEndian32(out, 0); // uncompressed
    appendLittleEndian32(out, imageSize);
    appendLittleEndian32(out, std::uint32_t(fields.pixelsPerMetre));
    appendLittleEndian32(out, std::uint32_t(fields.pixelsPerMetre));
    appendLittleEndian32(out, fields.paletteEntries);
    appendLittleEndian32(out, fields.importantColours);
    return out;
}

} // namespace

Bytes writeBmp24(const RgbImage& image, std::int32_t pixelsPerMetre) {
    Bytes out = bmpHeaders({image.width, image.height, 24, pixelsPerMetre, 0, 0});
    const std::uint32_t rowSize = paddedRowSize(image.width, 24);
    for (int y = image.height - 1; y >= 0; --y) {
        const std::uint8_t* pixel =
            image.rgb.data() + std::size_t(y) * std::size_t(image.width) * 3;
        for (int x = 0; x < image.width; ++x, pixel += 3) {
            out.push_back(pixel[2]);
            out.push_back(pixel[1]);
            out.push_back(pixel[0]);
        }
        out.resize(out.size() + rowSize - std::uint32_t(image.width) * 3, 0);
    }
    return out;
}

Bytes writeBmp8(const IndexedImage& image, std::int32_t pixelsPerMetre, unsigned importantColours) {
    Bytes out = bmpHeaders({image.width, image.height, 8, pixelsPerMetre, 256, importantColours});
    for (std::size_t entry = 0; entry < 256; ++entry) {
        const std::uint32_t colour = entry < image.palette.size() ? image.palette[entry] : 0;
        out.push_back(std::uint8_t(colour));
        out.push_back(std::uint8_t(colour >> 8));
        out.push_back(std::uint8_t(colour >> 16));
        out.push_back(0);
    }
    const std::uint32_t rowSize = paddedRowSize(image.width, 8);
    for (int y = image.height - 1; y >= 0; --y) {
        const auto row = image.indices.begin() + std::ptrdiff_t(y) * image.width;
        out.insert(out.end(), row, row + image.width);
        out.resize(out.size() + rowSize - std::uint32_t(image.width), 0);
    }
    return out;
}

} // namespace korvanta::tools
