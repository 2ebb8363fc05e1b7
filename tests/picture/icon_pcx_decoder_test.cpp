/*
 * Checks icon, cursor and PCX decoding on files built in memory, so that every expected pixel
 * follows from the values the test put in. Intact files go through decodePicture, which has to
 * recognise the format itself. Broken files go first to the decoder of their format, because only
 * its result carries the reason for the failure, and then through decodePicture, which must give
 * no picture. The helpers build a valid file and damage it in one place, by byte offset or by
 * cutting the end. The tests share no state and can run in any order.
 */
#include "picture/decode.h"
#include "picture/icon_decoder.h"
#include "picture/pcx_decoder.h"
#include "tests/support/picture_builders.h"

#include <gtest/gtest.h>

#include <ostream>

namespace korvanta {
namespace {

using builders::Bytes;
using builders::IconBitmapLayout;
using builders::IconEntry;
using builders::rgbAt;
using builders::sampleColour;

// Holds only for Rgba32 pictures, where a pixel takes four bytes and alpha is the last of them.
// The position is not checked, so x and y must lie inside the picture.
std::uint8_t alphaAt(const Picture& picture, int x, int y) {
    return picture.pixels[std::size_t(y) * picture.bytesPerRow + std::size_t(x) * 4 + 3];
}

// Neighbouring pixels and rows get different indexes, so a shifted or flipped row shows up: pixel
// (5, 2) has index 5 + 3 * 2 = 11. The mask is set on the diagonal alone, which is where the
// decoded picture must be transparent.
IconBitmapLayout fourBitIcon(int size) {
    IconBitmapLayout bitmap{size, size, 4};
    for (int i = 0; i < 16; ++i) {
        bitmap.colourTable.push_back(sampleColour(i));
    }
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            bitmap.pixels.push_back(std::uint32_t(x + 3 * y) % 16);
            bitmap.mask.push_back(x == y);
        }
    }
    return bitmap;
}

// Each pixel encodes its own position: alpha is x * 8, red y * 8, green 0x33 and blue x. At size
// 32 the largest product is 31 * 8 = 248, which still fits its byte; a size above 32 would spill
// into the neighbouring channel. The mask stays clear, so transparency can come only from the
// alpha channel.
IconBitmapLayout alphaIcon(int size) {
    IconBitmapLayout bitmap{size, size, 32};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            bitmap.pixels.push_back(std::uint32_t(x * 8) << 24 | std::uint32_t(y * 8) << 16 |
                                    0x3300 | std::uint32_t(x));
            bitmap.mask.push_back(false);
        }
    }
    return bitmap;
}

TEST(IconDecoding, PalettedEntryWithItsMask) {
    const IconBitmapLayout bitmap = fourBitIcon(32);
    const std::optional<Picture> picture = decodePicture(
        builders::makeIconFile(1, {IconEntry{32, 16, builders::makeIconBitmap(bitmap)}}));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->format, PictureFormat::Icon);
    EXPECT_EQ(picture->layout, PixelLayout::Rgba32);
    EXPECT_EQ(picture->width, 32);
    EXPECT_EQ(picture->height, 32); // half the height in the bitmap header
    // The index is x + 3 * y as fourBitIcon sets it, here 11.
    EXPECT_EQ(rgbAt(*picture, 5, 2), sampleColour((5 + 6) % 16));
    EXPECT_EQ(alphaAt(*picture, 5, 2), 255);
    // On the diagonal, so the mask bit is set and the pixel must come out transparent.
    EXPECT_EQ(alphaAt(*picture, 7, 7), 0);
}

TEST(IconDecoding, AlphaChannelOfThirtyTwoBitEntries) {
    const std::optional<Picture> picture = decodePicture(
        builders::makeIconFile(2, {IconEntry{16, 0, builders::makeIconBitmap(alphaIcon(16))}}));
    ASSERT_TRUE(picture);
    // The 2 given to makeIconFile makes this a cursor, where the test above passes 1 and gets an
    // icon.
    EXPECT_EQ(picture->format, PictureFormat::Cursor);
    // Pixel (3, 5) was stored as 0x18283303: alpha 3 * 8 = 0x18, red 5 * 8 = 0x28, then 0x33 and
    // 3.
    EXPECT_EQ(rgbAt(*picture, 3, 5), 0x283303u);
    EXPECT_EQ(alphaAt(*picture, 3, 5), 3 * 8);
}

TEST(IconDecoding, ChoosesTheFirst32PixelEntryWithAtLeast16Colours) {
    const Bytes small = builders::makeIconBitmap(alphaIcon(16));
    const Bytes chosen = builders::makeIconBitmap(fourBitIcon(32));
    const Bytes twoColours = builders::makeIconBitmap(alphaIcon(32));
    // The first entry fails on size and the second on its 2 colours. The third qualifies and must
    // win over the fourth, which would qualify too, since zero colours count as many. The colour
    // count in the directory decides here, not the bitmap: the entry listed with 2 colours holds
    // 32-bit pixels.
    const std::optional<Picture> picture = decodePicture(
        builders::makeIconFile(1, {IconEntry{16, 0, small}, IconEntry{32, 2, twoColours},
                                   IconEntry{32, 16, chosen}, IconEntry{32, 0, twoColours}}));
    ASSERT_TRUE(picture);
    EXPECT_EQ(rgbAt(*picture, 0, 0), sampleColour(0));
    // Without such an entry, the last one.
    const std::optional<Picture> last = decodePicture(
        builders::makeIconFile(1, {IconEntry{32, 8, chosen}, IconEntry{16, 0, small}}));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->width, 16);
}

// The wanted entry comes first on purpose. If zero were read as fewer than 16 colours, no entry
// would qualify, the last one would be taken and the width would be 16 instead of 32.
TEST(IconDecoding, ZeroColoursInTheDirectoryMeansMany) {
    const Bytes wanted = builders::makeIconBitmap(fourBitIcon(32));
    const Bytes other = builders::makeIconBitmap(alphaIcon(16));
    const std::optional<Picture> picture = decodePicture(
        builders::makeIconFile(1, {IconEntry{32, 0, wanted}, IconEntry{16, 0, other}}));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 32);
}

struct BrokenIcon {
    // Also becomes the suffix of the test's name, so it must be unique within the suite and hold
    // only letters, digits and underscores.
    const char* name;
    Bytes bytes;
    DecodeFailure failure;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in its messages instead
// of dumping the bytes of the struct.
void PrintTo(const BrokenIcon& value, std::ostream* stream) {
    *stream << value.name;
}

class BrokenIconDecoding : public ::testing::TestWithParam<BrokenIcon> {};

TEST_P(BrokenIconDecoding, GivesNoPictureForItsReason) {
    EXPECT_EQ(decodeIcon(GetParam().bytes, PictureFormat::Icon).failure(), GetParam().failure);
    EXPECT_FALSE(decodePicture(GetParam().bytes));
}

Bytes iconWith(Bytes image) {
    return builders::makeIconFile(1, {IconEntry{32, 16, std::move(image)}});
}

// The offset counts from the start of the bitmap header, not of the file, since the byte is
// changed before iconWith wraps the bitmap. It is not checked against the size.
Bytes changedIconBitmap(std::size_t at, std::uint8_t value) {
    Bytes bitmap = builders::makeIconBitmap(fourBitIcon(32));
    bitmap[at] = value;
    return iconWith(bitmap);
}

// The only entry's image ends the file, so cutting takes the mask first and then the colour rows.
// The count must not exceed the file size, or the unsigned subtraction wraps round.
Bytes cutIcon(std::size_t missing) {
    Bytes bytes = iconWith(builders::makeIconBitmap(fourBitIcon(32)));
    bytes.resize(bytes.size() - missing);
    return bytes;
}

// A mask row of 32 pixels takes 4 bytes, so cutting 32 * 4 removes exactly the mask; 100 bytes
// more reach into the colour rows of 16 bytes each. DirectoryCut announces two entries but ends
// before the first 16-byte entry is complete.
INSTANTIATE_TEST_SUITE_P(
    Failures, BrokenIconDecoding,
    ::testing::Values(
        BrokenIcon{"PngEntry",
                   iconWith({0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0,  0, 13, 'I', 'H',
                             'D',  'R', 0,   0,   0,  32, 0,  0,  0, 32, 8, 6,  0,   0,
                             0,    0,   0,   0,   0,  0,  0,  0,  0, 0,  0, 0}),
                   DecodeFailure::NotABitmap},
        BrokenIcon{"DirectoryCut", Bytes{0, 0, 1, 0, 2, 0, 32, 32, 0, 0}, DecodeFailure::Truncated},
        BrokenIcon{"MaskMissing", cutIcon(32 * 4), DecodeFailure::Truncated},
        BrokenIcon{"ColourRowsMissing", cutIcon(32 * 4 + 100), DecodeFailure::Truncated},
        BrokenIcon{"OffsetPastEnd",
                   [] {
                       Bytes bytes = iconWith(builders::makeIconBitmap(fourBitIcon(32)));
                       // The image offset of the first entry is a little-endian field at byte 18,
                       // after 6 bytes of file header and 12 of the entry. These three bytes make
                       // it at least 0x7F7F7F, over 8 million, far beyond the few hundred bytes
                       // present.
                       bytes[18] = bytes[19] = bytes[20] = 0x7F;
                       return bytes;
                   }(),
                   DecodeFailure::Truncated},
        BrokenIcon{"Compressed", changedIconBitmap(16, 2), DecodeFailure::Compressed},
        BrokenIcon{"ShorterHeader", changedIconBitmap(0, 12), DecodeFailure::UnsupportedHeader},
        BrokenIcon{"SixteenBits", changedIconBitmap(14, 16), DecodeFailure::UnsupportedDepth},
        BrokenIcon{"ZeroWidth", changedIconBitmap(4, 0), DecodeFailure::NoPixels},
        // No pixels and so nothing after the header to read, rather than a colour table cut off.
        // Header only, since with its rows the pixel store would refuse a zero height all the same.
        BrokenIcon{"ZeroHeightHeaderOnly",
                   [] {
                       Bytes bitmap = builders::makeIconBitmap(fourBitIcon(32));
                       bitmap[8] = 0; // the height field held 64, the colour rows and the mask's
                       bitmap.resize(40);
                       return iconWith(bitmap);
                   }(),
                   DecodeFailure::NoPixels}),
    [](const auto& info) { return std::string(info.param.name); });

// The left half of a row repeats one value and the right half changes at every pixel. Values from
// 200 up have both top bits set, which marks a run count in PCX, so they cannot be stored as plain
// bytes. Larger results wrap: x = 74, y = 8 gives 378, stored as 122.
std::vector<std::uint8_t> pcxPattern(int width, int height) {
    std::vector<std::uint8_t> indexes;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            indexes.push_back(
                std::uint8_t(x < width / 2 ? 200 + y : x * 5 + y)); // runs and literals
        }
    }
    return indexes;
}

TEST(PcxDecoding, EightBitWithItsPalette) {
    const std::vector<std::uint8_t> indexes = pcxPattern(75, 9);
    const std::optional<Picture> picture = decodePicture(builders::makePcx8(75, 9, indexes));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->format, PictureFormat::Pcx8);
    EXPECT_EQ(picture->layout, PixelLayout::Indexed8);
    EXPECT_EQ(picture->width, 75);
    EXPECT_EQ(picture->height, 9);
    EXPECT_EQ(picture->palette[200], sampleColour(200));
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 75; ++x) {
            // Picture rows are addressed through bytesPerRow, as they may be longer than the 75
            // pixels, while the indexes are packed without gaps.
            ASSERT_EQ(picture->pixels[std::size_t(y) * picture->bytesPerRow + x],
                      indexes[std::size_t(y) * 75 + x]);
        }
    }
}

// A width of 21 leaves only 5 pixels in the last byte of a row, and the pattern of period 3 does
// not line up with bytes, so a wrong bit order or row start is noticed.
TEST(PcxDecoding, OneBitMonochrome) {
    std::vector<bool> white;
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 21; ++x) {
            white.push_back((x + y) % 3 == 0);
        }
    }
    const std::optional<Picture> picture = decodePicture(builders::makePcx1(21, 5, white));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->format, PictureFormat::Pcx1);
    EXPECT_EQ(picture->layout, PixelLayout::Mono1);
    EXPECT_EQ(picture->palette[0], 0x000000u);
    EXPECT_EQ(picture->palette[1], 0xFFFFFFu);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 21; ++x) {
            const std::uint8_t byte =
                picture->pixels[std::size_t(y) * picture->bytesPerRow + x / 8];
            // The leftmost pixel is the highest bit: x = 10 lies in byte 1 and is shifted down by
            // 7 - 2 = 5.
            ASSERT_EQ(((byte >> (7 - x % 8)) & 1) != 0, white[std::size_t(y) * 21 + x]);
        }
    }
}

TEST(PcxDecoding, DataEndingEarlyKeepsTheRowsDecoded) {
    Bytes bytes = builders::makePcx8(4, 4, std::vector<std::uint8_t>(16, 7));
    // Drop the encoded rows after the first, keeping the palette.
    const Bytes palette(bytes.end() - 769, bytes.end());
    // Four equal pixels are one run of two bytes, a count and a value, so the 128-byte header plus
    // 2 keeps exactly the first row. The palette was copied beforehand because this cuts it off as
    // well; it is 769 bytes, a marker and 256 colours of 3 bytes.
    bytes.resize(128 + 2);
    bytes.insert(bytes.end(), palette.begin(), palette.end());
    const std::optional<Picture> picture = decodePicture(bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->pixels[0], 7);
    // The last row had no data left and must read as zero, not as a repeat of the 7 above.
    EXPECT_EQ(picture->pixels[std::size_t(3) * picture->bytesPerRow], 0);
}

struct BrokenPcx {
    const char* name;
    Bytes bytes;
    DecodeFailure failure;
};

void PrintTo(const BrokenPcx& value, std::ostream* stream) {
    *stream << value.name;
}

class BrokenPcxDecoding : public ::testing::TestWithParam<BrokenPcx> {};

TEST_P(BrokenPcxDecoding, GivesNoPictureForItsReason) {
    // decodePcx has to be told the format, so the damaged file must first pass through detection.
    EXPECT_EQ(decodePcx(GetParam().bytes, detectPictureFormat(GetParam().bytes)).failure(),
              GetParam().failure);
    EXPECT_FALSE(decodePicture(GetParam().bytes));
}

// Offsets count from the start of the file header: 4 is the left edge, 65 the number of planes and
// 66 the bytes per line. A left edge of 50 lies beyond the right edge of an 8-pixel picture, and 3
// bytes per line cannot hold 8 pixels of one byte.
Bytes changedPcx(std::size_t at, std::uint8_t value) {
    Bytes bytes = builders::makePcx8(8, 4, pcxPattern(8, 4));
    bytes[at] = value;
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Failures, BrokenPcxDecoding,
    ::testing::Values(BrokenPcx{"HeaderOnly",
                                [] {
                                    Bytes bytes =
                                        builders::makePcx1(8, 1, std::vector<bool>(8, true));
                                    // Not one row is left, which is a failure, whereas a file that
                                    // still has its first row gives a picture. The 1-bit format
                                    // keeps the palette check out of the way.
                                    bytes.resize(128);
                                    return bytes;
                                }(),
                                DecodeFailure::Truncated},
                      BrokenPcx{"NoPaletteMarker",
                                [] {
                                    Bytes bytes = builders::makePcx8(8, 4, pcxPattern(8, 4));
                                    // The marker stands just before the 768 palette bytes at the
                                    // end; the colours themselves stay intact.
                                    bytes[bytes.size() - 769] = 0;
                                    return bytes;
                                }(),
                                DecodeFailure::PaletteMissing},
                      BrokenPcx{"TwoPlanes", changedPcx(65, 2), DecodeFailure::SeveralPlanes},
                      BrokenPcx{"NegativeWidth", changedPcx(4, 50), DecodeFailure::NoPixels},
                      BrokenPcx{"LinesShorterThanWidth", changedPcx(66, 3),
                                DecodeFailure::LinesTooShort}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvanta
