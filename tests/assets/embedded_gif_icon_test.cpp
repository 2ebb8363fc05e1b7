#include "assets/assets.h"
#include "picture/byte_block.h"
#include "tests/support/byte_cursor.h"

#include <gtest/gtest.h>

namespace korvanta::test {
namespace {

TEST(EmbeddedGif, BlocksAreHeaderScreenTableControlImageTrailer) {
    const ByteBlock file = byteBlockFromStored(assets::diagramPictureStored(5));
    ASSERT_EQ(file.size(), 42336u);
    ByteCursor gif(file);
    const auto signature = gif.take(6);
    EXPECT_EQ(std::string(signature.begin(), signature.end()), "GIF89a");
    EXPECT_EQ(gif.le16(), 598u);
    EXPECT_EQ(gif.le16(), 254u);
    EXPECT_EQ(gif.u8(), 0xF7u) << "global table of 256, colour resolution 8 bits, unsorted";
    EXPECT_EQ(gif.u8(), 0u) << "background index";
    EXPECT_EQ(gif.u8(), 0u) << "aspect ratio";
    gif.skip(3 * 256);

    EXPECT_EQ(gif.u8(), 0x21u);
    EXPECT_EQ(gif.u8(), 0xF9u);
    EXPECT_EQ(gif.u8(), 4u);
    EXPECT_EQ(gif.u8(), 0u) << "no disposal, no transparency";
    EXPECT_EQ(gif.le16(), 0u) << "delay";
    EXPECT_EQ(gif.u8(), 0u);
    EXPECT_EQ(gif.u8(), 0u) << "extension terminator";

    EXPECT_EQ(gif.u8(), 0x2Cu) << "image descriptor";
    EXPECT_EQ(gif.le16(), 0u);
    EXPECT_EQ(gif.le16(), 0u);
    EXPECT_EQ(gif.le16(), 598u);
    EXPECT_EQ(gif.le16(), 254u);
    EXPECT_EQ(gif.u8(), 0u) << "no local table, not interlaced";
    EXPECT_EQ(gif.u8(), 8u) << "LZW minimum code size";
    std::size_t subBlocks = 0;
    for (std::uint32_t length = gif.u8(); length != 0 && gif.ok(); length = gif.u8()) {
        gif.skip(length);
        ++subBlocks;
    }
    EXPECT_GT(subBlocks, 0u);
    EXPECT_EQ(gif.u8(), 0x3Bu) << "trailer right after the one image";
    EXPECT_TRUE(gif.ok());
    EXPECT_EQ(gif.remaining(), 0u);
}

TEST(EmbeddedIcon, DirectoryListsFive32BitImagesWithMasks) {
    const ByteBlock file = byteBlockFromStored(assets::programIconStored());
    ASSERT_FALSE(file.empty());
    ByteCursor directory(file);
    EXPECT_EQ(directory.le16(), 0u);
    EXPECT_EQ(directory.le16(), 1u) << "icon, not cursor";
    ASSERT_EQ(directory.le16(), 5u);
    std::uint32_t nextOffset = 6 + 5 * 16;
    for (std::uint32_t size : {128u, 96u, 64u, 48u, 32u}) {
        SCOPED_TRACE("image of " + std::to_string(size));
        EXPECT_EQ(directory.u8(), size);
        EXPECT_EQ(directory.u8(), size);
        EXPECT_EQ(directory.u8(), 0u) << "no palette";
        EXPECT_EQ(directory.u8(), 0u);
        EXPECT_EQ(directory.le16(), 1u) << "planes";
        EXPECT_EQ(directory.le16(), 32u) << "bits per pixel";
        const std::uint32_t bytes = directory.le32();
        const std::uint32_t offset = directory.le32();
        const std::uint32_t maskRow = (size + 31) / 32 * 4;
        EXPECT_EQ(bytes, 40 + size * size * 4 + maskRow * size);
        EXPECT_EQ(offset, nextOffset) << "images follow one another";
        nextOffset = offset + bytes;

        ByteCursor image(file, offset);
        EXPECT_EQ(image.le32(), 40u);
        EXPECT_EQ(image.le32(), size);
        EXPECT_EQ(image.le32(), 2 * size) << "colour rows and mask rows";
        EXPECT_EQ(image.le16(), 1u);
        EXPECT_EQ(image.le16(), 32u);
        EXPECT_EQ(image.le32(), 0u) << "uncompressed";
        EXPECT_TRUE(image.ok());
    }
    EXPECT_TRUE(directory.ok());
    EXPECT_EQ(nextOffset, file.size());
}

} // namespace
} // namespace korvanta::test
