// The reduced pixels of the built-in pictures, pinned by checksum: a faster reduction must give
// these same pixels. The sizes are those the viewer draws at one and two device pixels per pixel,
// and some odd ratios, enlargements among them.
#include "assets/assets.h"
#include "picture/box/placement.h"
#include "picture/box/resample.h"
#include "picture/byte_block.h"
#include "picture/decode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace korvanta {
namespace {

struct PinnedPicture {
    const char* name;
    std::span<const std::uint8_t> (*stored)();
    std::uint64_t expected; // over every size of targetsFor, in turn
};

std::optional<Picture> decoded(const PinnedPicture& pinned) {
    return decodePicture(byteBlockFromStored(pinned.stored()));
}

struct Target {
    int width, height;
    TargetRegion region;
    Resampling resampling;
};

// The viewer's placement at scale 1 and 2, whole and as the part an expose repaints, and odd
// sizes either side of the picture's own.
std::vector<Target> targetsFor(const Picture& picture) {
    const PlacementRect placed =
        placePicture(DisplayMode::FitCentre, 896, 560, picture.width, picture.height);
    const int w = picture.width, h = picture.height;
    const std::pair<int, int> sizes[] = {
        {placed.width, placed.height},
        {placed.width * 2, placed.height * 2},
        {w * 3 / 7, h * 5 / 11},
        {w - 1, h - 1},
        {w / 3 + 1, h / 2 + 1},
        {w * 5 / 4, h * 4 / 3},
        {1, 1},
        {w, 1},
    };
    std::vector<Target> targets;
    for (const auto& [width, height] : sizes) {
        const TargetRegion whole{0, 0, width, height};
        targets.push_back({width, height, whole, Resampling::AreaAverage});
        targets.push_back({width, height, whole, Resampling::PixelSelection});
        if (width > 3 && height > 3) {
            const TargetRegion part{width / 3, height / 4, width / 2, height / 2};
            targets.push_back({width, height, part, Resampling::AreaAverage});
        }
    }
    return targets;
}

// FNV-1a over the pixels of every target in turn.
std::uint64_t checksumOfReductions(const Picture& picture, VectorWidth width) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const Target& target : targetsFor(picture)) {
        std::vector<std::uint32_t> pixels(std::size_t(target.region.width) * target.region.height);
        resamplePicture(picture, target.width, target.height, target.region, target.resampling,
                        pixels.data(), target.region.width, width);
        for (const std::uint32_t pixel : pixels) {
            for (int byte = 0; byte < 4; ++byte) {
                hash = (hash ^ ((pixel >> (8 * byte)) & 0xFF)) * 0x100000001b3u;
            }
        }
    }
    return hash;
}

template <int Index> std::span<const std::uint8_t> diagram() {
    return assets::diagramPictureStored(Index);
}

void PrintTo(const PinnedPicture& pinned, std::ostream* out) {
    *out << pinned.name;
}

class PinnedReduction : public ::testing::TestWithParam<PinnedPicture> {};

std::string hex(std::uint64_t value) {
    std::ostringstream text;
    text << "0x" << std::hex << std::setw(16) << std::setfill('0') << value;
    return text.str();
}

// Each width of vector instructions gives the same pixels, which this processor can try.
TEST_P(PinnedReduction, GivesThePixelsItGaveWhenPinned) {
    const std::optional<Picture> picture = decoded(GetParam());
    ASSERT_TRUE(picture);
    for (const VectorWidth width : {VectorWidth::Widest, VectorWidth::Sse2}) {
        SCOPED_TRACE(width == VectorWidth::Widest ? "widest vectors" : "SSE2");
        EXPECT_EQ(hex(checksumOfReductions(*picture, width)), hex(GetParam().expected));
    }
}

// Four JPEG pictures and a 24-bit bitmap (three channels), an 8-bit GIF (a palette), and the
// program icon (four channels, transparency).
INSTANTIATE_TEST_SUITE_P(
    BuiltInPictures, PinnedReduction,
    ::testing::Values(PinnedPicture{"diagram0", diagram<0>, 0x3cd380f96cc66aa9},
                      PinnedPicture{"diagram1", diagram<1>, 0x44837246665e9e27},
                      PinnedPicture{"diagram2", diagram<2>, 0x98d7dd698cdd5e75},
                      PinnedPicture{"diagram3", diagram<3>, 0x860de3d139f6df6a},
                      PinnedPicture{"diagram4", diagram<4>, 0x55fafc5a18e81d6e},
                      PinnedPicture{"diagram5", diagram<5>, 0x974be92737d98fed},
                      PinnedPicture{"icon", assets::programIconStored, 0xaf24bb2c27eb9e1f}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvanta
