#include "assets/assets.h"
#include "picture/byte_block.h"
#include "picture/decode.h"

#include <gtest/gtest.h>

#include <string>

namespace korvanta::test {
namespace {

struct DecodingExpectation {
    std::string name;
    std::span<const std::uint8_t> stored;
    PictureFormat format;
    int width;
    int height;
};

std::vector<DecodingExpectation> embeddedPictures() {
    return {
        {"diagram0", assets::diagramPictureStored(0), PictureFormat::Jpeg, 947, 460},
        {"diagram1", assets::diagramPictureStored(1), PictureFormat::Jpeg, 685, 432},
        {"diagram2", assets::diagramPictureStored(2), PictureFormat::Jpeg, 1600, 1200},
        {"diagram3", assets::diagramPictureStored(3), PictureFormat::Bmp, 311, 224},
        {"diagram4", assets::diagramPictureStored(4), PictureFormat::Jpeg, 1096, 677},
        {"diagram5", assets::diagramPictureStored(5), PictureFormat::Gif, 598, 254},
        {"banner", assets::bannerStored(), PictureFormat::Bmp, 592, 72},
    };
}

// The colour of a pixel of a 24-bit or 8-bit indexed picture, as 0xRRGGBB.
std::uint32_t colourAt(const Picture& picture, int x, int y) {
    const std::uint8_t* row = picture.pixels.data() + std::size_t(y) * picture.bytesPerRow;
    if (picture.layout == PixelLayout::Indexed8) {
        return picture.palette[row[x]];
    }
    const std::uint8_t* pixel = row + std::size_t(x) * 3;
    return std::uint32_t(pixel[0]) << 16 | std::uint32_t(pixel[1]) << 8 | pixel[2];
}

bool nearWhite(std::uint32_t colour) {
    return (colour >> 16 & 0xFF) >= 0xE8 && (colour >> 8 & 0xFF) >= 0xE8 && (colour & 0xFF) >= 0xE8;
}

// The share of the picture that is (nearly) white paper.
double paperShare(const Picture& picture) {
    std::size_t white = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            white += nearWhite(colourAt(picture, x, y)) ? 1 : 0;
        }
    }
    return double(white) / (double(picture.width) * picture.height);
}

TEST(EmbeddedDecoding, EveryPictureDecodesAtItsSize) {
    for (const DecodingExpectation& expected : embeddedPictures()) {
        SCOPED_TRACE(expected.name);
        const std::optional<Picture> picture = decodePicture(byteBlockFromStored(expected.stored));
        ASSERT_TRUE(picture.has_value());
        EXPECT_EQ(picture->format, expected.format);
        EXPECT_EQ(picture->width, expected.width);
        EXPECT_EQ(picture->height, expected.height);
        ASSERT_EQ(picture->pixels.size(), std::size_t(picture->bytesPerRow) * picture->height);
        ASSERT_TRUE(picture->layout == PixelLayout::Rgb24 ||
                    picture->layout == PixelLayout::Indexed8);
        if (expected.name == "banner") {
            EXPECT_LT(paperShare(*picture), 0.05) << "a dark banner";
        } else {
            const double share = paperShare(*picture);
            EXPECT_GT(share, 0.7) << "a drawing on white";
            EXPECT_LT(share, 0.99) << "a drawing on white";
        }
    }
}

TEST(EmbeddedDecoding, IconDecodesToOneOfItsSquareImages) {
    const std::optional<Picture> icon =
        decodePicture(byteBlockFromStored(assets::programIconStored()));
    ASSERT_TRUE(icon.has_value());
    EXPECT_EQ(icon->format, PictureFormat::Icon);
    EXPECT_EQ(icon->layout, PixelLayout::Rgba32);
    EXPECT_EQ(icon->width, icon->height);
    EXPECT_TRUE(icon->width == 128 || icon->width == 96 || icon->width == 64 || icon->width == 48 ||
                icon->width == 32);
    EXPECT_EQ(icon->pixels[3], 0) << "transparent corner";
}

TEST(EmbeddedDecoding, StoredFormsHoldOneThenTheFileLength) {
    for (int index = 0; index < 6; ++index) {
        const auto stored = assets::diagramPictureStored(index);
        ASSERT_GE(stored.size(), 8u);
        EXPECT_EQ(stored[0], 1);
        EXPECT_EQ(stored[1] | stored[2] | stored[3], 0);
        const std::uint32_t count =
            stored[4] | stored[5] << 8 | stored[6] << 16 | std::uint32_t(stored[7]) << 24;
        EXPECT_EQ(count + 8, stored.size()) << "picture " << index;
    }
    EXPECT_TRUE(assets::diagramPictureStored(-1).empty());
    EXPECT_TRUE(assets::diagramPictureStored(6).empty());
}

} // namespace
} // namespace korvanta::test
