#include "picture/pixel_bytes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <numeric>

namespace korvanta {
namespace {

PixelBytes countingBytes(std::size_t size, std::uint8_t first) {
    PixelBytes bytes(size);
    std::iota(bytes.begin(), bytes.end(), first);
    return bytes;
}

// The store's own copies give every byte of the source, into a store of any size before, and
// leave the source as it was when the copy changes.
TEST(PixelBytesCopies, HoldEveryByteOfTheSource) {
    const std::size_t sizes[] = {0, 1, 7, 4096 * 3 + 5};
    for (const std::size_t size : sizes) {
        const PixelBytes source = countingBytes(size, 1);
        PixelBytes constructed(source);
        EXPECT_EQ(constructed, source) << size;
        for (const std::size_t before : sizes) {
            PixelBytes assigned = countingBytes(before, 200);
            assigned = source;
            EXPECT_EQ(assigned, source) << size << " over " << before;
        }
        if (size > 0) {
            constructed[size - 1] ^= 0xFF;
            EXPECT_NE(constructed, source) << size;
        }
    }
    PixelBytes self = countingBytes(5, 9);
    const PixelBytes& alias = self;
    self = alias;
    EXPECT_EQ(self, countingBytes(5, 9));
}

} // namespace
} // namespace korvanta
