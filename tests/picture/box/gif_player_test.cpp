/*
 * Checks how GIF streams are opened, composed image by image and refused when broken or too large.
 * Each stream is built in memory, opened with openGif and then either moved into a GifPlayer or
 * turned into a single still picture. A started player already shows its first image; advance
 * composes the next one and wraps round after the last. Its canvas holds RGB triples, while the
 * still picture holds palette indexes.
 */
#include "picture/box/gif_player.h"
#include "picture/gif_picture.h"

#include "tests/picture/box/test_pictures.h"

#include <gtest/gtest.h>

namespace korvanta {
namespace {

constexpr std::uint32_t white = 0xFFFFFF, red = 0xFF0000, blue = 0x0000FF, green = 0x00FF00;
const std::uint32_t colours[4] = {white, red, blue, green};

// Reads only the top row, three bytes per pixel with red first, so it describes the whole canvas
// only when that is one pixel high.
std::vector<std::uint32_t> canvasRow(const GifPlayer& player) {
    const Picture& canvas = player.canvas();
    std::vector<std::uint32_t> row;
    for (int x = 0; x < canvas.width; ++x) {
        const std::uint8_t* pixel = &canvas.pixels[std::size_t(x) * 3];
        row.push_back(std::uint32_t(pixel[0]) << 16 | pixel[1] << 8 | pixel[2]);
    }
    return row;
}

// Makes a frame one pixel high and as wide as the number of indexes given. The default of -1
// equals no index a byte can hold, so no pixel is transparent.
test::GifFrame frame(int left, std::vector<std::uint8_t> indexes, int delay, int disposal,
                     int transparentIndex = -1) {
    test::GifFrame result;
    result.left = left;
    // The width must be taken before the indexes are moved away.
    result.width = int(indexes.size());
    result.height = 1;
    result.indexes = std::move(indexes);
    result.delayCentiseconds = delay;
    result.disposal = disposal;
    result.transparentIndex = transparentIndex;
    return result;
}

TEST(GifPlayer, ComposesImagesWithTransparencyDisposalAndDelays) {
    const auto bytes = test::gifFile(4, 1, colours,
                                     {frame(0, {1, 1, 1, 1}, 0, 1), frame(1, {2, 3}, 7, 2, 2),
                                      frame(0, {3}, 1, 3), frame(3, {2}, 4, 0)});
    auto opening = openGif(bytes);
    ASSERT_TRUE(opening);
    // Read before the opening is moved into the player.
    EXPECT_FALSE(opening->isStill);
    const std::unique_ptr<GifPlayer> player = GifPlayer::start(std::move(*opening));
    ASSERT_TRUE(player);

    struct Step {
        std::vector<std::uint32_t> canvas;
        int delay;
    };
    const Step steps[] = {
        {{red, red, red, red}, 50},       // a delay of 0 shows for 50 ms
        {{red, red, green, red}, 70},     // the transparent colour leaves red underneath
        {{green, white, white, red}, 10}, // the last image's area went back to white
        {{red, white, white, blue}, 40},  // what the last image covered is restored
        {{red, red, red, red}, 50},       // and round again, from a white canvas
    };
    // Step 0 is what start has composed, so advance runs only from step 1; the fifth step is
    // reached by wrapping round after four images.
    for (std::size_t step = 0; step < std::size(steps); ++step) {
        if (step > 0) {
            ASSERT_TRUE(player->advance()) << step;
        }
        EXPECT_EQ(canvasRow(*player), steps[step].canvas) << step;
        EXPECT_EQ(player->delayMilliseconds(), steps[step].delay) << step;
    }
}

TEST(GifPlayer, OneImageIsAStillPictureOfTheLogicalScreen) {
    const auto bytes = test::gifFile(5, 3, colours, {frame(2, {2, 2}, 0, 0)});
    auto opening = openGif(bytes);
    ASSERT_TRUE(opening);
    EXPECT_TRUE(opening->isStill);
    const std::optional<Picture> picture =
        gifScreenPicture(opening->stream, std::move(opening->firstImage));
    ASSERT_TRUE(picture);
    const Picture& still = *picture;
    EXPECT_EQ(still.format, PictureFormat::Gif);
    EXPECT_EQ(still.width, 5);
    EXPECT_EQ(still.height, 3);
    // The image's offset plays no part: it sits at the top-left corner.
    EXPECT_EQ(still.pixels[0], 2);
    EXPECT_EQ(still.pixels[1], 2);
    // The pixels checked above are palette indexes, so the colour behind index 2 is looked up
    // here.
    EXPECT_EQ(still.palette[2], blue);
}

TEST(GifPlayer, BrokenStreamsOpenNothing) {
    auto bytes = test::gifFile(4, 1, colours, {frame(0, {1, 1, 1, 1}, 0, 0)});
    // The GIF header (6 bytes) and the logical screen descriptor (7 bytes) make 13, so this cut
    // ends before any colour table or image.
    EXPECT_FALSE(openGif(std::span(bytes).first(13)));
    // The colour table takes 4 x 3 = 12 bytes after those 13, which puts the first block at offset
    // 25.
    bytes[13 + 12] = 0x21; // an extension where the image should start, with a bad label
    bytes[13 + 13] = 0x42;
    EXPECT_FALSE(openGif(bytes));
}

TEST(GifPlayer, LogicalScreenTooLargeForACanvasPlaysNothing) {
    const auto huge =
        test::gifFile(65535, 65535, colours, {frame(0, {1}, 0, 0), frame(0, {2}, 0, 0)});
    auto opening = openGif(huge);
    // Opening succeeds because the screen size is refused only by start, where a canvas of 65535 x
    // 65535 = 4294836225 pixels would be needed.
    ASSERT_TRUE(opening);
    EXPECT_FALSE(GifPlayer::start(std::move(*opening)));

    // The canvas takes the limit it is given: 4 x 1 pixels fit in 4, not in 3.
    const auto small = test::gifFile(4, 1, colours, {frame(0, {1}, 0, 0), frame(1, {2}, 0, 0)});
    for (const std::uint64_t limit : {std::uint64_t{3}, std::uint64_t{4}}) {
        // Opened anew for each limit, since start takes the opening over.
        auto smallOpening = openGif(small);
        ASSERT_TRUE(smallOpening);
        EXPECT_EQ(GifPlayer::start(std::move(*smallOpening), DecodeLimits{limit}) != nullptr,
                  limit == 4);
    }
}

} // namespace
} // namespace korvanta
