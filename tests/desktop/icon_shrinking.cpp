/*
 * Walks the small icon pixel by pixel, gathers the matching two-by-two block of the large one, and
 * averages the colour differences into one score. Sizes are checked before any pixel is read,
 * because the pixel lookup has no bounds check.
 */
#include "tests/desktop/icon_shrinking.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace korvanta::desktop {

namespace {

constexpr int alphaShift = 24;
constexpr int colourShifts[] = {16, 8, 0}; // red, green, blue
// The four pixels of the large icon that one pixel of the small one stands for.
constexpr std::pair<int, int> square[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};

double channel(std::uint32_t pixel, int shift) {
    return static_cast<double>((pixel >> shift) & 0xffU);
}

std::uint32_t pixelAt(const WindowIcon& icon, int x, int y) {
    return icon.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(icon.width) +
                       static_cast<std::size_t>(x)];
}

} // namespace

double shrinkingError(const WindowIcon& large, const WindowIcon& half) {
    const auto complete = [](const WindowIcon& icon) {
        return icon.pixels.size() ==
               static_cast<std::size_t>(icon.width) * static_cast<std::size_t>(icon.height);
    };
    // Two empty icons pass this check and get their 255 from the last line.
    if (large.width != 2 * half.width || large.height != 2 * half.height || !complete(large) ||
        !complete(half)) {
        return 255;
    }
    double error = 0;
    int counted = 0;
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const std::uint32_t shown = pixelAt(half, x, y);
            double opacity = 0, weighted[3] = {0, 0, 0};
            for (const auto& [dx, dy] : square) {
                const std::uint32_t pixel = pixelAt(large, 2 * x + dx, 2 * y + dy);
                opacity += channel(pixel, alphaShift);
                for (int c = 0; c < 3; ++c) {
                    // Weighting keeps hidden colours out: one opaque pixel with red 255 beside
                    // three transparent ones gives 255 * 255 / 255 = 255, not 64.
                    weighted[c] += channel(pixel, colourShifts[c]) * channel(pixel, alphaShift);
                }
            }
            // Avoids dividing by zero. A pixel transparent on one side only is skipped too, so
            // differences in opacity never add to the error.
            if (opacity == 0 || channel(shown, alphaShift) == 0) {
                continue;
            }
            for (int c = 0; c < 3; ++c) {
                error += std::abs(weighted[c] / opacity - channel(shown, colourShifts[c])) / 3;
            }
            ++counted;
        }
    }
    return counted == 0 ? 255 : error / counted;
}

} // namespace korvanta::desktop
