/*
 * Checks a picture's size against the limits and readies its pixel store. Both entry points share
 * prepareStore and differ only in whether the store ends up full of zeros or empty with its
 * capacity reserved. Width, height, layout and row size are written last, once the memory is
 * there, so a refusal leaves the old ones in place beside an emptied store.
 */
#include "picture/pixel_store.h"

#include "picture/pixel_layout.h"

#include <cstring>
#include <limits>

namespace korvanta {

namespace {
enum class Fill { Zeros, Nothing };

std::optional<DecodeFailure> prepareStore(Picture& picture, std::int64_t width, std::int64_t height,
                                          PixelLayout layout, const DecodeLimits& limits,
                                          Fill fill) {
    picture.pixels.clear();
    // A quarter of the int range, so that even a row of 4 bytes per pixel fits the int
    // bytesPerRow: 536870911 * 4 = 2147483644.
    constexpr std::int64_t largestSide = std::numeric_limits<int>::max() / 4;
    if (width <= 0 || height <= 0) {
        return DecodeFailure::NoPixels;
    }
    if (width > largestSide || height > largestSide ||
        std::uint64_t(width) * std::uint64_t(height) > limits.maxPixels) {
        return DecodeFailure::OverPixelLimit;
    }
    const std::int64_t bytesPerRow = rowBytesFor(layout, width);
    // Padding can make this more than the pixel count: a Mono1 picture 1 pixel wide takes 4 bytes
    // per row.
    const std::uint64_t storeBytes = std::uint64_t(bytesPerRow) * std::uint64_t(height);
    if (storeBytes > std::numeric_limits<std::size_t>::max()) {
        return DecodeFailure::OverPixelLimit;
    }
    if (fill == Fill::Zeros) {
        // One pass of the C library's fill rather than a fill through the allocator, byte by
        // byte.
        picture.pixels.resize(std::size_t(storeBytes));
        std::memset(picture.pixels.data(), 0, picture.pixels.size());
    } else {
        picture.pixels.reserve(std::size_t(storeBytes));
    }
    picture.width = int(width);
    picture.height = int(height);
    picture.layout = layout;
    picture.bytesPerRow = int(bytesPerRow);
    return std::nullopt;
}
} // namespace

std::optional<DecodeFailure> allocatePixels(Picture& picture, std::int64_t width,
                                            std::int64_t height, PixelLayout layout,
                                            const DecodeLimits& limits) {
    return prepareStore(picture, width, height, layout, limits, Fill::Zeros);
}

std::optional<DecodeFailure> reservePixels(Picture& picture, std::int64_t width,
                                           std::int64_t height, PixelLayout layout,
                                           const DecodeLimits& limits) {
    return prepareStore(picture, width, height, layout, limits, Fill::Nothing);
}

} // namespace korvanta
