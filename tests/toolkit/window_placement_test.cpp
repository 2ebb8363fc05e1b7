#include "toolkit/window_placement.h"

#include <gtest/gtest.h>

namespace korvanta {
namespace {

TEST(WindowPlacement, CentredByHalvingWithTheFractionDropped) {
    struct Case {
        Size screen, outer;
        int x, y;
    };
    const Case cases[] = {
        {{1024, 768}, {597, 451}, 213, 158},  {{800, 600}, {597, 451}, 101, 74},
        {{1920, 1080}, {900, 588}, 510, 246}, {{800, 600}, {900, 588}, -50, 6},
        {{597, 451}, {597, 451}, 0, 0},       {{899, 587}, {900, 588}, 0, 0},
    };
    for (const Case& c : cases) {
        const Point position = centredPosition(c.screen, c.outer);
        EXPECT_EQ(position.x, c.x) << c.screen.width << " x " << c.screen.height;
        EXPECT_EQ(position.y, c.y) << c.screen.width << " x " << c.screen.height;
    }
}

TEST(WindowPlacement, ClientAreaIsWhatTheFrameLeaves) {
    const Size client = clientSizeInside({597, 451}, {4, 23, 4, 4});
    EXPECT_EQ(client.width, 589);
    EXPECT_EQ(client.height, 424);
    const Size whole = clientSizeInside({900, 588}, {});
    EXPECT_EQ(whole.width, 900);
    EXPECT_EQ(whole.height, 588);
    const Size nothing = clientSizeInside({10, 10}, {8, 8, 8, 8});
    EXPECT_EQ(nothing.width, 0);
    EXPECT_EQ(nothing.height, 0);
}

} // namespace
} // namespace korvanta
