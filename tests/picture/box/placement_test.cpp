/*
 * Checks where placePicture puts a picture inside a client area for each display mode. A table
 * gives the mode, both sizes and the expected rectangle, and one parameterised test runs once per
 * row. The row's name serves as the test's name and as its text in failure messages.
 */
#include "picture/box/placement.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace korvanta {
namespace {

struct PlacementCase {
    // Must stay distinct from the other names once its punctuation and spaces are replaced, since
    // GoogleTest requires unique test names.
    const char* name;
    DisplayMode mode;
    int clientWidth, clientHeight, pictureWidth, pictureHeight;
    PlacementRect expected;
};

// Divisions round down. For 1600 x 1200 in 896 x 560 the height limits the size: 560 x 1600 / 1200
// gives 746, and x = (896 - 746) / 2 = 75. For 947 x 460 the width does: 460 x 896 / 947 gives
// 435, and y = 125 / 2 gives 62. Pictures that fit are centred but not enlarged. The last two rows
// have zero sizes and expect an empty rectangle.
const PlacementCase placementCases[] = {
    {"banner stretched", DisplayMode::Stretch, 592, 72, 592, 72, {0, 0, 592, 72}},
    {"wider only, reduced by the width",
     DisplayMode::FitCentre,
     896,
     560,
     947,
     460,
     {0, 62, 896, 435}},
    {"smaller in both directions", DisplayMode::FitCentre, 896, 560, 685, 432, {105, 64, 685, 432}},
    {"larger in both directions", DisplayMode::FitCentre, 896, 560, 1600, 1200, {75, 0, 746, 560}},
    {"small bitmap", DisplayMode::FitCentre, 896, 560, 311, 224, {292, 168, 311, 224}},
    {"larger, width ratio wins", DisplayMode::FitCentre, 896, 560, 1096, 677, {0, 3, 896, 553}},
    {"single-image GIF", DisplayMode::FitCentre, 896, 560, 598, 254, {149, 153, 598, 254}},
    {"exactly the client size", DisplayMode::FitCentre, 896, 560, 896, 560, {0, 0, 896, 560}},
    {"one pixel in both directions", DisplayMode::FitCentre, 896, 560, 1, 1, {447, 279, 1, 1}},
    {"wide strip", DisplayMode::FitCentre, 896, 560, 1000, 100, {0, 235, 896, 89}},
    {"taller only", DisplayMode::FitCentre, 896, 560, 300, 700, {328, 0, 240, 560}},
    {"top-left keeps natural size beyond the client",
     DisplayMode::TopLeft,
     896,
     560,
     1600,
     1200,
     {0, 0, 1600, 1200}},
    {"stretch enlarges and distorts", DisplayMode::Stretch, 896, 560, 10, 20, {0, 0, 896, 560}},
    {"auto size paints as stretch", DisplayMode::AutoSize, 300, 200, 311, 224, {0, 0, 300, 200}},
    {"no client area", DisplayMode::FitCentre, 0, 0, 40, 30, {0, 0, 0, 0}},
    {"no picture size", DisplayMode::FitCentre, 896, 560, 0, 0, {0, 0, 0, 0}},
};

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of
// PlacementCase.
void PrintTo(const PlacementCase& c, std::ostream* out) {
    *out << c.name;
}

class PlacementTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementTest, PlacesPictureInClientArea) {
    const PlacementCase& c = GetParam();
    const PlacementRect placed =
        placePicture(c.mode, c.clientWidth, c.clientHeight, c.pictureWidth, c.pictureHeight);
    // Compared one by one so that a failure names the coordinate that is off.
    EXPECT_EQ(placed.x, c.expected.x);
    EXPECT_EQ(placed.y, c.expected.y);
    EXPECT_EQ(placed.width, c.expected.width);
    EXPECT_EQ(placed.height, c.expected.height);
}

INSTANTIATE_TEST_SUITE_P(Modes, PlacementTest, testing::ValuesIn(placementCases),
                         [](const testing::TestParamInfo<PlacementCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores here: "wide
                             // strip" becomes wide_strip.
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c) {
                                 // isalnum is undefined for negative values, which a plain char
                                 // may hold.
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

} // namespace
} // namespace korvanta
