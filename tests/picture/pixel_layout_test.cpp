#include "picture/pixel_layout.h"
#include "picture/pixel_store.h"

#include <gtest/gtest.h>

namespace korvanta {
namespace {

// The pixels of a row end where Qt and the reduction stop reading; the store pads palette and
// one-bit rows to whole 32-bit words, as BMP and Qt's indexed images do.
TEST(PixelLayoutRows, PackedAndStoredSizes) {
    const struct {
        PixelLayout layout;
        int width;
        std::int64_t packed, stored;
    } cases[] = {
        {PixelLayout::Rgb24, 1, 3, 3},    {PixelLayout::Rgb24, 5, 15, 15},
        {PixelLayout::Indexed8, 1, 1, 4}, {PixelLayout::Indexed8, 4, 4, 4},
        {PixelLayout::Indexed8, 5, 5, 8}, {PixelLayout::Mono1, 1, 1, 4},
        {PixelLayout::Mono1, 8, 1, 4},    {PixelLayout::Mono1, 9, 2, 4},
        {PixelLayout::Mono1, 32, 4, 4},   {PixelLayout::Mono1, 33, 5, 8},
        {PixelLayout::Rgba32, 1, 4, 4},   {PixelLayout::Rgba32, 3, 12, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "layout " << int(c.layout) << ", width " << c.width);
        EXPECT_EQ(packedRowBytes(c.layout, c.width), c.packed);
        Picture picture;
        ASSERT_FALSE(allocatePixels(picture, c.width, 2, c.layout, DecodeLimits{}));
        EXPECT_EQ(picture.bytesPerRow, c.stored);
        EXPECT_EQ(picture.pixels.size(), std::size_t(c.stored) * 2);
    }
}

} // namespace
} // namespace korvanta
