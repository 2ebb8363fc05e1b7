/*
 * Checks JPEG decoding against other decoders rather than against the source image, since the
 * compression is lossy and the original pixels do not come back exactly. Test cards are encoded in
 * memory, decoded with decodePicture and compared byte for byte with a reference decode, and once
 * with the djpeg program where it exists. Files cut short after their headers must still give a
 * picture of full size, while broken headers and oversized pictures must fail with a particular
 * reason. Those reasons are read from decodeJpeg directly, as decodePicture returns only an
 * optional.
 */
#include "picture/decode.h"
#include "picture/jpeg_decoder.h"
#include "tests/support/picture_builders.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace korvanta {
namespace {

using builders::Bytes;
using builders::JpegSettings;

// The defaults give subsampled colour without restart markers; the parameterised cases switch both
// to reach the other decoding paths.
Bytes colourJpeg(int width, int height, bool fullChroma = false, int restartInterval = 0) {
    return builders::encodeJpeg(JpegSettings{width, height, 3, builders::testCard(width, height, 3),
                                             90, fullChroma, restartInterval});
}

Bytes greyJpeg(int width, int height) {
    return builders::encodeJpeg(
        JpegSettings{width, height, 1, builders::testCard(width, height, 1)});
}

// The row length is checked before the bytes because the flat comparison is only meaningful when
// rows follow each other without padding. A failed ASSERT leaves this helper but not the test that
// called it.
void expectSamePixels(const Picture& picture, const builders::RgbImage& reference) {
    ASSERT_EQ(picture.width, reference.width);
    ASSERT_EQ(picture.height, reference.height);
    ASSERT_EQ(picture.bytesPerRow, reference.width * 3);
    EXPECT_TRUE(std::ranges::equal(picture.pixels, reference.rgb));
}

struct JpegCase {
    // Used as the test name's suffix, so it must be unique and free of spaces and punctuation.
    const char* name;
    Bytes bytes;
};

void PrintTo(const JpegCase& value, std::ostream* stream) {
    *stream << value.name;
}

class JpegDecoding : public ::testing::TestWithParam<JpegCase> {};

TEST_P(JpegDecoding, MatchesLibjpegDecodingFromMemory) {
    const std::optional<Picture> picture = decodePicture(GetParam().bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->format, PictureFormat::Jpeg);
    EXPECT_EQ(picture->layout, PixelLayout::Rgb24);
    const std::optional<builders::RgbImage> reference =
        builders::referenceJpegDecode(GetParam().bytes);
    ASSERT_TRUE(reference);
    expectSamePixels(*picture, *reference);
}

// The sizes are not whole multiples of the coding blocks, so the right and bottom edges need
// cropping: 67 x 45 in blocks of 16 leaves 3 columns and 13 rows over.
INSTANTIATE_TEST_SUITE_P(Files, JpegDecoding,
                         ::testing::Values(JpegCase{"Colour420", colourJpeg(67, 45)},
                                           JpegCase{"Colour444WithRestarts",
                                                    colourJpeg(70, 33, true, 3)},
                                           JpegCase{"Grey", greyJpeg(41, 29)},
                                           // Kilobytes of input, all in libjpeg's buffer at once.
                                           JpegCase{"ManyKilobytes", colourJpeg(300, 200)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JpegGrey, EachGreyValueBecomesRedGreenAndBlue) {
    const Bytes bytes = greyJpeg(16, 8);
    const std::optional<Picture> picture = decodePicture(bytes);
    ASSERT_TRUE(picture);
    // Equal channels alone would also be true of a picture that is black throughout, so at least
    // one pixel must differ from the first.
    bool sawVariety = false;
    for (std::size_t i = 0; i < picture->pixels.size(); i += 3) {
        ASSERT_EQ(picture->pixels[i], picture->pixels[i + 1]);
        ASSERT_EQ(picture->pixels[i], picture->pixels[i + 2]);
        sawVariety = sawVariety || picture->pixels[i] != picture->pixels[0];
    }
    EXPECT_TRUE(sawVariety);
}

// The same file through libjpeg-turbo's own command-line decoder, where it is installed.
std::optional<builders::RgbImage> decodeWithDjpeg(const Bytes& jpeg) {
    // With an error code the lookup does not throw, and a machine without a temporary folder ends
    // in an empty result.
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error) {
        return std::nullopt;
    }
    // The random number keeps test processes running at the same time from overwriting each
    // other's files.
    const std::string inputName =
        (folder / ("korvanta_jpeg_" + std::to_string(std::random_device{}()))).string();
    const std::string outputName = inputName + ".ppm";
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before djpeg opens it.
    std::ofstream(inputName, std::ios::binary)
        .write(reinterpret_cast<const char*>(jpeg.data()), std::streamsize(jpeg.size()));
    const std::string command =
        std::string("djpeg -ppm -outfile ") + outputName + " " + inputName + " 2>/dev/null";
    const int status = std::system(command.c_str());
    std::ifstream ppm(outputName, std::ios::binary);
    // Removed before the result is looked at, so both ways out below have only the output file
    // left to delete.
    std::remove(inputName.c_str());
    builders::RgbImage image;
    std::string magic;
    int maximum = 0;
    // The header of a binary PPM is the magic P6, width, height and largest sample value as text.
    // A failing exit status is tested first, so leftovers of a failed run are not parsed.
    if (status != 0 || !(ppm >> magic >> image.width >> image.height >> maximum) || magic != "P6") {
        std::remove(outputName.c_str());
        return std::nullopt;
    }
    // Exactly one whitespace byte separates the header from the samples, and the extraction above
    // leaves it unread. Without this every sample would be shifted by one byte.
    ppm.get();
    image.rgb.assign(std::istreambuf_iterator<char>(ppm), {});
    std::remove(outputName.c_str());
    return image;
}

TEST(JpegReference, MatchesDjpeg) {
    // A missing program skips the test; once it is found, a failed run of it counts as a test
    // failure.
    if (std::system("command -v djpeg >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "djpeg is not installed";
    }
    const Bytes bytes = colourJpeg(123, 77);
    const std::optional<builders::RgbImage> reference = decodeWithDjpeg(bytes);
    ASSERT_TRUE(reference);
    const std::optional<Picture> picture = decodePicture(bytes);
    ASSERT_TRUE(picture);
    expectSamePixels(*picture, *reference);
}

TEST(JpegCutShort, GivesAPictureOfFullSize) {
    const Bytes whole = colourJpeg(64, 64);
    const std::optional<Picture> complete = decodePicture(whole);
    ASSERT_TRUE(complete);
    const Bytes cut(whole.begin(), whole.begin() + std::ptrdiff_t(whole.size() * 2 / 3));
    const std::optional<Picture> partial = decodePicture(cut);
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->width, 64);
    EXPECT_EQ(partial->height, 64);
    // The first rows were fully present in the bytes and decode as in the whole file.
    const std::size_t firstRows = std::size_t(8) * partial->bytesPerRow;
    EXPECT_TRUE(std::equal(partial->pixels.begin(), partial->pixels.begin() + firstRows,
                           complete->pixels.begin()));
    // Shows that the cut really removed picture data; otherwise the checks above would say nothing
    // about short files.
    EXPECT_NE(partial->pixels, complete->pixels);
}

TEST(JpegCutShort, CutRightAfterTheHeaderStillGivesFullSize) {
    const Bytes whole = colourJpeg(32, 24);
    // Cut just after the start-of-scan segment: no entropy-coded data at all.
    std::size_t scanEnd = 0;
    for (std::size_t i = 0; i + 3 < whole.size(); ++i) {
        if (whole[i] == 0xFF && whole[i + 1] == 0xDA) {
            // The two bytes after the marker are a big-endian length that counts itself but not
            // the marker. Adding it to i + 2 therefore gives the first byte after the segment: a
            // length of 12 ends at i + 14.
            scanEnd = i + 2 + (std::size_t(whole[i + 2]) << 8 | whole[i + 3]);
            break;
        }
    }
    // Zero means that no scan marker was found, and the cut would then leave an empty file.
    ASSERT_GT(scanEnd, 0u);
    const std::optional<Picture> picture =
        decodePicture(Bytes(whole.begin(), whole.begin() + scanEnd));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 32);
    EXPECT_EQ(picture->height, 24);
}

struct BrokenJpeg {
    const char* name;
    Bytes bytes;
    DecodeFailure failure;
};

void PrintTo(const BrokenJpeg& value, std::ostream* stream) {
    *stream << value.name;
}

class BrokenJpegDecoding : public ::testing::TestWithParam<BrokenJpeg> {};

TEST_P(BrokenJpegDecoding, GivesNoPictureForItsReason) {
    EXPECT_EQ(decodeJpeg(GetParam().bytes).failure(), GetParam().failure);
}

Bytes garbageAfterStart() {
    Bytes bytes{0xFF, 0xD8};
    for (int i = 0; i < 500; ++i) {
        // The remainder lies between 0 and 250, so 0xFF, which begins every marker, does not occur
        // in these bytes.
        bytes.push_back(std::uint8_t(i * 7 % 251 == 0xFF ? 0 : i * 7 % 251));
    }
    return bytes;
}

// The frame header claims 12-bit samples, which this libjpeg does not decode.
Bytes twelveBitPrecision() {
    Bytes bytes = colourJpeg(16, 16);
    for (std::size_t i = 0; i + 4 < bytes.size(); ++i) {
        // The first baseline frame header: two marker bytes, two of length, then the sample
        // precision at i + 4. The rest of the file stays valid, so the precision is the only thing
        // to object to.
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {
            bytes[i + 4] = 12;
            break;
        }
    }
    return bytes;
}

Bytes headerCut() {
    const Bytes whole = colourJpeg(16, 16);
    // A quantisation table alone has 64 entries, so 40 bytes end well before the headers do.
    return Bytes(whole.begin(), whole.begin() + 40);
}

// Separates bytes that run out, which are Truncated, from a stream that is complete but holds
// tables and no picture, which is NoImage.
INSTANTIATE_TEST_SUITE_P(
    Failures, BrokenJpegDecoding,
    ::testing::Values(
        BrokenJpeg{"NoBytes", {}, DecodeFailure::Truncated},
        BrokenJpeg{"TablesOnly", builders::jpegTablesOnly(), DecodeFailure::NoImage},
        // libjpeg looks for a marker until the bytes run out.
        BrokenJpeg{"GarbageAfterStart", garbageAfterStart(), DecodeFailure::Truncated},
        BrokenJpeg{"CutInsideTheHeaders", headerCut(), DecodeFailure::Truncated},
        BrokenJpeg{"StartMarkerOnly", {0xFF, 0xD8}, DecodeFailure::Truncated},
        BrokenJpeg{"TwelveBitSamples", twelveBitPrecision(), DecodeFailure::CorruptData},
        BrokenJpeg{
            "NoStartMarker", {'G', 'I', 'F', '8', '9', 'a', 0, 0}, DecodeFailure::WrongSignature}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JpegLimits, PictureOverThePixelLimitIsRefused) {
    const Bytes bytes = colourJpeg(16, 16);
    // 16 x 16 is exactly 256 pixels, so the limit itself is still allowed and one less is refused.
    EXPECT_TRUE(decodeJpeg(bytes, DecodeLimits{256}));
    EXPECT_EQ(decodeJpeg(bytes, DecodeLimits{255}).failure(), DecodeFailure::OverPixelLimit);
}

TEST(JpegLimits, HugeDeclaredSizeFailsWithoutDecoding) {
    // A frame header claiming 65000 x 65000 pixels, then nothing.
    Bytes bytes = colourJpeg(16, 16);
    for (std::size_t i = 0; i + 8 < bytes.size(); ++i) {
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {
            // Height and then width follow the precision, both big-endian, and 0xFDE8 is 65000.
            // The product, 4,225,000,000, does not fit a signed 32-bit integer, so the limit check
            // has to count in a wider type. Each side stays below libjpeg's own maximum of 65500,
            // which leaves the refusal to the pixel limit.
            bytes[i + 5] = bytes[i + 7] = 0xFD;
            bytes[i + 6] = bytes[i + 8] = 0xE8;
            break;
        }
    }
    EXPECT_EQ(decodeJpeg(bytes).failure(), DecodeFailure::OverPixelLimit);
}

} // namespace
} // namespace korvanta
