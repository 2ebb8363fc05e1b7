#include "picture/gif_image.h"
#include "picture/gif_stream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <gif_lib.h>

// Files written by giflib's encoder, an implementation independent of the test builders.
namespace korvanta {
namespace {

int appendToVector(GifFileType* file, const GifByteType* bytes, int count) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(file->UserData);
    out->insert(out->end(), bytes, bytes + count);
    return count;
}

std::vector<std::uint8_t> encodeWithGiflib(int width, int height, int colourBits,
                                           const std::vector<std::uint8_t>& indexes) {
    std::vector<std::uint8_t> out;
    int error = 0;
    GifFileType* file = EGifOpen(&out, appendToVector, &error);
    ColorMapObject* colours = GifMakeMapObject(1 << colourBits, nullptr);
    for (int i = 0; i < (1 << colourBits); ++i) {
        colours->Colors[i] = GifColorType{GifByteType(i), GifByteType(255 - i), GifByteType(i * 3)};
    }
    EGifPutScreenDesc(file, width, height, colourBits, 0, colours);
    EGifPutImageDesc(file, 0, 0, width, height, false, nullptr);
    std::vector<GifPixelType> row(std::size_t(width), 0);
    for (int y = 0; y < height; ++y) {
        row.assign(indexes.begin() + std::ptrdiff_t(y) * width,
                   indexes.begin() + std::ptrdiff_t(y + 1) * width);
        EGifPutLine(file, row.data(), width);
    }
    EGifCloseFile(file, &error);
    GifFreeMapObject(colours);
    return out;
}

struct ReferenceCase {
    const char* name;
    int width;
    int height;
    int colourBits;
};

void PrintTo(const ReferenceCase& value, std::ostream* stream) {
    *stream << value.name;
}

class GiflibEncodedImage : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(GiflibEncodedImage, DecodesToTheSameIndexes) {
    const ReferenceCase& c = GetParam();
    std::vector<std::uint8_t> indexes;
    const unsigned colours = 1u << c.colourBits;
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            indexes.push_back(std::uint8_t((x / 4 + y * y + (x * y) / 7) % colours));
        }
    }
    const std::vector<std::uint8_t> bytes =
        encodeWithGiflib(c.width, c.height, c.colourBits, indexes);
    const std::optional<GifStream> stream = readGifHeader(bytes);
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->globalColourTable[1], 0x01FE03u);
    std::size_t position = stream->firstBlock;
    const std::optional<GifImage> image = decodeNextGifImage(*stream, position);
    ASSERT_TRUE(image);
    EXPECT_TRUE(gifEndsAt(*stream, position));
    ASSERT_EQ(image->indexes.width, c.width);
    ASSERT_EQ(image->indexes.height, c.height);
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            ASSERT_EQ(image->indexes.pixels[std::size_t(y) * image->indexes.bytesPerRow + x],
                      indexes[std::size_t(y) * c.width + x])
                << "pixel " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Giflib, GiflibEncodedImage,
                         ::testing::Values(ReferenceCase{"TwoColours", 37, 11, 1},
                                           ReferenceCase{"SixteenColours", 90, 40, 4},
                                           ReferenceCase{"ManyCodeTables", 333, 251, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvanta
