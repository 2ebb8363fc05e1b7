/*
 * Builds bitmap and GIF files byte by byte in memory, so tests can feed a decoder pictures whose
 * pixels they chose themselves. Numbers in both formats are little-endian and go through append16
 * and append32. A bitmap takes its colours from a callback, and a GIF takes palette indexes that
 * lzwData wraps in valid but uncompressed LZW codes. Sizes and index counts are taken as given, so
 * the caller has to keep them consistent.
 */
#include "tests/picture/box/test_pictures.h"

namespace korvanta::test {

namespace {

// Writes the low byte first; anything above 16 bits is dropped.
void append16(std::vector<std::uint8_t>& bytes, unsigned value) {
    bytes.push_back(std::uint8_t(value));
    bytes.push_back(std::uint8_t(value >> 8));
}

void append32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    append16(bytes, value & 0xFFFF);
    append16(bytes, value >> 16);
}

// Codes of 3 bits with a clear code after every two pixels: the decoder's table never grows
// to the point where the code size changes, so no real compression is needed.
std::vector<std::uint8_t> lzwData(const std::vector<std::uint8_t>& indexes) {
    constexpr unsigned clearCode = 4;
    constexpr unsigned endCode = 5;
    constexpr int codeBits = 3;
    std::vector<std::uint8_t> packed;
    std::uint32_t bitBuffer = 0;
    int bitCount = 0;
    auto emit = [&](unsigned code) {
        // Codes fill each byte from its lowest bit, and a code may straddle two bytes. At most 7
        // bits wait here between calls, so adding 3 cannot overflow the buffer. For indexes 1, 2
        // the codes 4, 1, 2, 5 come out as 0x8C, 0x0A.
        bitBuffer |= code << bitCount;
        bitCount += codeBits;
        while (bitCount >= 8) {
            packed.push_back(std::uint8_t(bitBuffer));
            bitBuffer >>= 8;
            bitCount -= 8;
        }
    };
    for (std::size_t at = 0; at < indexes.size(); ++at) {
        if (at % 2 == 0) {
            emit(clearCode);
        }
        // The mask keeps an index in 0 to 3; a larger one would be read as the clear code, the end
        // code or a table entry.
        emit(indexes[at] & 3u);
    }
    emit(endCode);
    // The end code usually leaves a partly filled byte, which must be written too or the code
    // would be cut off; its upper bits stay zero.
    if (bitCount > 0) {
        packed.push_back(std::uint8_t(bitBuffer));
    }
    std::vector<std::uint8_t> blocks{2}; // minimum code size
    // GIF data travels in blocks of at most 255 bytes, each led by its length: 300 bytes become
    // blocks of 255 and 45. The zero length after the loop marks the end.
    for (std::size_t at = 0; at < packed.size(); at += 255) {
        const std::size_t length = std::min<std::size_t>(255, packed.size() - at);
        blocks.push_back(std::uint8_t(length));
        blocks.insert(blocks.end(), packed.begin() + std::ptrdiff_t(at),
                      packed.begin() + std::ptrdiff_t(at + length));
    }
    blocks.push_back(0);
    return blocks;
}

} // namespace

std::vector<std::uint8_t> bmpFile(int width, int height, const PixelColour& colourAt) {
    // Bitmap rows are padded to a multiple of 4 bytes: a width of 3 needs 9 bytes and takes 12.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    const std::uint32_t dataSize = std::uint32_t(rowBytes * height);
    std::vector<std::uint8_t> bytes{'B', 'M'};
    // The pixels start after 54 bytes, a file header of 14 and an information header of 40, so the
    // file size is that plus the pixel data.
    append32(bytes, 54 + dataSize);
    append32(bytes, 0);
    append32(bytes, 54);
    append32(bytes, 40);
    append32(bytes, std::uint32_t(width));
    // A positive height declares the rows bottom-up, which the loop below must match by starting
    // from the last row.
    append32(bytes, std::uint32_t(height));
    append16(bytes, 1);
    append16(bytes, 24);
    append32(bytes, 0);
    append32(bytes, dataSize);
    append32(bytes, 2835);
    append32(bytes, 2835);
    append32(bytes, 0);
    append32(bytes, 0);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t colour = colourAt(x, y);
            // Blue, green, red: the reverse of the order in the GIF colour table.
            bytes.push_back(std::uint8_t(colour));
            bytes.push_back(std::uint8_t(colour >> 8));
            bytes.push_back(std::uint8_t(colour >> 16));
        }
        bytes.resize(bytes.size() + std::size_t(rowBytes - width * 3), 0);
    }
    return bytes;
}

std::vector<std::uint8_t> solidBmpFile(int width, int height, std::uint32_t colour) {
    return bmpFile(width, height, [colour](int, int) { return colour; });
}

std::vector<std::uint8_t> gifFile(int screenWidth, int screenHeight,
                                  const std::uint32_t (&colours)[4],
                                  const std::vector<GifFrame>& frames) {
    std::vector<std::uint8_t> bytes{'G', 'I', 'F', '8', '9', 'a'};
    append16(bytes, unsigned(screenWidth));
    append16(bytes, unsigned(screenHeight));
    bytes.push_back(0x81); // global colour table of 2^(1+1) entries
    bytes.push_back(0);
    bytes.push_back(0);
    for (std::uint32_t colour : colours) {
        bytes.push_back(std::uint8_t(colour >> 16));
        bytes.push_back(std::uint8_t(colour >> 8));
        bytes.push_back(std::uint8_t(colour));
    }
    for (const GifFrame& frame : frames) {
        const bool transparent = frame.transparentIndex >= 0;
        // A graphic control block precedes every frame, even one with default settings, because it
        // must come before the image it applies to.
        bytes.insert(bytes.end(), {0x21, 0xF9, 4});
        // Disposal sits in bits 2 to 4 and the transparency flag in bit 0: disposal 2 with
        // transparency gives 9. Without the flag the index byte below has no meaning, so it is
        // written as 0.
        bytes.push_back(std::uint8_t((frame.disposal & 7) << 2 | (transparent ? 1 : 0)));
        append16(bytes, unsigned(frame.delayCentiseconds));
        bytes.push_back(std::uint8_t(transparent ? frame.transparentIndex : 0));
        bytes.push_back(0);
        bytes.push_back(',');
        append16(bytes, unsigned(frame.left));
        append16(bytes, unsigned(frame.top));
        append16(bytes, unsigned(frame.width));
        append16(bytes, unsigned(frame.height));
        // No local colour table and no interlacing, so the frame uses the global colours and its
        // rows are stored top to bottom.
        bytes.push_back(0);
        const auto data = lzwData(frame.indexes);
        bytes.insert(bytes.end(), data.begin(), data.end());
    }
    bytes.push_back(';');
    return bytes;
}

// Offset, disposal and transparency keep their defaults: the frame sits at the top left with no
// transparent index.
GifFrame solidGifFrame(int width, int height, std::uint8_t index, int delayCentiseconds) {
    GifFrame frame;
    frame.width = width;
    frame.height = height;
    frame.indexes.assign(std::size_t(width) * height, index);
    frame.delayCentiseconds = delayCentiseconds;
    return frame;
}

std::vector<std::uint8_t> pngFileStart() {
    // The eight signature bytes, then the length (13, high byte first) and type of the header
    // chunk, whose contents are left out.
    return {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
}

} // namespace korvanta::test
