#include "picture/bmp_decoder.h"
#include "picture/decode.h"
#include "tests/support/picture_builders.h"

#include <gtest/gtest.h>

#include <ostream>

namespace korvanta {
namespace {

using builders::BmpLayout;
using builders::makeBmp;
using builders::rgbAt;
using builders::sampleColour;

std::vector<std::uint32_t> palette(int count) {
    std::vector<std::uint32_t> colours;
    for (int i = 0; i < count; ++i) {
        colours.push_back(sampleColour(i));
    }
    return colours;
}

// Indexes (or colours) that differ in every row and column, so flips and shifts show.
std::vector<std::uint32_t> patternPixels(int width, int height, std::uint32_t modulus) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels.push_back(std::uint32_t(x * 7 + y * 3 + x * y) % modulus);
        }
    }
    return pixels;
}

// Runs of equal indexes of several lengths, broken here and there by a single other index.
std::vector<std::uint32_t> runPixels(int width, int height) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool speck = (x * 7 + y * 5) % 29 == 0;
            pixels.push_back(speck ? 200 : std::uint32_t(x / (8 + 8 * y) + y) % 3);
        }
    }
    return pixels;
}

std::vector<std::uint32_t> trueColours(int width, int height) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels.push_back(std::uint32_t(x * 40) << 16 | std::uint32_t(y * 50) << 8 |
                             std::uint32_t(x + y * 16));
        }
    }
    return pixels;
}

struct BmpCase {
    const char* name;
    BmpLayout bitmap;
};

void PrintTo(const BmpCase& value, std::ostream* stream) {
    *stream << value.name;
}

class BmpDecoding : public ::testing::TestWithParam<BmpCase> {};

TEST_P(BmpDecoding, GivesTheColoursOfEveryPixel) {
    const BmpLayout& bitmap = GetParam().bitmap;
    const std::optional<Picture> picture = decodePicture(makeBmp(bitmap));
    ASSERT_TRUE(picture);
    const int height = std::abs(bitmap.height);
    EXPECT_EQ(picture->format, PictureFormat::Bmp);
    EXPECT_EQ(picture->layout, PixelLayout::Rgb24);
    ASSERT_EQ(picture->width, bitmap.width);
    ASSERT_EQ(picture->height, height);
    ASSERT_EQ(picture->bytesPerRow, bitmap.width * 3);
    ASSERT_EQ(picture->pixels.size(), std::size_t(bitmap.width) * height * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const std::uint32_t stored = bitmap.pixels[std::size_t(y) * bitmap.width + x];
            const std::uint32_t expected =
                bitmap.bitsPerPixel <= 8
                    ? (stored < bitmap.colourTable.size() ? bitmap.colourTable[stored] : 0)
                    : stored & 0xFFFFFF;
            ASSERT_EQ(rgbAt(*picture, x, y), expected) << "pixel " << x << "," << y;
        }
    }
}

BmpLayout indexed(int width, int height, int bits, int tableSize, std::uint32_t coloursUsed = 0) {
    return BmpLayout{width,
                     height,
                     bits,
                     palette(tableSize),
                     patternPixels(width, std::abs(height), std::uint32_t(1) << bits),
                     coloursUsed};
}

BmpLayout indexedRuns(int width, int height) {
    return BmpLayout{width, height, 8, palette(256), runPixels(width, height)};
}

BmpLayout direct(int width, int height, int bits) {
    BmpLayout bitmap{width, height, bits, {}, trueColours(width, std::abs(height))};
    if (bits == 32) {
        for (std::uint32_t& pixel : bitmap.pixels) {
            pixel |= 0x5A000000; // the fourth byte is ignored
        }
    }
    return bitmap;
}

BmpLayout withGapBeforeData(BmpLayout bitmap, std::uint32_t gap) {
    bitmap.dataOffset = 54 + std::uint32_t(bitmap.colourTable.size()) * 4 + gap;
    return bitmap;
}

INSTANTIATE_TEST_SUITE_P(
    Variants, BmpDecoding,
    ::testing::Values(BmpCase{"OneBit", indexed(13, 5, 1, 2)},
                      BmpCase{"OneBitWide", indexed(33, 3, 1, 2)},
                      BmpCase{"FourBit", indexed(7, 4, 4, 16)},
                      BmpCase{"FourBitFewColoursUsed", indexed(9, 3, 4, 5, 5)},
                      BmpCase{"EightBit", indexed(11, 6, 8, 256)},
                      BmpCase{"EightBitSmallTable", indexed(6, 5, 8, 20, 20)},
                      BmpCase{"EightBitTopDown", indexed(5, -4, 8, 256)},
                      BmpCase{"EightBitOneColumn", indexed(1, 3, 8, 256)},
                      BmpCase{"EightBitRuns", indexedRuns(203, 5)},
                      BmpCase{"TwentyFourBit", direct(5, 3, 24)},
                      BmpCase{"TwentyFourBitPaddedRows", direct(3, 4, 24)},
                      BmpCase{"TwentyFourBitTopDown", direct(6, -5, 24)},
                      BmpCase{"ThirtyTwoBit", direct(4, 3, 32)},
                      BmpCase{"GapBeforeData", withGapBeforeData(direct(3, 2, 24), 10)},
                      BmpCase{"GapAfterTable", withGapBeforeData(indexed(5, 2, 4, 16), 3)}),
    [](const auto& info) { return std::string(info.param.name); });

struct BrokenBmp {
    const char* name;
    builders::Bytes bytes;
    DecodeFailure failure;
};

void PrintTo(const BrokenBmp& value, std::ostream* stream) {
    *stream << value.name;
}

class BrokenBmpDecoding : public ::testing::TestWithParam<BrokenBmp> {};

TEST_P(BrokenBmpDecoding, GivesNoPictureForItsReason) {
    EXPECT_EQ(decodeBmp(GetParam().bytes).failure(), GetParam().failure);
    EXPECT_FALSE(decodePicture(GetParam().bytes));
}

builders::Bytes compressed(std::uint32_t compression) {
    BmpLayout bitmap = direct(4, 4, 24);
    bitmap.compression = compression;
    return makeBmp(bitmap);
}

builders::Bytes depth(int bits) {
    builders::Bytes bytes = makeBmp(direct(4, 4, 24));
    bytes[28] = std::uint8_t(bits);
    return bytes;
}

builders::Bytes cutShort(const BmpLayout& bitmap, std::size_t missing) {
    builders::Bytes bytes = makeBmp(bitmap);
    bytes.resize(bytes.size() - missing);
    return bytes;
}

builders::Bytes offsetAt(const BmpLayout& bitmap, std::uint32_t offset) {
    builders::Bytes bytes = makeBmp(bitmap);
    for (int i = 0; i < 4; ++i) {
        bytes[10 + i] = std::uint8_t(offset >> (8 * i));
    }
    return bytes;
}

builders::Bytes withInfoSize(std::uint32_t size) {
    builders::Bytes bytes = makeBmp(direct(2, 2, 24));
    bytes[14] = std::uint8_t(size);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Failures, BrokenBmpDecoding,
    ::testing::Values(
        BrokenBmp{"RunLengthCompression", compressed(1), DecodeFailure::Compressed},
        BrokenBmp{"BitFields", compressed(3), DecodeFailure::Compressed},
        BrokenBmp{"SixteenBits", depth(16), DecodeFailure::UnsupportedDepth},
        BrokenBmp{"TwoBits", depth(2), DecodeFailure::UnsupportedDepth},
        BrokenBmp{"ZeroBits", depth(0), DecodeFailure::UnsupportedDepth},
        // 24-bit rows of 4 pixels are 12 bytes; the last row needs its 12 bytes.
        BrokenBmp{"LastRowShort", cutShort(direct(4, 4, 24), 1), DecodeFailure::Truncated},
        BrokenBmp{"RowsMissing", cutShort(direct(4, 4, 24), 30), DecodeFailure::Truncated},
        BrokenBmp{"HeadersOnly", cutShort(direct(4, 4, 24), 48), DecodeFailure::Truncated},
        BrokenBmp{"HeadersCut", cutShort(direct(4, 4, 24), 60), DecodeFailure::Truncated},
        BrokenBmp{"OffsetInsideHeader", offsetAt(direct(2, 2, 24), 50),
                  DecodeFailure::DataInsideHeaders},
        BrokenBmp{"OffsetInsideColourTable", offsetAt(indexed(4, 4, 8, 256), 54 + 1020),
                  DecodeFailure::DataInsideHeaders},
        BrokenBmp{"OffsetPastEnd", offsetAt(direct(2, 2, 24), 5000), DecodeFailure::Truncated},
        BrokenBmp{"ShorterInfoHeader", withInfoSize(12), DecodeFailure::UnsupportedHeader},
        BrokenBmp{"ZeroWidth", makeBmp(BmpLayout{0, 2, 24, {}, {}}), DecodeFailure::NoPixels},
        BrokenBmp{"HugeHeightNoData",
                  [] {
                      builders::Bytes bytes = makeBmp(direct(2, 2, 24));
                      bytes[22] = bytes[23] = bytes[24] = 0xFF;
                      bytes[25] = 0x7F;
                      return bytes;
                  }(),
                  DecodeFailure::Truncated}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BmpPadding, LastRowWithoutItsPaddingStillDecodes) {
    // 3 pixels of 24 bits take 9 bytes, padded to 12: the last 3 bytes may be missing.
    const BmpLayout bitmap = direct(3, 2, 24);
    const std::optional<Picture> picture = decodePicture(cutShort(bitmap, 3));
    ASSERT_TRUE(picture);
    EXPECT_EQ(rgbAt(*picture, 2, 0), bitmap.pixels[2]);
}

TEST(BmpLimits, PictureOverThePixelLimitIsRefused) {
    const builders::Bytes bytes = makeBmp(direct(8, 8, 24));
    EXPECT_TRUE(decodePicture(bytes, DecodeLimits{64}));
    EXPECT_FALSE(decodePicture(bytes, DecodeLimits{63}));
    EXPECT_EQ(decodeBmp(bytes, DecodeLimits{63}).failure(), DecodeFailure::OverPixelLimit);
}

} // namespace
} // namespace korvanta
