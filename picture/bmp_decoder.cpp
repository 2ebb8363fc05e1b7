#include "picture/bmp_decoder.h"

#include "picture/bmp_rows.h"
#include "picture/little_endian.h"
#include "picture/pixel_store.h"

#include <cstdlib>

namespace korvanta {

namespace {
constexpr std::uint64_t fileHeaderSize = 14;
constexpr std::uint64_t infoHeaderSize = 40;

struct BmpLayout {
    std::int64_t width = 0;
    std::int64_t height = 0;
    bool topDown = false;
    int bitsPerPixel = 0;
    std::uint64_t colourTableStart = 0;
    std::uint64_t colourCount = 0;
    std::uint64_t dataOffset = 0;
    std::uint64_t rowStride = 0;
};

bool isIndexedDepth(int bitsPerPixel) {
    return bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8;
}

Decoded<BmpLayout> readLayout(ByteBlock bytes) {
    if (bytes.size() < fileHeaderSize + infoHeaderSize) {
        return DecodeFailure::Truncated;
    }
    const std::uint8_t* info = bytes.data() + fileHeaderSize;
    const std::uint32_t declaredInfoSize = readLe32(info);
    const int bitsPerPixel = readLe16(info + 14);
    if (declaredInfoSize < infoHeaderSize) {
        return DecodeFailure::UnsupportedHeader;
    }
    if (readLe32(info + 16) != 0) {
        return DecodeFailure::Compressed;
    }
    if (!isIndexedDepth(bitsPerPixel) && bitsPerPixel != 24 && bitsPerPixel != 32) {
        return DecodeFailure::UnsupportedDepth;
    }
    BmpLayout layout;
    layout.bitsPerPixel = bitsPerPixel;
    layout.width = std::llabs(std::int64_t(readLeSigned32(info + 4)));
    const std::int64_t signedHeight = readLeSigned32(info + 8);
    layout.height = std::llabs(signedHeight);
    layout.topDown = signedHeight < 0;
    layout.colourTableStart = fileHeaderSize + declaredInfoSize;
    if (isIndexedDepth(bitsPerPixel)) {
        const std::uint32_t coloursUsed = readLe32(info + 32);
        layout.colourCount = coloursUsed != 0 ? coloursUsed : std::uint64_t(1) << bitsPerPixel;
    }
    layout.dataOffset = readLe32(bytes.data() + 10);
    if (layout.dataOffset < layout.colourTableStart + layout.colourCount * 4) {
        return DecodeFailure::DataInsideHeaders;
    }
    layout.rowStride = (std::uint64_t(layout.width) * std::uint64_t(bitsPerPixel) + 31) / 32 * 4;
    return layout;
}

// The last row need not carry its padding.
bool dataHoldsEveryRow(ByteBlock bytes, const BmpLayout& layout) {
    if (layout.dataOffset > bytes.size()) {
        return false;
    }
    const std::uint64_t available = bytes.size() - layout.dataOffset;
    const std::uint64_t rowsBeforeLast = std::uint64_t(layout.height - 1);
    if (rowsBeforeLast > available / layout.rowStride) {
        return false;
    }
    const std::uint64_t lastRowBytes =
        (std::uint64_t(layout.width) * std::uint64_t(layout.bitsPerPixel) + 7) / 8;
    return layout.rowStride * rowsBeforeLast + lastRowBytes <= available;
}

// Rows are appended top row first, each made room for just before it is written in full.
void appendRows(ByteBlock bytes, const BmpLayout& layout, const RgbTable& colours,
                Picture& picture) {
    const int width = picture.width;
    const std::size_t rowBytes = std::size_t(picture.bytesPerRow);
    const Indexed8Colours indexed8 = prepareIndexed8Colours(colours);
    for (int row = 0; row < picture.height; ++row) {
        const int storedRow = layout.topDown ? row : picture.height - 1 - row;
        const std::uint8_t* source =
            bytes.data() + layout.dataOffset + layout.rowStride * std::uint64_t(storedRow);
        picture.pixels.resize(picture.pixels.size() + rowBytes);
        std::uint8_t* target = picture.pixels.data() + picture.pixels.size() - rowBytes;
        switch (layout.bitsPerPixel) {
        case 8:
            convertIndexed8Row(source, target, width, indexed8);
            break;
        case 24:
            convertBgrRow(source, target, width);
            break;
        case 32:
            convertBgrxRow(source, target, width);
            break;
        default:
            convertPackedIndexRow(source, target, width, layout.bitsPerPixel, colours);
            break;
        }
    }
}
} // namespace

Decoded<Picture> decodeBmp(ByteBlock bytes, const DecodeLimits& limits) {
    const Decoded<BmpLayout> layout = readLayout(bytes);
    if (!layout) {
        return *layout.failure();
    }
    if (layout->width == 0 || layout->height == 0) {
        return DecodeFailure::NoPixels;
    }
    if (!dataHoldsEveryRow(bytes, *layout)) {
        return DecodeFailure::Truncated;
    }
    Picture picture;
    picture.format = PictureFormat::Bmp;
    if (const auto refused =
            reservePixels(picture, layout->width, layout->height, PixelLayout::Rgb24, limits)) {
        return *refused;
    }
    const RgbTable colours =
        readBgrxColourTable(bytes.data() + layout->colourTableStart, layout->colourCount);
    appendRows(bytes, *layout, colours, picture);
    return picture;
}

} // namespace korvanta
