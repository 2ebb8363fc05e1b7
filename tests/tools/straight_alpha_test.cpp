/*
 * Checks the conversion from premultiplied to straight alpha, where each colour becomes colour *
 * 255 / alpha, rounded to nearest with halves up. Chosen pixels pin down the rounding and the
 * limits, a loop over the valid pairs of colour and alpha shows that the conversion can be undone,
 * and a 3 x 2 image shows that pixels keep their places. Single pixels pass through straightPixel,
 * which wraps them in a 1 x 1 image.
 */
#include "tools/straight_alpha.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>

namespace korvanta::test {
namespace {

using Rgba = std::array<std::uint8_t, 4>;

Rgba straightPixel(Rgba premultiplied) {
    const tools::RgbaImage image =
        tools::unpremultiplied({1, 1, {premultiplied.begin(), premultiplied.end()}});
    return {image.rgba[0], image.rgba[1], image.rgba[2], image.rgba[3]};
}

struct PixelCase {
    const char* name;
    Rgba premultiplied;
    Rgba straight;
};

void PrintTo(const PixelCase& value, std::ostream* stream) {
    *stream << value.name;
}

class Unpremultiplied : public ::testing::TestWithParam<PixelCase> {};

TEST_P(Unpremultiplied, GivesTheNearestStraightColour) {
    EXPECT_EQ(straightPixel(GetParam().premultiplied), GetParam().straight);
}

// Alpha 0 would mean dividing by zero, so such a pixel becomes all zeros whatever colour it
// carried. A colour above its alpha would leave the byte range, 200 * 255 / 100 = 510, and is held
// at 255.
INSTANTIATE_TEST_SUITE_P(
    Pixels, Unpremultiplied,
    ::testing::Values(PixelCase{"Transparent", {0, 0, 0, 0}, {0, 0, 0, 0}},
                      PixelCase{"TransparentWithColourLeft", {9, 8, 7, 0}, {0, 0, 0, 0}},
                      PixelCase{"Opaque", {12, 200, 255, 255}, {12, 200, 255, 255}},
                      // 127.5, 42.5 and 212.5: halves go up
                      PixelCase{"HalvesUp", {1, 1, 2, 2}, {128, 128, 255, 2}},
                      PixelCase{"SixthsHalvesUp", {1, 5, 3, 6}, {43, 213, 128, 6}},
                      // 63.75, 191.25 and 127.5
                      PixelCase{"Quarters", {1, 3, 2, 4}, {64, 191, 128, 4}},
                      PixelCase{"ColourAboveAlpha", {200, 100, 0, 100}, {255, 255, 0, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

// Premultiplying the result again, rounded to nearest, gives back every premultiplied colour:
// nothing is lost on the way to the file.
TEST(UnpremultipliedRoundTrip, PremultiplyingAgainGivesEveryColourBack) {
    for (unsigned alpha = 1; alpha < 256; ++alpha) {
        for (unsigned colour = 0; colour <= alpha; ++colour) {
            // The second channel takes alpha - colour, so each call tests two valid colours.
            const Rgba straight = straightPixel(
                {std::uint8_t(colour), std::uint8_t(alpha - colour), 0, std::uint8_t(alpha)});
            for (unsigned channel = 0; channel < 2; ++channel) {
                // Adding 127 before dividing by 255 rounds to nearest: colour 1 at alpha 2 became
                // 128, and (128 * 2 + 127) / 255 = 1.
                const unsigned back = (straight[channel] * alpha + 127) / 255;
                ASSERT_EQ(back, channel == 0 ? colour : alpha - colour)
                    << "alpha " << alpha << ", colour " << colour << ", channel " << channel;
            }
        }
    }
}

TEST(UnpremultipliedImage, KeepsItsSizeAndEveryPixelInPlace) {
    const tools::RgbaImage image = tools::unpremultiplied(
        {3, 2, {0, 0, 0, 0, 10, 20, 30, 255, 1, 1, 1, 2, 50, 0, 100, 100, 0, 0, 0, 0, 3, 2, 1, 4}});
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(image.rgba,
              (std::vector<std::uint8_t>{0,   0, 0,   0,   10, 20, 30, 255, 128, 128, 128, 2,
                                         128, 0, 255, 100, 0,  0,  0,  0,   191, 128, 64,  4}));
}

} // namespace
} // namespace korvanta::test
