#include "picture/bmp_rows.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace korvanta {
namespace {

constexpr std::uint8_t guardByte = 0xAB;
constexpr std::size_t guardSize = 256;

// Both ways of converting 8-bit rows give each pixel's table colour and write nothing past the
// row, whatever the width and the indexes (runs included).
TEST(Indexed8Rows, EveryWidthGivesTheTableColours) {
    std::mt19937 random(7);
    RgbTable table{};
    for (std::uint32_t& colour : table) {
        colour = random() & 0xFFFFFF;
    }
    const Indexed8Colours prepared = prepareIndexed8Colours(table);
    std::vector<int> widths;
    for (int width = 1; width <= 140; ++width) {
        widths.push_back(width);
    }
    widths.insert(widths.end(), {191, 192, 193, 311, 1000});
    for (const int width : widths) {
        std::vector<std::uint8_t> source(std::size_t(width) + guardSize, 0xFF);
        for (int x = 0; x < width; ++x) {
            source[x] = (x / 20) % 2 == 0 ? std::uint8_t(random()) : std::uint8_t(x / 40);
        }
        std::vector<std::uint8_t> expected;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t colour = table[source[x]];
            expected.insert(expected.end(), {std::uint8_t(colour), std::uint8_t(colour >> 8),
                                             std::uint8_t(colour >> 16)});
        }
        expected.resize(expected.size() + guardSize, guardByte);
        std::vector<std::uint8_t> portable(std::size_t(width) * 3 + guardSize, guardByte);
        convertIndexed8RowPortably(source.data(), portable.data(), width, table);
        ASSERT_EQ(portable, expected) << "width " << width;
        std::vector<std::uint8_t> chosen(std::size_t(width) * 3 + guardSize, guardByte);
        convertIndexed8Row(source.data(), chosen.data(), width, prepared);
        ASSERT_EQ(chosen, expected) << "width " << width;
    }
}

} // namespace
} // namespace korvanta
