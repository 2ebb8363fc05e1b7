/*
 * Runs resamplePicture on small synthetic pictures and compares the resulting 32-bit pixels, alpha
 * in the top byte, with values worked out by hand. Pictures are built in memory, mostly by
 * rgbPicture and setPixel, and go through the fixture's resampled, which draws the whole target,
 * or resampleInto, which draws a chosen region into the caller's buffer. Both pass on the vector
 * width of the current parameter, so each case is held to the same numbers at both widths. Output
 * buffers usually start as 0xDEADBEEF, which makes a pixel that was never written stand out from a
 * wrong one.
 */
#include "picture/box/resample.h"
#include "picture/box/weigh_row_avx2.h"
#include "picture/pixel_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cstdio>
#include <ostream>
#include <string>

namespace korvanta {
namespace {

// The colour is 0x00RRGGBB and is stored as the bytes red, green, blue. Rows are packed with no
// padding, so a single step of 3 bytes can run through the whole buffer without regard to where
// rows end.
Picture rgbPicture(int width, int height, std::uint32_t colour) {
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.layout = PixelLayout::Rgb24;
    picture.bytesPerRow = width * 3;
    picture.pixels.resize(std::size_t(picture.bytesPerRow) * height);
    for (std::size_t at = 0; at < picture.pixels.size(); at += 3) {
        picture.pixels[at] = std::uint8_t(colour >> 16);
        picture.pixels[at + 1] = std::uint8_t(colour >> 8);
        picture.pixels[at + 2] = std::uint8_t(colour);
    }
    return picture;
}

// Finds the pixel through bytesPerRow and overwrites its three bytes. It suits only three-byte
// layouts, and x and y must lie inside the picture, since nothing checks them.
void setPixel(Picture& picture, int x, int y, std::uint32_t colour) {
    std::uint8_t* pixel = &picture.pixels[std::size_t(y) * picture.bytesPerRow + x * 3];
    pixel[0] = std::uint8_t(colour >> 16);
    pixel[1] = std::uint8_t(colour >> 8);
    pixel[2] = std::uint8_t(colour);
}

// Several cases put their data in the green channel alone and compare just that, which keeps the
// expected values plain numbers from 0 to 255.
int green(std::uint32_t pixel) {
    return int(pixel >> 8 & 0xFF);
}

std::string hex(std::uint32_t pixel) {
    // Room for "0x", eight digits and the terminating zero: 2 + 8 + 1 = 11.
    char text[11];
    std::snprintf(text, sizeof text, "0x%08" PRIX32, pixel);
    return text;
}

// Splits a pixel into numbers so that a failed comparison prints the four channels in decimal, in
// the order the name gives.
std::array<int, 4> alphaRedGreenBlue(std::uint32_t pixel) {
    return {int(pixel >> 24), int(pixel >> 16 & 0xFF), green(pixel), int(pixel & 0xFF)};
}

// The horizontal pass comes in several widths of vector instructions, which must give the same
// pixels: every case runs at each width this processor has.
struct PinnedWidth {
    const char* name;
    VectorWidth width;
    bool needsAvx2; // the widest vectors are AVX2 only where the processor has them
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PinnedWidth; without it a failure would print the parameter as raw bytes.
void PrintTo(const PinnedWidth& pinned, std::ostream* out) {
    *out << pinned.name;
}

class Resample : public testing::TestWithParam<PinnedWidth> {
  protected:
    // A skip raised in SetUp keeps the test body from running, so the AVX2 variant is reported as
    // skipped on a processor that lacks it instead of repeating another width under the AVX2 name.
    void SetUp() override {
        if (GetParam().needsAvx2 && !avx2Available()) {
            GTEST_SKIP() << "this processor has no AVX2";
        }
    }

    // The region is in target pixels, while width and height are those of the whole target. The
    // first pixel of the region goes to out[0], and outStride counts pixels, not bytes.
    void resampleInto(const Picture& picture, int width, int height, TargetRegion region,
                      Resampling resampling, std::uint32_t* out, std::ptrdiff_t outStride) const {
        resamplePicture(picture, width, height, region, resampling, out, outStride,
                        GetParam().width);
    }

    std::vector<std::uint32_t> resampled(const Picture& picture, int width, int height,
                                         Resampling resampling) const {
        // The filler stays wherever nothing is drawn, which the test for refused input relies on:
        // it expects to read 0xDEADBEEF back.
        std::vector<std::uint32_t> out(std::size_t(width) * height, 0xDEADBEEF);
        resampleInto(picture, width, height, {0, 0, width, height}, resampling, out.data(), width);
        return out;
    }
};

TEST_P(Resample, UniformColourStaysUniformAtAnySize) {
    const Picture picture = rgbPicture(7, 5, 0x3080C0);
    // The same size, two reductions, an enlargement, and a target that is narrower but taller than
    // the 7 x 5 source, so the two directions are scaled in opposite senses.
    const std::pair<int, int> sizes[] = {{7, 5}, {3, 2}, {1, 1}, {20, 13}, {2, 11}};
    for (Resampling resampling : {Resampling::AreaAverage, Resampling::PixelSelection}) {
        for (auto [width, height] : sizes) {
            for (std::uint32_t pixel : resampled(picture, width, height, resampling)) {
                // Averaging must not lose a unit to rounding: weights that add up to slightly less
                // than one would turn 0xC0 into 0xBF here. The source has no alpha, so the result
                // must be opaque.
                ASSERT_EQ(pixel, 0xFF3080C0u) << width << "x" << height;
            }
        }
    }
}

// Three columns onto two means that each target column covers 1.5 source columns, and the middle
// one is shared half and half.
TEST_P(Resample, AreaAverageWeighsSourcePixelsByCoverage) {
    Picture row = rgbPicture(3, 1, 0);
    setPixel(row, 1, 0, 0x005A00); // 90
    setPixel(row, 2, 0, 0x00FF00); // 255
    const auto out = resampled(row, 2, 1, Resampling::AreaAverage);
    EXPECT_EQ(green(out[0]), 30);  // (0 + 90 / 2) / 1.5
    EXPECT_EQ(green(out[1]), 200); // (90 / 2 + 255) / 1.5
}

// Even a reduction far beyond the weights' precision averages every source row and column.
TEST_P(Resample, StrongReductionStillAverages) {
    Picture stripes = rgbPicture(1000, 1000, 0);
    for (int y = 0; y < 1000; ++y) {
        for (int x = 0; x < 1000; ++x) {
            // Only the even rows are green, so a target row covers about 333 source rows of which
            // half are lit, and the true mean is 255 / 2 = 127.5. Rounded weights may shift this a
            // little, hence the tolerance of 3; losing rows of one parity would shift it far more.
            if (y % 2 == 0) {
                setPixel(stripes, x, y, 0x00FF00);
            }
        }
    }
    const auto out = resampled(stripes, 2, 3, Resampling::AreaAverage);
    for (std::uint32_t pixel : out) {
        EXPECT_NEAR(green(pixel), 128, 3);
    }
}

TEST_P(Resample, PixelSelectionDropsAndRepeatsColumns) {
    Picture row = rgbPicture(4, 1, 0);
    for (int x = 0; x < 4; ++x) {
        // The greens are 0, 10, 20 and 30, so a result divided by 10 names the source column it
        // came from.
        setPixel(row, x, 0, std::uint32_t(x * 10) << 8);
    }
    // Two source columns fall under each target column and the right one of each pair is taken,
    // columns 1 and 3. A mean would have given 5 and 25.
    const auto reduced = resampled(row, 2, 1, Resampling::PixelSelection);
    EXPECT_EQ(green(reduced[0]), 10);
    EXPECT_EQ(green(reduced[1]), 30);
    const auto enlarged = resampled(row, 8, 1, Resampling::PixelSelection);
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(green(enlarged[x]), x / 2 * 10) << x;
    }
}

// A diagram of one-pixel lines reduced to less than half its size must keep every line: a line
// split between two target columns still darkens one of them by more than a fifth.
TEST_P(Resample, ThinLinesSurviveReduction) {
    // One target column covers 1600 / 746, about 2.14, source columns. A black line wholly inside
    // one leaves 255 x (1 - 1 / 2.14), about 136; split evenly between two it leaves about 195 in
    // both, still under the limit of 200.
    Picture diagram = rgbPicture(1600, 1200, 0xFFFFFF);
    for (int x = 25; x < 1600; x += 50) {
        for (int y = 0; y < 1200; ++y) {
            setPixel(diagram, x, y, 0);
        }
    }
    const auto out = resampled(diagram, 746, 560, Resampling::AreaAverage);
    const std::uint32_t* middleRow = &out[280 * 746];
    for (int x = 25; x < 1600; x += 50) {
        // The target column holding the left edge of the line. The line may run on into the next
        // column, so the darker of the two is judged. For x = 25, 25 x 746 / 1600 is 11.66, so
        // columns 11 and 12 are read.
        const int column = x * 746 / 1600;
        const int darkest = std::min(green(middleRow[column]), green(middleRow[column + 1]));
        EXPECT_LT(darkest, 200) << "line at " << x;
    }
    // Source column 50 lands in target column 23, which covers roughly source columns 49.3 to
    // 51.5, far from the lines at 25 and 75. It must therefore stay pure white.
    EXPECT_EQ(green(middleRow[50 * 746 / 1600]), 255); // between two lines
}

TEST_P(Resample, RegionMatchesTheSameAreaOfTheWholeResult) {
    Picture picture = rgbPicture(37, 23, 0);
    for (int y = 0; y < 23; ++y) {
        for (int x = 0; x < 37; ++x) {
            // Red depends on x, green on y and blue on both, so a region shifted by a row or a
            // column shows up as a mismatch. The largest values, 36 x 7 = 252 and 22 x 11 = 242,
            // still fit a byte.
            setPixel(picture, x, y, std::uint32_t(x * 7 << 16 | y * 11 << 8 | (x * y) % 256));
        }
    }
    // A reduction, an enlargement and the picture's own size. For 15 x 9 the region is 7 x 4
    // pixels starting at column 5, row 2, so it begins and ends away from the edges of the target.
    const struct { int width, height; } targets[] = {{15, 9}, {80, 50}, {37, 23}};
    for (Resampling resampling : {Resampling::AreaAverage, Resampling::PixelSelection}) {
        for (auto target : targets) {
            const auto whole = resampled(picture, target.width, target.height, resampling);
            const TargetRegion region{target.width / 3, target.height / 4, target.width / 2,
                                      target.height / 2};
            std::vector<std::uint32_t> part(std::size_t(region.width) * region.height);
            resampleInto(picture, target.width, target.height, region, resampling, part.data(),
                         region.width);
            for (int y = 0; y < region.height; ++y) {
                for (int x = 0; x < region.width; ++x) {
                    // The part has rows of region.width pixels and the whole has rows of
                    // target.width, so each side needs its own stride and the region's offset is
                    // added on the side of the whole.
                    ASSERT_EQ(part[y * region.width + x],
                              whole[(region.y + y) * target.width + region.x + x])
                        << target.width << "x" << target.height << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST_P(Resample, IndexedAndMonoPixelsTakeTheirPaletteColours) {
    Picture indexed;
    indexed.layout = PixelLayout::Indexed8;
    indexed.width = 2;
    indexed.height = 1;
    // Rows are longer than the two pixels need; the last two bytes are padding and must not reach
    // the result.
    indexed.bytesPerRow = 4;
    indexed.pixels = {7, 200, 0, 0};
    indexed.palette[7] = 0x102030;
    indexed.palette[200] = 0xA0B0C0;
    EXPECT_EQ(resampled(indexed, 2, 1, Resampling::AreaAverage),
              (std::vector<std::uint32_t>{0xFF102030, 0xFFA0B0C0}));

    Picture mono = indexed;
    mono.layout = PixelLayout::Mono1;
    mono.width = 3;
    // The leftmost pixel is the highest bit, so these bits read 0, 1, 0 and the middle pixel alone
    // takes palette entry 1. The copy keeps the height and the row length of the indexed picture.
    mono.pixels = {0b01000000, 0, 0, 0};
    mono.palette[0] = 0x000000;
    mono.palette[1] = 0xFFFFFF;
    EXPECT_EQ(resampled(mono, 3, 1, Resampling::PixelSelection),
              (std::vector<std::uint32_t>{0xFF000000, 0xFFFFFFFF, 0xFF000000}));
}

TEST_P(Resample, TransparencyComesOutPremultiplied) {
    Picture icon;
    icon.layout = PixelLayout::Rgba32;
    icon.width = 2;
    icon.height = 1;
    icon.bytesPerRow = 8;
    // Half-transparent red, then blue with alpha 0. Premultiplied, the red becomes 255 x 128 / 255
    // = 128, and the blue vanishes altogether.
    icon.pixels = {255, 0, 0, 128, 0, 0, 255, 0};
    EXPECT_EQ(resampled(icon, 2, 1, Resampling::AreaAverage),
              (std::vector<std::uint32_t>{0x80800000, 0x00000000}));
    // Averaging has to work on premultiplied values: alpha (128 + 0) / 2 = 64 and red (128 + 0) /
    // 2 = 64, both 0x40. Averaging the raw colours first would let the invisible blue tint the
    // result.
    const auto averaged = resampled(icon, 1, 1, Resampling::AreaAverage);
    EXPECT_EQ(averaged[0], 0x40400000u);
}

TEST_P(Resample, WritesNothingForIncompletePixelsOrRegionsOutsideTheTarget) {
    Picture cut = rgbPicture(10, 10, 0x123456);
    // One byte short, 299 of the 300 that 10 rows of 30 bytes need, is enough for the whole
    // picture to be refused, not just its last row.
    cut.pixels.resize(cut.pixels.size() - 1);
    EXPECT_EQ(resampled(cut, 5, 5, Resampling::AreaAverage)[0], 0xDEADBEEFu);

    const Picture picture = rgbPicture(10, 10, 0x123456);
    std::uint32_t out = 0xDEADBEEF;
    // On the 5 x 5 target these run past the right edge (4 + 2 = 6), start left of it, have no
    // width, and run past the bottom (4 + 2 = 6). A region that lies partly inside is not clipped:
    // nothing of it is drawn.
    const TargetRegion outside[] = {{4, 0, 2, 1}, {-1, 0, 1, 1}, {0, 0, 0, 1}, {0, 4, 1, 2}};
    for (const TargetRegion& region : outside) {
        resampleInto(picture, 5, 5, region, Resampling::AreaAverage, &out, 1);
        EXPECT_EQ(out, 0xDEADBEEFu);
    }
}

// A premultiplied channel is c x a / 255 rounded to the nearest: 127 x 1 / 255 is just under a
// half, 128 x 1 / 255 just over.
TEST_P(Resample, PremultipliedChannelIsRoundedToTheNearest) {
    struct Case {
        std::uint8_t channel, alpha, premultiplied;
    };
    // The order is channel, alpha, expected result. The pairs with 127 and 128 straddle the
    // rounding point from both sides; 200 x 100 / 255 = 78.4 gives 78, and 128 x 128 / 255 = 64.25
    // gives 64.
    const Case cases[] = {
        {0, 0, 0},   {255, 0, 0}, {0, 255, 0}, {255, 255, 255}, {127, 1, 0},     {128, 1, 1},
        {255, 1, 1}, {1, 127, 0}, {1, 128, 1}, {128, 128, 64},  {255, 128, 128}, {200, 100, 78},
    };
    Picture row;
    row.layout = PixelLayout::Rgba32;
    row.width = int(std::size(cases));
    row.height = 1;
    row.bytesPerRow = row.width * 4;
    for (const Case& c : cases) {
        row.pixels.insert(row.pixels.end(), {c.channel, c.channel, c.channel, c.alpha});
    }
    // Drawn at its own size, each source pixel maps to one target pixel, so no averaging hides the
    // premultiplied value, and out[at] belongs to cases[at].
    const auto out = resampled(row, row.width, 1, Resampling::AreaAverage);
    for (std::size_t at = 0; at < std::size(cases); ++at) {
        const Case& c = cases[at];
        const int p = c.premultiplied;
        EXPECT_EQ(alphaRedGreenBlue(out[at]), (std::array<int, 4>{c.alpha, p, p, p}))
            << "channel " << int(c.channel) << ", alpha " << int(c.alpha);
    }
}

// Eight columns of two rows: the top row all zero bytes, each column of the bottom row a colour of
// its own, or in the one-bit layout black or white.
std::uint32_t bottomColour(PixelLayout layout, int column) {
    if (layout == PixelLayout::Mono1) {
        // Column 0 is the highest bit, so columns 1, 3 and 7 are white and the rest black.
        return (0b01010001 >> (7 - column) & 1) != 0 ? 0xFFFFFF : 0x000000;
    }
    // The channels grow by 16, 8 and 4 per column. Column 7 gives 0x90685C, so no channel carries
    // into its neighbour and the eight colours are distinct.
    return 0x203040 + 0x100804 * std::uint32_t(column);
}

// Stores the colours of bottomColour in whichever form the layout needs, so that one expectation
// serves all layouts. The zeroed top row makes a read from the wrong row visible.
Picture twoRowsOfEight(PixelLayout layout) {
    Picture picture;
    picture.layout = layout;
    picture.width = 8;
    picture.height = 2;
    picture.bytesPerRow = int(rowBytesFor(layout, picture.width));
    picture.pixels.resize(std::size_t(picture.bytesPerRow) * 2, 0);
    // White for set bits in the one-bit layout. Entry 0 is left at its default, which that
    // layout's black pixels rely on.
    picture.palette[1] = 0xFFFFFF;
    std::uint8_t* bottom = &picture.pixels[std::size_t(picture.bytesPerRow)];
    for (int x = 0; x < 8; ++x) {
        const std::uint32_t colour = bottomColour(layout, x);
        const std::uint8_t rgba[] = {std::uint8_t(colour >> 16), std::uint8_t(colour >> 8),
                                     std::uint8_t(colour), 255};
        switch (layout) {
        case PixelLayout::Rgb24:
            std::copy_n(rgba, 3, bottom + x * 3);
            break;
        case PixelLayout::Rgba32:
            std::copy_n(rgba, 4, bottom + x * 4);
            break;
        case PixelLayout::Indexed8:
            // Indexes 2 to 9 keep clear of entry 1, set above, and of entry 0, which the top row
            // uses.
            bottom[x] = std::uint8_t(x + 2);
            picture.palette[std::size_t(x) + 2] = colour;
            break;
        case PixelLayout::Mono1:
            // White is 0xFFFFFF and black 0, so the lowest bit of the colour is the pixel's bit.
            // Or-ing works because the row began as zeros.
            bottom[0] |= std::uint8_t((colour & 1) << (7 - x));
            break;
        }
    }
    return picture;
}

// Reduced to 4 x 1 by pixel selection, target column i takes source column 2i + 1 of the bottom
// row, whether the whole row is drawn or only part of it, in every layout a row comes in.
TEST_P(Resample, TargetPixelsOfAReducedRowTakeTheSourcePixelsUnderThem) {
    // Each region reaches the right edge but starts one column later than the one before, so a row
    // function that ignores the region's start would fail on the second.
    const TargetRegion regions[] = {{0, 0, 4, 1}, {1, 0, 3, 1}, {2, 0, 2, 1}};
    for (const RowFormat& format : rowFormats) {
        const Picture picture = twoRowsOfEight(format.layout);
        for (const TargetRegion& region : regions) {
            std::vector<std::uint32_t> out(std::size_t(region.width), 0xDEADBEEF);
            resampleInto(picture, 4, 1, region, Resampling::PixelSelection, out.data(),
                         region.width);
            for (int x = 0; x < region.width; ++x) {
                // The region's offset counts in target columns: for the region from 1, its first
                // pixel is target column 1 and takes source column 3.
                const int column = 2 * (region.x + x) + 1;
                EXPECT_EQ(hex(out[std::size_t(x)]),
                          hex(0xFF000000 | bottomColour(format.layout, column)))
                    << format.bitsPerPixel << "-bit pixels, target column " << region.x + x
                    << " of a region from " << region.x;
            }
        }
    }
}

// The names become part of the test names, so they must be distinct and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(VectorWidths, Resample,
                         testing::Values(PinnedWidth{"Avx2", VectorWidth::Widest, true},
                                         PinnedWidth{"Sse2", VectorWidth::Sse2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvanta
