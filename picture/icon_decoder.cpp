/*
 * Decodes one image of an icon or cursor directory into top-down RGBA. An entry is chosen, the
 * bitmap at its offset is described by an IconBitmap that points into the caller's bytes, and the
 * pixels are converted from there. readBitmap does the bounds checking for the rows, and the
 * conversion relies on it. Transparency comes from the pixels' own alpha when they have any,
 * otherwise from the one-bit mask stored after the colour rows.
 */
#include "picture/icon_decoder.h"

#include "picture/little_endian.h"
#include "picture/pixel_store.h"

#include <array>
#include <cstring>

namespace korvanta {

namespace {
constexpr std::size_t directoryHeaderSize = 6;
constexpr std::size_t directoryEntrySize = 16;
constexpr std::uint32_t bitmapHeaderSize = 40;
constexpr std::uint8_t pngSignature[4] = {0x89, 'P', 'N', 'G'};

// The first entry 32 pixels wide with at least 16 colours (0 meaning 256 or more), else the
// last entry. Gives the offset of its image, or nothing when the directory does not fit.
std::optional<std::uint64_t> chosenImageOffset(ByteBlock bytes) {
    // The caller has made sure that the six header bytes exist and that the count is not zero;
    // with a count of zero, `count - 1` below would wrap.
    const std::size_t count = readLe16(&bytes[4]);
    if (bytes.size() < directoryHeaderSize + count * directoryEntrySize) {
        return std::nullopt;
    }
    std::size_t chosen = count - 1;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* entry = &bytes[directoryHeaderSize + i * directoryEntrySize];
        const int colours = entry[2];
        if (entry[0] == 32 && (colours == 0 || colours >= 16)) {
            chosen = i;
            break;
        }
    }
    return readLe32(&bytes[directoryHeaderSize + chosen * directoryEntrySize + 12]);
}

// The row pointers lead into the file's bytes and are valid only as long as those are. Both sets
// of rows are stored bottom row first.
struct IconBitmap {
    std::int64_t width = 0;
    std::int64_t height = 0;
    int bitsPerPixel = 0;
    std::array<std::uint32_t, 256> colours{}; // blue, green, red, reserved in memory order
    const std::uint8_t* colourRows = nullptr;
    std::uint64_t colourStride = 0;
    const std::uint8_t* maskRows = nullptr; // absent when the file stops before the mask
    std::uint64_t maskStride = 0;
};

// Depths of 1, 4 and 8 are palette indexes that divide a byte evenly, which storedPixel depends
// on; 24 and 32 hold the colour itself.
bool isSupportedDepth(int bitsPerPixel) {
    return bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8 || bitsPerPixel == 24 ||
           bitsPerPixel == 32;
}

Decoded<IconBitmap> readBitmap(ByteBlock bytes, std::uint64_t offset) {
    // Comparing the offset first keeps the subtraction from wrapping, and the size test makes the
    // fixed header fields below readable.
    if (offset > bytes.size() || bytes.size() - offset < bitmapHeaderSize) {
        return DecodeFailure::Truncated;
    }
    // An icon entry may hold a whole PNG file instead of a bitmap, which this decoder reports
    // rather than reads.
    if (std::memcmp(&bytes[offset], pngSignature, sizeof pngSignature) == 0) {
        return DecodeFailure::NotABitmap;
    }
    const std::uint8_t* header = &bytes[offset];
    IconBitmap bitmap;
    const std::uint32_t headerSize = readLe32(header);
    bitmap.width = readLeSigned32(header + 4);
    // The stored height counts the colour rows and the mask rows together, so 64 means an image 32
    // rows high.
    bitmap.height = readLeSigned32(header + 8) / 2;
    bitmap.bitsPerPixel = readLe16(header + 14);
    if (headerSize < bitmapHeaderSize) {
        return DecodeFailure::UnsupportedHeader;
    }
    if (readLe32(header + 16) != 0) {
        return DecodeFailure::Compressed;
    }
    if (bitmap.width <= 0 || bitmap.height <= 0) {
        return DecodeFailure::NoPixels;
    }
    if (!isSupportedDepth(bitmap.bitsPerPixel)) {
        return DecodeFailure::UnsupportedDepth;
    }
    std::uint64_t colourCount = 0;
    if (bitmap.bitsPerPixel <= 8) {
        const std::uint32_t coloursUsed = readLe32(header + 32);
        // A count of 0 stands for the full table of the depth, such as 16 colours at 4 bits.
        colourCount = coloursUsed != 0 ? coloursUsed : std::uint64_t(1) << bitmap.bitsPerPixel;
    }
    const std::uint64_t available = bytes.size() - offset;
    const std::uint64_t tableStart = headerSize;
    const std::uint64_t colourStart = tableStart + colourCount * 4;
    // Rows are padded to four bytes: 33 pixels at 24 bits are 99 bytes and take 100, and their
    // mask row takes 8.
    bitmap.colourStride = (std::uint64_t(bitmap.width) * bitmap.bitsPerPixel + 31) / 32 * 4;
    bitmap.maskStride = (std::uint64_t(bitmap.width) + 31) / 32 * 4;
    const std::uint64_t rows = std::uint64_t(bitmap.height);
    // Dividing the space left, rather than multiplying rows by stride, avoids overflow with huge
    // sizes. The width is at least 1 here, so the stride is not zero. Passing this test also means
    // `maskStart` cannot exceed `available`.
    if (colourStart > available || rows > (available - colourStart) / bitmap.colourStride) {
        return DecodeFailure::Truncated;
    }
    const std::uint64_t maskStart = colourStart + bitmap.colourStride * rows;
    // A longer table still counts in full towards where the pixels start, but only its first 256
    // colours can be reached by an index and are kept.
    for (std::uint64_t i = 0; i < colourCount && i < bitmap.colours.size(); ++i) {
        std::memcpy(&bitmap.colours[i], header + tableStart + i * 4, 4);
    }
    bitmap.colourRows = header + colourStart;
    // Pixels of 32 bits may bring their own alpha, so only they may do without a mask.
    if (rows <= (available - maskStart) / bitmap.maskStride) {
        bitmap.maskRows = header + maskStart;
    } else if (bitmap.bitsPerPixel != 32) {
        return DecodeFailure::Truncated;
    }
    return bitmap;
}

// Blue, green, red and alpha of one stored pixel.
std::array<std::uint8_t, 4> storedPixel(const IconBitmap& bitmap, const std::uint8_t* row,
                                        std::int64_t x) {
    // Alpha stays 0 below 32 bits, where convertPixels takes it from the mask instead.
    std::array<std::uint8_t, 4> bgra{0, 0, 0, 0};
    switch (bitmap.bitsPerPixel) {
    case 32:
        std::memcpy(bgra.data(), row + x * 4, 4);
        break;
    case 24:
        std::memcpy(bgra.data(), row + x * 3, 3);
        break;
    default: {
        const int perByte = 8 / bitmap.bitsPerPixel;
        // The leftmost pixel sits in the highest bits. At 4 bits, x = 4 reads byte 2 with a shift
        // of 4 and x = 5 reads the same byte with a shift of 0.
        const int shift = 8 - bitmap.bitsPerPixel * int(x % perByte + 1);
        const unsigned index = (row[x / perByte] >> shift) & ((1u << bitmap.bitsPerPixel) - 1);
        std::memcpy(bgra.data(), &bitmap.colours[index], 3);
        break;
    }
    }
    return bgra;
}

// Counts 32-bit pixels as having alpha only if at least one alpha byte is not zero. If all are
// zero, using them would make the whole image invisible, so the mask decides instead.
bool hasAlphaChannel(const IconBitmap& bitmap) {
    if (bitmap.bitsPerPixel != 32) {
        return false;
    }
    for (std::int64_t y = 0; y < bitmap.height; ++y) {
        const std::uint8_t* row = bitmap.colourRows + std::uint64_t(y) * bitmap.colourStride;
        for (std::int64_t x = 0; x < bitmap.width; ++x) {
            if (row[x * 4 + 3] != 0) {
                return true;
            }
        }
    }
    return false;
}

// A set mask bit means transparent, and without a mask nothing is hidden. Pixel 10 is bit 5 of the
// row's second byte.
bool maskHidesPixel(const IconBitmap& bitmap, std::int64_t storedRow, std::int64_t x) {
    if (bitmap.maskRows == nullptr) {
        return false;
    }
    const std::uint8_t* row = bitmap.maskRows + std::uint64_t(storedRow) * bitmap.maskStride;
    return ((row[x / 8] >> (7 - x % 8)) & 1) != 0;
}

void convertPixels(const IconBitmap& bitmap, Picture& picture) {
    const bool alphaChannel = hasAlphaChannel(bitmap);
    for (std::int64_t y = 0; y < bitmap.height; ++y) {
        // Turns the picture upright: with 32 rows, row 0 comes from stored row 31. The mask is
        // stored in the same order and so takes the same row number.
        const std::int64_t storedRow = bitmap.height - 1 - y;
        const std::uint8_t* source =
            bitmap.colourRows + std::uint64_t(storedRow) * bitmap.colourStride;
        std::uint8_t* target = picture.pixels.data() + std::size_t(y) * picture.bytesPerRow;
        for (std::int64_t x = 0; x < bitmap.width; ++x, target += 4) {
            const std::array<std::uint8_t, 4> bgra = storedPixel(bitmap, source, x);
            target[0] = bgra[2];
            target[1] = bgra[1];
            target[2] = bgra[0];
            if (alphaChannel) {
                target[3] = bgra[3];
            } else {
                target[3] = maskHidesPixel(bitmap, storedRow, x) ? 0 : 255;
            }
        }
    }
}
} // namespace

// `format` is only recorded on the picture; icons and cursors are decoded alike.
Decoded<Picture> decodeIcon(ByteBlock bytes, PictureFormat format, const DecodeLimits& limits) {
    if (bytes.size() < directoryHeaderSize) {
        return DecodeFailure::Truncated;
    }
    if (readLe16(&bytes[4]) == 0) {
        return DecodeFailure::NoImage;
    }
    const std::optional<std::uint64_t> offset = chosenImageOffset(bytes);
    if (!offset) {
        return DecodeFailure::Truncated;
    }
    const Decoded<IconBitmap> bitmap = readBitmap(bytes, *offset);
    if (!bitmap) {
        return *bitmap.failure();
    }
    Picture picture;
    picture.format = format;
    // The limits are applied before the conversion, which needs the pixel rows allocated here.
    if (const auto refused =
            allocatePixels(picture, bitmap->width, bitmap->height, PixelLayout::Rgba32, limits)) {
        return *refused;
    }
    convertPixels(*bitmap, picture);
    return picture;
}

} // namespace korvanta
