/*
 * Builds small pictures in memory, writes them with the BMP, GIF, ICO and JPEG tools, and reads
 * the files back through decodePicture. The lossless formats are compared pixel by pixel; JPEG
 * changes its samples, so there the size, the segments or the exact file length are checked. The
 * length-fitting tests first measure an unpadded file and then ask for a little more than that.
 * The pictures come from fixed formulas and a fixed seed, so each run works on the same bytes.
 */
#include "picture/decode.h"
#include "tests/support/jpeg_structure.h"
#include "tools/bmp_writer.h"
#include "tools/gif_writer.h"
#include "tools/ico_writer.h"
#include "tools/jpeg_encoder.h"
#include "tools/jpeg_metadata.h"
#include "tools/length_fitting.h"

#include <gtest/gtest.h>

#include <span>
#include <stdexcept>
#include <string>

namespace korvanta::test {
namespace {

using tools::Bytes;

// Deterministic pseudo-random bytes, so that the LZW dictionary fills up.
class NoiseSource {
  public:
    // A linear congruential generator whose unsigned state wraps modulo 2^32. The byte is taken
    // from bits 16 to 23 because the low bits of such a generator repeat after a few steps. From
    // the seed 7 the state becomes 3429651764, and the first byte is 108.
    std::uint8_t next() {
        state_ = state_ * 1103515245u + 12345u;
        return std::uint8_t(state_ >> 16);
    }

  private:
    std::uint32_t state_ = 7;
};

// These run from hard to easy for LZW: noise has few repeats, stripes repeat within and across
// rows, and a flat picture is a single long run.
enum class Pattern { Noise, Stripes, Flat };

tools::IndexedImage indexedImage(int width, int height, Pattern pattern) {
    tools::IndexedImage image{width, height, {}, {}};
    for (std::uint32_t entry = 0; entry < 256; ++entry) {
        // The factor is odd, so the 256 products stay distinct even after the cut to 24 bits,
        // which only entry 255 needs. With no colour occurring twice, equal colours in a
        // comparison mean equal indices.
        image.palette.push_back(entry * 0x010203u & 0xFFFFFF);
    }
    NoiseSource noise;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            switch (pattern) {
            case Pattern::Noise:
                image.indices.push_back(noise.next());
                break;
            case Pattern::Stripes:
                // Diagonal steps three pixels wide in seven values from 0 to 186: x = 10, y = 2
                // gives (3 + 2) % 7 * 31 = 155.
                image.indices.push_back(std::uint8_t((x / 3 + y) % 7 * 31));
                break;
            case Pattern::Flat:
                image.indices.push_back(200);
                break;
            }
        }
    }
    return image;
}

// Compares colours through each side's own palette, so a decoder may number its entries
// differently. A failed ASSERT leaves only this helper; the calling test goes on.
void expectSameIndexedPicture(const Bytes& file, const tools::IndexedImage& image) {
    const std::optional<Picture> picture = decodePicture(file);
    ASSERT_TRUE(picture.has_value());
    ASSERT_EQ(picture->layout, PixelLayout::Indexed8);
    ASSERT_EQ(picture->width, image.width);
    ASSERT_EQ(picture->height, image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Decoded rows are bytesPerRow apart, which may exceed the width, while the source
            // indices are packed without gaps.
            const std::uint8_t decoded =
                picture->pixels[std::size_t(y) * std::size_t(picture->bytesPerRow) + x];
            const std::uint8_t written = image.indices[std::size_t(y * image.width + x)];
            ASSERT_EQ(picture->palette[decoded], image.palette[written])
                << "pixel (" << x << ", " << y << ")";
        }
    }
}

struct LzwCase {
    std::string name;
    Pattern pattern;
    unsigned dictionaryLimit;
    bool oneByteSubBlocks;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const LzwCase& lzwCase, std::ostream* out) {
    *out << lzwCase.name;
}

class GifCodeStream : public ::testing::TestWithParam<LzwCase> {};

// A GIF sub-block holds at most 255 data bytes behind one length byte. The fewest blocks are thus
// the length divided by 255, rounded up: 256 bytes need (256 + 254) / 255 = 2. One-byte sub-blocks
// are the other extreme, with a length byte for each data byte. Either way the file grows by
// exactly one byte per block.
TEST_P(GifCodeStream, DecodesToTheSameIndices) {
    const tools::IndexedImage image = indexedImage(211, 67, GetParam().pattern);
    const Bytes codeStream = tools::compressLzw(image.indices, GetParam().dictionaryLimit);
    const std::size_t subBlocks =
        GetParam().oneByteSubBlocks ? codeStream.size() : (codeStream.size() + 254) / 255;
    const Bytes file = tools::writeGif(image, codeStream, subBlocks);
    EXPECT_EQ(file.size(), tools::gifFixedBytes + codeStream.size() + subBlocks);
    expectSameIndexedPicture(file, image);
}

// The limits sit where a code stream is easily got wrong. 4096 is the most that GIF's 12-bit codes
// can number, and at 512 and 1024 the code width changes. For 8-bit indices the codes up to 257
// are taken from the start, so 259 leaves hardly any room before the dictionary is cleared again.
INSTANTIATE_TEST_SUITE_P(
    Limits, GifCodeStream,
    ::testing::Values(LzwCase{"NoiseFullDictionary", Pattern::Noise, 4096, false},
                      LzwCase{"NoiseAt600", Pattern::Noise, 600, false},
                      LzwCase{"NoiseAtWidthBoundary", Pattern::Noise, 512, false},
                      LzwCase{"StripesFullDictionary", Pattern::Stripes, 4096, false},
                      LzwCase{"StripesClearedOften", Pattern::Stripes, 259, true},
                      LzwCase{"FlatFullDictionary", Pattern::Flat, 4096, false},
                      LzwCase{"FlatAt1024", Pattern::Flat, 1024, true}),
    [](const auto& info) { return info.param.name; });

TEST(GifLengthFitting, ReachesTheTargetAndStillDecodes) {
    const tools::IndexedImage image = indexedImage(120, 40, Pattern::Stripes);
    const std::size_t codeStream = tools::compressLzw(image.indices, 4096).size();
    // The length with a full dictionary and the largest sub-blocks, so the extra bytes asked for
    // have to come from a less compact encoding.
    const std::size_t natural = tools::gifFixedBytes + codeStream + (codeStream + 254) / 255;
    for (std::size_t extra : {std::size_t(1), std::size_t(500), std::size_t(3000)}) {
        SCOPED_TRACE("extra bytes " + std::to_string(extra));
        const Bytes file = tools::fitGifToLength(image, natural + extra);
        EXPECT_EQ(file.size(), natural + extra);
        expectSameIndexedPicture(file, image);
    }
    // The fixed parts alone leave no room for a code stream, so this target has to be refused.
    EXPECT_THROW(tools::fitGifToLength(image, tools::gifFixedBytes), std::invalid_argument);
}

TEST(BmpWriter, EightBitRowsArePaddedAndBottomUp) {
    const tools::IndexedImage image = indexedImage(13, 7, Pattern::Noise);
    const Bytes file = tools::writeBmp8(image, 3739, 43);
    // Headers of 14 and 40 bytes, 256 palette entries of 4 bytes, and 7 rows whose 13 bytes are
    // padded to a multiple of four, 16: 1190 bytes in all.
    EXPECT_EQ(file.size(), 14u + 40 + 1024 + 16 * 7);
    const std::optional<Picture> picture = decodePicture(file);
    ASSERT_TRUE(picture.has_value());
    ASSERT_EQ(picture->width, 13);
    ASSERT_EQ(picture->height, 7);
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 13; ++x) {
            // The decoded picture has three bytes per pixel, red first, and its top row first,
            // although the file stores indices from the bottom row up.
            const std::size_t at = std::size_t(y) * std::size_t(picture->bytesPerRow) + x * 3;
            const std::uint32_t decoded = std::uint32_t(picture->pixels[at]) << 16 |
                                          std::uint32_t(picture->pixels[at + 1]) << 8 |
                                          picture->pixels[at + 2];
            ASSERT_EQ(decoded, image.palette[image.indices[std::size_t(y * 13 + x)]])
                << "pixel (" << x << ", " << y << ")";
        }
    }
}

TEST(BmpWriter, TwentyFourBitPixelsComeBackInTheirPlaces) {
    tools::RgbImage image{5, 3, {}};
    for (int i = 0; i < 5 * 3 * 3; ++i) {
        // The 45 values run from 1 to 221 without wrapping, so all differ and a swapped channel,
        // pixel or row would show. A row is 15 bytes, padded to 16 in the file.
        image.rgb.push_back(std::uint8_t(i * 5 + 1));
    }
    const Bytes file = tools::writeBmp24(image, 3780);
    EXPECT_EQ(file.size(), 54u + 16 * 3);
    const std::optional<Picture> picture = decodePicture(file);
    ASSERT_TRUE(picture.has_value());
    ASSERT_EQ(picture->layout, PixelLayout::Rgb24);
    for (int y = 0; y < 3; ++y) {
        for (int i = 0; i < 15; ++i) {
            EXPECT_EQ(picture->pixels[std::size_t(y) * std::size_t(picture->bytesPerRow) + i],
                      image.rgb[std::size_t(y * 15 + i)]);
        }
    }
}

// The 48-pixel image comes first, yet the decoder is expected to give the 32-pixel one. The third
// channel holds the image's size, so pixels taken from the wrong image would show.
TEST(IcoWriter, ImagesKeepColourAndTransparency) {
    std::vector<tools::RgbaImage> images;
    for (int size : {48, 32}) {
        tools::RgbaImage image{size, size, {}};
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const bool opaque = (x + y) % 3 != 0;
                image.rgba.insert(image.rgba.end(),
                                  {std::uint8_t(x * 5), std::uint8_t(y * 7), std::uint8_t(size),
                                   std::uint8_t(opaque ? 255 : 0)});
            }
        }
        images.push_back(image);
    }
    const Bytes file = tools::writeIco(images);
    const std::optional<Picture> picture = decodePicture(file);
    ASSERT_TRUE(picture.has_value());
    ASSERT_EQ(picture->layout, PixelLayout::Rgba32);
    ASSERT_EQ(picture->width, 32);
    const tools::RgbaImage& written = images[1];
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const std::size_t decoded = std::size_t(y) * std::size_t(picture->bytesPerRow) + x * 4;
            const std::size_t source = std::size_t(y * 32 + x) * 4;
            ASSERT_EQ(picture->pixels[decoded + 3], written.rgba[source + 3]);
            // Colour is compared for opaque pixels only; for transparent ones the alpha alone has
            // to match.
            if (written.rgba[source + 3] == 255) {
                ASSERT_EQ(picture->pixels[decoded], written.rgba[source]);
                ASSERT_EQ(picture->pixels[decoded + 1], written.rgba[source + 1]);
                ASSERT_EQ(picture->pixels[decoded + 2], written.rgba[source + 2]);
            }
        }
    }
}

TEST(ExifPadding, AddsExactlyTheBytesAsked) {
    tools::ExifFields fields;
    fields.orientation = 1;
    const std::size_t bare = tools::exifPayload(fields).size();
    // An Exif directory entry takes 12 bytes and holds up to four bytes of value itself. So 12 is
    // an entry with nothing outside it, and 17 = 12 + 5 is the first size whose value lies
    // elsewhere; sizes between the two cannot be made.
    for (std::size_t padding : {std::size_t(12), std::size_t(17), std::size_t(300)}) {
        fields.paddingBytes = padding;
        const Bytes payload = tools::exifPayload(fields);
        EXPECT_EQ(payload.size(), bare + padding);
        EXPECT_EQ(exifOrientation(payload), 1u);
    }
    fields.paddingBytes = 13; // more than the entry, too little to move its value out of line
    EXPECT_THROW(tools::exifPayload(fields), std::invalid_argument);
}

// Grid lines make sharp edges and the green channel carries noise from 0 to 15, which gives the
// encoder plenty of detail. No channel wraps: green reaches at most 95 * 2 + 15 = 205.
tools::RgbImage busyPicture() {
    tools::RgbImage image{96, 64, {}};
    NoiseSource noise;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 96; ++x) {
            const bool line = x % 9 == 0 || y % 7 == 0;
            image.rgb.insert(image.rgb.end(),
                             {line ? std::uint8_t(30) : std::uint8_t(250),
                              std::uint8_t(x * 2 + (noise.next() & 15)), std::uint8_t(y * 3)});
        }
    }
    return image;
}

TEST(JpegLengthFitting, ReachesEveryTargetWithTheExifPadding) {
    tools::JpegToFit request;
    request.image = busyPicture();
    request.layout.markers = {{0xE1, {}}};
    request.exif.orientation = 1;
    // Measured with the empty APP1 marker in place but no Exif data, as the base for the targets.
    // The smallest target leaves only 60 bytes above it.
    const std::size_t coarsest =
        tools::encodeJpeg(request.image, request.layout, tools::scaledQuantisation(5000, 0)).size();
    for (std::size_t target : {coarsest + 60, coarsest + 1500, coarsest + 4001}) {
        SCOPED_TRACE("target " + std::to_string(target));
        request.targetLength = target;
        const Bytes file = tools::fitJpegToLength(request);
        EXPECT_EQ(file.size(), target);
        const std::optional<Picture> picture = decodePicture(file);
        ASSERT_TRUE(picture.has_value());
        EXPECT_EQ(picture->width, 96);
        EXPECT_EQ(picture->height, 64);
    }
}

TEST(JpegEncoder, GroupedTablesFormOneSegmentEach) {
    tools::JpegLayout layout;
    // Without subsampling an MCU is 8 x 8 pixels, so 96 x 64 pixels make 12 * 8 = 96 of them. A
    // restart marker stands between groups of three, not after the last: (96 - 1) / 3 = 31.
    layout.chromaSubsampled = false;
    layout.restartInterval = 3;
    layout.tablesGrouped = true;
    const Bytes file = tools::encodeJpeg(busyPicture(), layout, tools::scaledQuantisation(50, 0));
    const std::optional<JpegStructure> structure = readJpegStructure(file);
    ASSERT_TRUE(structure.has_value());
    std::vector<std::string> order;
    for (const JpegSegment& segment : structure->segments) {
        order.push_back(describeSegment(segment));
        if (segment.marker == 0xDB) {
            EXPECT_EQ(quantisationTableCount(segment.payload), 2);
        } else if (segment.marker == 0xC4) {
            EXPECT_EQ(huffmanTableCount(segment.payload), 4);
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"APP0 JFIF", "DQT", "SOF0", "DHT", "DRI", "SOS"}));
    EXPECT_EQ(restartMarkerCount(structure->scanData), (12 * 8 - 1) / 3);
    const std::optional<Picture> picture = decodePicture(file);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, 96);
}

TEST(JpegEncoder, RefusesSamplesItCannotEncodeAndGoesOn) {
    const tools::JpegQuantisation quantisation = tools::scaledQuantisation(50, 0);
    const std::vector<std::uint8_t> samples(4 * 4 * 3, 128);
    // The 48 samples are shared by the calls, each of which views the first count of them. 4 x 6 x
    // 2 needs exactly 48, so it is the two components that are refused, not the length. 0 x 0
    // needs none, so the refusal comes from libjpeg. The 8 x 6 grey picture then shows that
    // encoding still works after that error.
    const auto encode = [&](int width, int height, int components, std::size_t count) {
        return tools::encodeJpeg(
            tools::JpegSamples{width, height, components, std::span(samples).first(count)},
            tools::JpegLayout{}, quantisation);
    };
    EXPECT_THROW(encode(4, 4, 3, samples.size() - 1), std::invalid_argument);
    EXPECT_THROW(encode(4, 6, 2, samples.size()), std::invalid_argument);
    // libjpeg's own refusal, which would otherwise end the process.
    EXPECT_THROW(encode(0, 0, 3, 0), std::runtime_error);
    const std::optional<Picture> grey = decodePicture(encode(8, 6, 1, samples.size()));
    ASSERT_TRUE(grey.has_value());
    EXPECT_EQ(grey->width, 8);
    EXPECT_EQ(grey->height, 6);
}

TEST(JpegEncoder, RejectsAFileWithoutAScanWhenGrouping) {
    // A start marker and one DQT segment whose length of 2 counts only the length field itself.
    // The data ends there, so the search for the scan has to end in an error.
    const Bytes headerOnly = {0xFF, 0xD8, 0xFF, 0xDB, 0x00, 0x02};
    EXPECT_THROW(tools::groupTableSegments(headerOnly), std::runtime_error);
}

} // namespace
} // namespace korvanta::test
