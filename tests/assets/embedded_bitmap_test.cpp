#include "assets/assets.h"
#include "picture/byte_block.h"
#include "tests/support/byte_cursor.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace korvanta::test {
namespace {

struct BitmapExpectation {
    std::string name;
    std::span<const std::uint8_t> (*stored)();
    std::uint32_t length;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t bitsPerPixel;
    std::uint32_t pixelOffset;
    std::uint32_t rowSize;
    std::uint32_t coloursUsed;
    std::uint32_t coloursImportant;
    std::optional<std::uint32_t> pixelsPerMetre;
};

std::span<const std::uint8_t> fanDelayPicture() {
    return assets::diagramPictureStored(3);
}

const BitmapExpectation bitmaps[] = {
    {"diagram3", fanDelayPicture, 70966, 311, 224, 8, 1078, 312, 256, 43, 3739u},
    {"banner", assets::bannerStored, 127926, 592, 72, 24, 54, 1776, 0, 0, std::nullopt},
};

void PrintTo(const BitmapExpectation& expectation, std::ostream* out) {
    *out << expectation.name;
}

class EmbeddedBitmap : public ::testing::TestWithParam<BitmapExpectation> {};

TEST_P(EmbeddedBitmap, HeadersDescribeAnUncompressedBottomUpBitmap) {
    const BitmapExpectation& expected = GetParam();
    const ByteBlock file = byteBlockFromStored(expected.stored());
    ASSERT_EQ(file.size(), expected.length);
    ByteCursor header(file);
    EXPECT_EQ(header.le16(), 0x4D42u) << "BM";
    EXPECT_EQ(header.le32(), expected.length);
    EXPECT_EQ(header.le32(), 0u);
    EXPECT_EQ(header.le32(), expected.pixelOffset);
    EXPECT_EQ(header.le32(), 40u) << "information header size";
    EXPECT_EQ(header.le32(), expected.width);
    EXPECT_EQ(header.le32(), expected.height) << "positive height: rows bottom-up";
    EXPECT_EQ(header.le16(), 1u);
    EXPECT_EQ(header.le16(), expected.bitsPerPixel);
    EXPECT_EQ(header.le32(), 0u) << "uncompressed";
    EXPECT_EQ(header.le32(), expected.rowSize * expected.height);
    const std::uint32_t horizontal = header.le32();
    const std::uint32_t vertical = header.le32();
    if (expected.pixelsPerMetre) {
        EXPECT_EQ(horizontal, *expected.pixelsPerMetre);
        EXPECT_EQ(vertical, *expected.pixelsPerMetre);
    }
    EXPECT_EQ(header.le32(), expected.coloursUsed);
    EXPECT_EQ(header.le32(), expected.coloursImportant);
    EXPECT_TRUE(header.ok());
    EXPECT_EQ(expected.pixelOffset + expected.rowSize * expected.height, expected.length);
}

INSTANTIATE_TEST_SUITE_P(Assets, EmbeddedBitmap, ::testing::ValuesIn(bitmaps),
                         [](const auto& info) { return info.param.name; });

TEST(EmbeddedBitmapPixels, FanDelayPictureUsesOnlyItsImportantColours) {
    const ByteBlock file = byteBlockFromStored(assets::diagramPictureStored(3));
    ASSERT_EQ(file.size(), 70966u);
    std::set<std::uint8_t> used;
    for (std::size_t row = 0; row < 224; ++row) {
        const std::size_t start = 1078 + row * 312;
        used.insert(file.begin() + std::ptrdiff_t(start),
                    file.begin() + std::ptrdiff_t(start + 311));
    }
    EXPECT_LT(*used.rbegin(), 43) << "a pixel uses a palette entry beyond the important ones";
    EXPECT_GT(used.size(), 8u) << "a drawing with anti-aliased lines and colour";
}

} // namespace
} // namespace korvanta::test
