/*
 * Decodes a PCX file held in memory into a Picture of palette indexes or single bits. decodePcx
 * checks the length, the palette marker and the header fields before it allocates, because the
 * later steps rely on them. expandRows then pulls one scanline at a time from a RunLengthReader,
 * whose position and unfinished run carry over from line to line. Data that ends early is not a
 * failure: the rows it never reaches keep the zeros of allocatePixels.
 */
#include "picture/pcx_decoder.h"

#include "picture/little_endian.h"
#include "picture/pixel_store.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace korvanta {

namespace {
constexpr std::size_t headerSize = 128;
// The marker byte and 256 colours of 3 bytes each: 1 + 256 * 3.
constexpr std::size_t paletteBlockSize = 769;
constexpr std::uint8_t paletteMarker = 12;

// Expands the run-length encoded data one scanline at a time; runs may cross scanlines.
class RunLengthReader {
  public:
    RunLengthReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    // Fills the line; false once the data ran out before the line was full.
    bool readLine(std::uint8_t* line, std::size_t length) {
        std::size_t filled = 0;
        while (filled < length) {
            // A run of length 0 (byte 0xC0) passes startRun and fills nothing; the loop then asks
            // for another run, and still ends because each run consumes input.
            if (runLeft_ == 0 && !startRun()) {
                std::fill(line + filled, line + length, std::uint8_t(0));
                return false;
            }
            const std::size_t count = std::min(runLeft_, length - filled);
            std::fill(line + filled, line + filled + count, runValue_);
            filled += count;
            runLeft_ -= count;
        }
        return true;
    }

  private:
    bool startRun() {
        if (position_ >= size_) {
            return false;
        }
        const std::uint8_t byte = data_[position_++];
        // Both top bits set mark a count, with the value in the next byte: 0xC5 0x07 is five 7s,
        // while 0x41 stands for itself once. A value of 0xC0 or more thus needs a count even when
        // it occurs once: 0xC1 0xC8.
        if ((byte & 0xC0) != 0xC0) {
            runValue_ = byte;
            runLeft_ = 1;
            return true;
        }
        if (position_ >= size_) {
            return false;
        }
        runValue_ = data_[position_++];
        runLeft_ = byte & 0x3F;
        return true;
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
    std::uint8_t runValue_ = 0;
    std::size_t runLeft_ = 0;
};

void readPalette(ByteBlock bytes, PictureFormat format, Picture& picture) {
    if (format == PictureFormat::Pcx1) {
        picture.palette[0] = 0x000000;
        picture.palette[1] = 0xFFFFFF;
        return;
    }
    const std::uint8_t* rgb = &bytes[bytes.size() - paletteBlockSize + 1];
    for (std::size_t i = 0; i < picture.palette.size(); ++i, rgb += 3) {
        picture.palette[i] = std::uint32_t(rgb[0]) << 16 | rgb[1] << 8 | rgb[2];
    }
}

// The part of the picture the data reaches is kept when the data ends early.
void expandRows(const std::uint8_t* data, std::size_t dataSize, std::size_t bytesPerLine,
                std::size_t rowBytes, Picture& picture) {
    std::vector<std::uint8_t> line(bytesPerLine);
    RunLengthReader reader(data, dataSize);
    for (int row = 0; row < picture.height; ++row) {
        const bool complete = reader.readLine(line.data(), line.size());
        // An encoded line may be longer than the row's pixels need, and the surplus is dropped.
        // The target advances by the picture's own padded row size, not by the file's.
        std::memcpy(picture.pixels.data() + std::size_t(row) * picture.bytesPerRow, line.data(),
                    rowBytes);
        if (!complete) {
            break;
        }
    }
}
} // namespace

Decoded<Picture> decodePcx(ByteBlock bytes, PictureFormat format, const DecodeLimits& limits) {
    const bool eightBit = format == PictureFormat::Pcx8;
    if (bytes.size() <= headerSize || (eightBit && bytes.size() < headerSize + paletteBlockSize)) {
        return DecodeFailure::Truncated;
    }
    if (eightBit && bytes[bytes.size() - paletteBlockSize] != paletteMarker) {
        return DecodeFailure::PaletteMissing;
    }
    // Both edges are inclusive: 0 to 319 is 320 pixels. Edges in the wrong order give zero or
    // less, refused below.
    const std::int64_t width = std::int64_t(readLe16(&bytes[8])) - readLe16(&bytes[4]) + 1;
    const std::int64_t height = std::int64_t(readLe16(&bytes[10])) - readLe16(&bytes[6]) + 1;
    const int planes = bytes[65];
    const std::size_t bytesPerLine = readLe16(&bytes[66]);
    if (planes != 1) {
        return DecodeFailure::SeveralPlanes;
    }
    if (width <= 0 || height <= 0) {
        return DecodeFailure::NoPixels;
    }
    const std::size_t rowBytes = std::size_t(eightBit ? width : (width + 7) / 8);
    if (bytesPerLine < rowBytes) {
        return DecodeFailure::LinesTooShort;
    }
    Picture picture;
    picture.format = format;
    const PixelLayout layout = eightBit ? PixelLayout::Indexed8 : PixelLayout::Mono1;
    if (const auto refused = allocatePixels(picture, width, height, layout, limits)) {
        return *refused;
    }
    readPalette(bytes, format, picture);
    // Keeps the palette block out of the run data, so its bytes are not expanded as pixels.
    const std::size_t dataEnd = eightBit ? bytes.size() - paletteBlockSize : bytes.size();
    expandRows(&bytes[headerSize], dataEnd - headerSize, bytesPerLine, rowBytes, picture);
    return picture;
}

} // namespace korvanta
