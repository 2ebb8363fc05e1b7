/*
 * Turns the raw bytes of an X image into 0xRRGGBB pixels and answers questions about the colours
 * in an area. Decoding checks the layout and the number of bytes first, then builds each pixel
 * value and takes its channels out by mask. The colour questions share one walk that cuts the area
 * to the image.
 */
#include "tests/support/desktop/screen_image.h"

#include <algorithm>
#include <bit>
#include <unordered_set>

namespace korvanta::desktop {

namespace {

// A channel of a pixel value, scaled to eight bits whatever its width in the visual.
std::uint32_t channel(std::uint32_t value, std::uint32_t mask) {
    // A visual without this channel has an empty mask, which would otherwise lead to a shift by 32
    // and a division by zero.
    if (mask == 0) {
        return 0;
    }
    // The mask moved down to bit 0 is the channel's largest value. Mask 0xF800 gives 31, so a
    // stored 31 becomes 255 and a stored 15 becomes 123.
    const std::uint32_t maximum = mask >> std::countr_zero(mask);
    return ((value & mask) >> std::countr_zero(mask)) * 255 / maximum;
}

std::uint32_t pixelValue(std::span<const std::uint8_t> bytes, bool mostSignificantFirst) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The most significant byte goes in first, so the other order is read from the end: 33 22
        // 11 00 gives 0x00112233.
        const std::uint8_t byte = mostSignificantFirst ? bytes[i] : bytes[bytes.size() - 1 - i];
        value = (value << 8) | byte;
    }
    return value;
}

// The area cut to the image.
Rect within(const ScreenImage& image, Rect area) {
    const int left = std::max(area.x, 0), top = std::max(area.y, 0);
    const int right = std::min(area.x + area.width, image.width);
    const int bottom = std::min(area.y + area.height, image.height);
    // An area wholly outside gets a size of 0, not a negative one, and is then walked without a
    // visit.
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

template <typename Visit> void forEachPixel(const ScreenImage& image, Rect area, Visit visit) {
    const Rect inside = within(image, area);
    for (int y = inside.y; y < inside.y + inside.height; ++y) {
        for (int x = inside.x; x < inside.x + inside.width; ++x) {
            visit(image.at(x, y));
        }
    }
}

} // namespace

std::optional<ScreenImage> decodeZPixmap(std::span<const std::uint8_t> bytes,
                                         const ZPixmapLayout& layout) {
    if (layout.bitsPerPixel % 8 != 0 || layout.bitsPerPixel < 8 || layout.bitsPerPixel > 32 ||
        layout.scanlinePad <= 0 || layout.width < 0 || layout.height < 0) {
        return std::nullopt;
    }
    const auto bytesPerPixel = static_cast<std::size_t>(layout.bitsPerPixel / 8);
    // Rounds the row up to the pad: three pixels of 24 bits are 72 bits, which a pad of 32 makes
    // 96, a stride of 12 bytes.
    const auto paddedBits = (static_cast<std::size_t>(layout.width * layout.bitsPerPixel) +
                             static_cast<std::size_t>(layout.scanlinePad) - 1) /
                            static_cast<std::size_t>(layout.scanlinePad) *
                            static_cast<std::size_t>(layout.scanlinePad);
    const std::size_t stride = paddedBits / 8;
    // Checked once for all rows, so that the subspans taken below stay within the bytes.
    if (bytes.size() < stride * static_cast<std::size_t>(layout.height)) {
        return std::nullopt;
    }
    ScreenImage image{layout.width, layout.height, {}};
    image.pixels.reserve(static_cast<std::size_t>(layout.width) *
                         static_cast<std::size_t>(layout.height));
    for (int y = 0; y < layout.height; ++y) {
        for (int x = 0; x < layout.width; ++x) {
            const std::uint32_t value =
                pixelValue(bytes.subspan(static_cast<std::size_t>(y) * stride +
                                             static_cast<std::size_t>(x) * bytesPerPixel,
                                         bytesPerPixel),
                           layout.mostSignificantByteFirst);
            image.pixels.push_back(channel(value, layout.redMask) << 16 |
                                   channel(value, layout.greenMask) << 8 |
                                   channel(value, layout.blueMask));
        }
    }
    return image;
}

std::size_t distinctColours(const ScreenImage& image, Rect area) {
    std::unordered_set<std::uint32_t> colours;
    forEachPixel(image, area, [&](std::uint32_t colour) { colours.insert(colour); });
    return colours.size();
}

std::optional<std::uint32_t> evenColour(const ScreenImage& image, Rect area) {
    std::optional<std::uint32_t> first;
    bool even = true;
    forEachPixel(image, area, [&](std::uint32_t colour) {
        // The first pixel has nothing to differ from. With no pixel visited, first stays empty and
        // the answer is none.
        even = even && (!first || colour == *first);
        first = first.value_or(colour);
    });
    return even ? first : std::nullopt;
}

} // namespace korvanta::desktop
