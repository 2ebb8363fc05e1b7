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

// The colour of the top left pixel, as 0xRRGGBB.
std::uint32_t topLeftColour(const Picture& picture) {
    const std::uint8_t* pixel = picture.pixels.data();
    if (picture.layout == PixelLayout::Indexed8) {
        return picture.palette[pixel[0]];
    }
    return std::uint32_t(pixel[0]) << 16 | std::uint32_t(pixel[1]) << 8 | pixel[2];
}

TEST(EmbeddedDecoding, EveryPictureDecodesAtItsSize) {
    for (const DecodingExpectation& expected : embeddedPictures()) {
        SCOPED_TRACE(expected.name);
        const std::optional<Picture> picture = decodePicture(byteBlockFromStored(expected.stored));
        ASSERT_TRUE(picture.has_value());
        EXPECT_EQ(picture->format, expected.format);
        EXPECT_EQ(picture->width, expected.width);
        EXPECT_EQ(picture->height, expected.height);
        ASSERT_FALSE(picture->pixels.empty());
        const std::uint32_t corner = topLeftColour(*picture);
        if (expected.name == "banner") {
            EXPECT_LT(corner & 0xFF, 0x60u) << "dark background";
        } else {
            EXPECT_GE(corner & 0xFF, 0xF0u) << "white paper";
            EXPECT_GE(corner >> 16, 0xF0u) << "white paper";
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
