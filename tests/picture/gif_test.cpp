#include "picture/decode.h"
#include "picture/gif_image.h"
#include "picture/gif_picture.h"
#include "picture/gif_stream.h"
#include "tests/support/picture_builders.h"

#include <gtest/gtest.h>

#include <ostream>

namespace korvanta {
namespace {

using builders::Bytes;
using builders::GifWriter;
using builders::sampleColour;

std::vector<std::uint8_t> pattern(int width, int height, int colours) {
    std::vector<std::uint8_t> indexes;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Runs of equal indexes with some variety, so strings of many lengths occur.
            indexes.push_back(std::uint8_t(((x / 3) * 5 + y * 7 + (x * y) / 11) % colours));
        }
    }
    return indexes;
}

GifWriter::Image imageOf(int width, int height, int colours) {
    GifWriter::Image image;
    image.width = width;
    image.height = height;
    image.indexes = pattern(width, height, colours);
    return image;
}

void expectIndexes(const Picture& picture, const std::vector<std::uint8_t>& indexes, int width,
                   int height) {
    ASSERT_GE(picture.width, width);
    ASSERT_GE(picture.height, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            ASSERT_EQ(picture.pixels[std::size_t(y) * picture.bytesPerRow + x],
                      indexes[std::size_t(y) * width + x])
                << "pixel " << x << "," << y;
        }
    }
}

Decoded<GifImage> firstImage(const Bytes& bytes) {
    const Decoded<GifStream> stream = readGifHeader(bytes);
    if (!stream) {
        return *stream.failure();
    }
    std::size_t position = stream->firstBlock;
    return decodeNextGifImage(*stream, position);
}

TEST(GifHeader, ReadsTheScreenAndGlobalColourTable) {
    const Bytes bytes = GifWriter().header(300, 20, 16, 5).trailer().bytes();
    const Decoded<GifStream> stream = readGifHeader(bytes);
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->screenWidth, 300);
    EXPECT_EQ(stream->screenHeight, 20);
    EXPECT_EQ(stream->backgroundIndex, 5);
    EXPECT_TRUE(stream->hasGlobalColourTable);
    EXPECT_EQ(stream->globalColourTable[15], sampleColour(15));
    EXPECT_EQ(stream->globalColourTable[16], 0u);
    EXPECT_EQ(stream->firstBlock, 13u + 16 * 3);
}

TEST(GifHeader, RefusesShortWrongOrCutTables) {
    const Bytes good = GifWriter().header(4, 4, 256, 0, "GIF87a").trailer().bytes();
    EXPECT_TRUE(readGifHeader(good));
    EXPECT_EQ(readGifHeader(Bytes(good.begin(), good.begin() + 13)).failure(),
              DecodeFailure::Truncated);
    Bytes wrongSignature = good;
    wrongSignature[4] = '8';
    EXPECT_EQ(readGifHeader(wrongSignature).failure(), DecodeFailure::WrongSignature);
    EXPECT_EQ(readGifHeader(Bytes(good.begin(), good.begin() + 13 + 767)).failure(),
              DecodeFailure::Truncated);
    EXPECT_TRUE(readGifHeader(Bytes(good.begin(), good.begin() + 13 + 768)));
}

struct GifImageCase {
    const char* name;
    int width;
    int height;
    int colours;
    int minimumCodeSize;
    bool interlaced;
    bool clearWhenFull;
};

void PrintTo(const GifImageCase& value, std::ostream* stream) {
    *stream << value.name;
}

class GifImageDecoding : public ::testing::TestWithParam<GifImageCase> {};

TEST_P(GifImageDecoding, GivesTheIndexesOfEveryRow) {
    const GifImageCase& c = GetParam();
    GifWriter::Image image = imageOf(c.width, c.height, c.colours);
    image.minimumCodeSize = c.minimumCodeSize;
    image.interlaced = c.interlaced;
    image.clearWhenFull = c.clearWhenFull;
    const Bytes bytes = GifWriter().header(c.width, c.height, 256).image(image).trailer().bytes();
    const std::optional<GifImage> decoded = firstImage(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->indexes.layout, PixelLayout::Indexed8);
    EXPECT_EQ(decoded->indexes.width, c.width);
    EXPECT_EQ(decoded->indexes.height, c.height);
    EXPECT_EQ(decoded->indexes.bytesPerRow % 4, 0);
    expectIndexes(decoded->indexes, image.indexes, c.width, c.height);
}

INSTANTIATE_TEST_SUITE_P(
    Images, GifImageDecoding,
    ::testing::Values(GifImageCase{"Small", 7, 5, 4, 2, false, true},
                      GifImageCase{"ByteIndexes", 61, 43, 256, 8, false, true},
                      // Enough pixels for the code table to fill and start over several times.
                      GifImageCase{"TableRefills", 401, 233, 200, 8, false, true},
                      GifImageCase{"FullTableWithoutClear", 301, 211, 230, 8, false, false},
                      GifImageCase{"FullTableWithoutClearSmallCodes", 200, 100, 4, 2, false, false},
                      GifImageCase{"Interlaced", 9, 21, 16, 4, true, true},
                      GifImageCase{"InterlacedFewRows", 5, 3, 16, 4, true, true},
                      GifImageCase{"InterlacedOneRow", 5, 1, 16, 4, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GifInterlace, FillsRowsInFourPasses) {
    // Stored row k holds the value k, so each decoded row shows which stored row landed there.
    std::vector<std::uint8_t> stored;
    for (int k = 0; k < 10; ++k) {
        stored.insert(stored.end(), 2, std::uint8_t(k));
    }
    const Bytes bytes = GifWriter()
                            .header(2, 10, 16)
                            .rawImage(2, 10, 4, builders::lzwEncode(stored, 4), 0x40)
                            .trailer()
                            .bytes();
    const std::optional<GifImage> decoded = firstImage(bytes);
    ASSERT_TRUE(decoded);
    // Passes: rows 0, 8; row 4; rows 2, 6; rows 1, 3, 5, 7, 9.
    const int storedRowOf[10] = {0, 5, 3, 6, 2, 7, 4, 8, 1, 9};
    for (int y = 0; y < 10; ++y) {
        EXPECT_EQ(decoded->indexes.pixels[std::size_t(y) * decoded->indexes.bytesPerRow],
                  storedRowOf[y])
            << "row " << y;
    }
}

TEST(GifColourTables, LocalTableReplacesTheGlobalOne) {
    GifWriter::Image image = imageOf(4, 4, 16);
    image.localColours = 16;
    const std::optional<GifImage> local =
        firstImage(GifWriter().header(4, 4, 16).image(image).trailer().bytes());
    ASSERT_TRUE(local);
    EXPECT_EQ(local->indexes.palette[3], sampleColour(103));
    const std::optional<GifImage> global =
        firstImage(GifWriter().header(4, 4, 16).image(imageOf(4, 4, 16)).trailer().bytes());
    ASSERT_TRUE(global);
    EXPECT_EQ(global->indexes.palette[3], sampleColour(3));
}

TEST(GifExtensions, AreSkippedAndGraphicControlApplies) {
    const Bytes bytes = GifWriter()
                            .header(4, 3, 4)
                            .extension(0xFF, Bytes(11 + 300, 'x'))
                            .extension(0xFE, Bytes{'h', 'i'})
                            .graphicControl(2, true, 3, 25)
                            .extension(0x01, Bytes(12, 0))
                            .image(imageOf(4, 3, 4))
                            .trailer()
                            .bytes();
    const std::optional<GifImage> image = firstImage(bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->disposal, GifDisposal::RestoreBackground);
    EXPECT_TRUE(image->hasTransparency);
    EXPECT_EQ(image->transparentIndex, 3);
    EXPECT_EQ(image->delayCentiseconds, 25);
    expectIndexes(image->indexes, pattern(4, 3, 4), 4, 3);
}

TEST(GifWalk, PlaysTheImagesInALoop) {
    GifWriter::Image second = imageOf(3, 2, 4);
    second.left = 1;
    second.top = 2;
    second.indexes.assign(6, 3);
    const Bytes bytes = GifWriter()
                            .header(4, 4, 4)
                            .graphicControl(1, false, 0, 10)
                            .image(imageOf(4, 4, 4))
                            .graphicControl(3, false, 0, 20)
                            .image(second)
                            .trailer()
                            .bytes();
    const std::optional<GifStream> stream = readGifHeader(bytes);
    ASSERT_TRUE(stream);
    std::size_t position = stream->firstBlock;
    for (int round = 0; round < 2; ++round) {
        const std::optional<GifImage> first = decodeNextGifImage(*stream, position);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->delayCentiseconds, 10);
        EXPECT_EQ(first->disposal, GifDisposal::Keep);
        EXPECT_FALSE(gifEndsAt(*stream, position));
        const std::optional<GifImage> next = decodeNextGifImage(*stream, position);
        ASSERT_TRUE(next);
        EXPECT_EQ(next->left, 1);
        EXPECT_EQ(next->top, 2);
        EXPECT_EQ(next->delayCentiseconds, 20);
        EXPECT_EQ(next->disposal, GifDisposal::RestorePrevious);
        EXPECT_EQ(next->indexes.pixels[0], 3);
        EXPECT_TRUE(gifEndsAt(*stream, position));
    }
}

TEST(GifWalk, ZeroByteWhereABlockStartsActsAsTheTrailer) {
    const Bytes bytes = GifWriter().header(4, 4, 4).image(imageOf(4, 4, 4)).byte(0).bytes();
    const std::optional<GifStream> stream = readGifHeader(bytes);
    ASSERT_TRUE(stream);
    std::size_t position = stream->firstBlock;
    ASSERT_TRUE(decodeNextGifImage(*stream, position));
    EXPECT_TRUE(gifEndsAt(*stream, position));
    const std::size_t afterFirst = position;
    ASSERT_TRUE(decodeNextGifImage(*stream, position));
    EXPECT_EQ(position, afterFirst);
}

TEST(GifPicture, FirstImageOnTheLogicalScreen) {
    GifWriter::Image image = imageOf(5, 3, 16);
    image.left = 2; // offsets play no part: the image goes to the top left
    image.top = 1;
    const Bytes bytes = GifWriter().header(8, 6, 16, 9).image(image).trailer().bytes();
    const std::optional<Picture> picture = decodePicture(bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->format, PictureFormat::Gif);
    EXPECT_EQ(picture->layout, PixelLayout::Indexed8);
    EXPECT_EQ(picture->width, 8);
    EXPECT_EQ(picture->height, 6);
    EXPECT_EQ(picture->palette[1], sampleColour(1));
    expectIndexes(*picture, image.indexes, 5, 3);
    EXPECT_EQ(picture->pixels[5], 9); // right of the image: background index
    EXPECT_EQ(picture->pixels[std::size_t(3) * picture->bytesPerRow], 9);
}

TEST(GifPicture, ImageLargerThanTheScreenIsClipped) {
    GifWriter::Image image = imageOf(9, 7, 16);
    const std::optional<Picture> picture =
        decodePicture(GifWriter().header(4, 3, 16).image(image).trailer().bytes());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 4);
    EXPECT_EQ(picture->height, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(picture->pixels[std::size_t(y) * picture->bytesPerRow + x],
                      image.indexes[std::size_t(y) * 9 + x]);
        }
    }
}

TEST(GifData, EndingBeforeTheEndCodeKeepsWhatWasDecoded) {
    // Literal codes for the first three pixels, then the data stops.
    const Bytes codes = builders::packCodes({{4, 3}, {1, 3}, {2, 3}, {3, 3}});
    const std::optional<GifImage> image =
        firstImage(GifWriter().header(4, 2, 4).rawImage(4, 2, 2, codes).trailer().bytes());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->indexes.pixels[0], 1);
    EXPECT_EQ(image->indexes.pixels[1], 2);
    EXPECT_EQ(image->indexes.pixels[2], 3);
    EXPECT_EQ(image->indexes.pixels[3], 0);
}

TEST(GifData, StringCodesAndTheCodeJustBeingDefined) {
    // min code size 2: clear 4, end 5. Codes: 1, 6 (= 1 1, defined by this very code), 6, 7.
    const Bytes codes = builders::packCodes({{4, 3}, {1, 3}, {6, 3}, {6, 3}, {7, 4}, {5, 4}});
    const std::optional<GifImage> image =
        firstImage(GifWriter().header(8, 1, 4).rawImage(8, 1, 2, codes).trailer().bytes());
    ASSERT_TRUE(image);
    // 1 | 1 1 | 1 1 | 1 1 1 (code 7 = code 6 plus the first of the next)
    const std::vector<std::uint8_t> expected(8, 1);
    expectIndexes(image->indexes, expected, 8, 1);
}

struct BrokenGif {
    const char* name;
    Bytes bytes;
    DecodeFailure failure;
};

void PrintTo(const BrokenGif& value, std::ostream* stream) {
    *stream << value.name;
}

class BrokenGifDecoding : public ::testing::TestWithParam<BrokenGif> {};

TEST_P(BrokenGifDecoding, GivesNoImageForItsReason) {
    EXPECT_EQ(firstImage(GetParam().bytes).failure(), GetParam().failure);
    EXPECT_EQ(decodeGifPicture(GetParam().bytes).failure(), GetParam().failure);
    EXPECT_FALSE(decodePicture(GetParam().bytes));
}

Bytes withCodes(const std::vector<std::pair<unsigned, unsigned>>& codes) {
    return GifWriter()
        .header(4, 4, 4)
        .rawImage(4, 4, 2, builders::packCodes(codes))
        .trailer()
        .bytes();
}

Bytes cut(const Bytes& bytes, std::size_t keep) {
    return Bytes(bytes.begin(), bytes.begin() + std::ptrdiff_t(keep));
}

const Bytes oneImage = GifWriter().header(16, 16, 4).image(imageOf(16, 16, 4)).trailer().bytes();

INSTANTIATE_TEST_SUITE_P(
    Failures, BrokenGifDecoding,
    ::testing::Values(
        BrokenGif{"NoImage", GifWriter().header(4, 4, 4).extension(0xFE, {'a'}).trailer().bytes(),
                  DecodeFailure::NoImage},
        BrokenGif{"NothingAfterHeader", GifWriter().header(4, 4, 4).bytes(),
                  DecodeFailure::NoImage},
        BrokenGif{"UnknownExtension",
                  GifWriter().header(4, 4, 4).extension(0x02, {1}).image(imageOf(4, 4, 4)).bytes(),
                  DecodeFailure::UnknownBlock},
        BrokenGif{"UnknownBlock",
                  GifWriter().header(4, 4, 4).byte('x').image(imageOf(4, 4, 4)).bytes(),
                  DecodeFailure::UnknownBlock},
        BrokenGif{"ExtensionIntroducerLast", GifWriter().header(4, 4, 4).byte(0x21).bytes(),
                  DecodeFailure::Truncated},
        BrokenGif{
            "ExtensionRunsPastEnd",
            cut(GifWriter().header(4, 4, 4).extension(0xFE, Bytes(100, 'c')).bytes(), 13 + 12 + 50),
            DecodeFailure::Truncated},
        BrokenGif{"ImageDataRunsPastEnd", cut(oneImage, oneImage.size() - 4),
                  DecodeFailure::Truncated},
        BrokenGif{"DescriptorCut", cut(oneImage, 13 + 12 + 5), DecodeFailure::Truncated},
        BrokenGif{"LocalTableCut",
                  [] {
                      GifWriter::Image image = imageOf(2, 2, 4);
                      image.localColours = 256;
                      const Bytes bytes = GifWriter().header(2, 2, 4).image(image).bytes();
                      return cut(bytes, 13 + 12 + 10 + 300);
                  }(),
                  DecodeFailure::Truncated},
        BrokenGif{"UndefinedCode", withCodes({{4, 3}, {1, 3}, {7, 3}}),
                  DecodeFailure::BrokenCodeChain},
        BrokenGif{"StringCodeFirst", withCodes({{4, 3}, {6, 3}, {5, 3}}),
                  DecodeFailure::BrokenCodeChain},
        BrokenGif{"StringCodeAfterClear", withCodes({{4, 3}, {1, 3}, {2, 3}, {4, 3}, {6, 3}}),
                  DecodeFailure::BrokenCodeChain},
        BrokenGif{"CodeSizeTooLarge", GifWriter().header(4, 4, 4).rawImage(4, 4, 9, {0}).bytes(),
                  DecodeFailure::BadCodeSize},
        BrokenGif{"CodeSizeTooSmall", GifWriter().header(4, 4, 4).rawImage(4, 4, 1, {0}).bytes(),
                  DecodeFailure::BadCodeSize},
        BrokenGif{"ZeroSizedImage", GifWriter().header(4, 4, 4).rawImage(0, 4, 2, {0x0C}).bytes(),
                  DecodeFailure::NoPixels}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GifLimits, ScreenOverThePixelLimitIsRefused) {
    const Bytes bytes = GifWriter().header(8, 8, 4).image(imageOf(8, 8, 4)).trailer().bytes();
    EXPECT_TRUE(decodePicture(bytes, DecodeLimits{64}));
    EXPECT_FALSE(decodePicture(bytes, DecodeLimits{63}));
    EXPECT_EQ(decodeGifPicture(bytes, DecodeLimits{63}).failure(), DecodeFailure::OverPixelLimit);
}

TEST(GifLimits, ScreenLargerThanItsImageOverTheLimitIsRefused) {
    const Bytes bytes = GifWriter().header(16, 16, 4).image(imageOf(4, 4, 4)).trailer().bytes();
    EXPECT_TRUE(decodeGifPicture(bytes, DecodeLimits{256}));
    EXPECT_EQ(decodeGifPicture(bytes, DecodeLimits{255}).failure(), DecodeFailure::OverPixelLimit);
}

} // namespace
} // namespace korvanta
