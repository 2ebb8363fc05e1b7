// Where a window stands and how its size is held; moved and resized fire on every real change.
#include "tests/support/main_window_fixture.h"
#include "tests/toolkit/event_window_fixture.h"

#include "toolkit/properties.h"

#include <QGuiApplication>
#include <QScreen>

namespace korvanta::testing {

TEST_F(MainWindowTest, CannotBeResizedNorMaximised) {
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    // Windows' single frame, without a sizing border.
    EXPECT_TRUE(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
}

TEST_F(MainWindowTest, StandsCentredOnTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect outer = window->frameGeometry();
    EXPECT_EQ(outer.x(), screen.x() + (screen.width() - 597) / 2);
    EXPECT_EQ(outer.y(), screen.y() + (screen.height() - 451) / 2);
    // The frame, if the platform draws one, comes out of the outer size.
    EXPECT_EQ(outer.size(), QSize(597, 451));
    // The offscreen platform's screen is 800 x 800: (800 - 597) / 2 drops the half.
    if (screen == QRect(0, 0, 800, 800)) {
        EXPECT_EQ(outer.topLeft(), QPoint(101, 174));
    }
}

TEST_F(InputEvents, OpeningFiresMovedResizedAndShownOnce) {
    const std::vector<Fired> expected = {
        {"window:moved", {}}, {"window:resized", {}}, {"window:shown", {}}};
    EXPECT_EQ(takeFired(), expected);
}

TEST_F(InputEvents, EveryRealMoveAndResizeFiresItsEvent) {
    takeFired();
    const QPoint opening = window->frameGeometry().topLeft();
    const std::vector<Fired> moved = {{"window:moved", {}}};
    const std::vector<Fired> resized = {{"window:resized", {}}};
    writeProperty("EventWindow", "", property::left, opening.x() + 15);
    EXPECT_EQ(firedSoon(1), moved);

    // Back where it opened is a move like any other.
    writeProperty("EventWindow", "", property::left, opening.x());
    EXPECT_EQ(firedSoon(1), moved);

    window->setFixedSize(window->width() + 10, window->height());
    EXPECT_EQ(firedSoon(1), resized);

    // No change fires nothing. The window system carries out the requests in turn: once the move
    // after them has fired, anything the unchanged move fired would have come before the resize.
    window->move(window->frameGeometry().topLeft());
    window->setFixedSize(window->width() + 10, window->height());
    writeProperty("EventWindow", "", property::left, window->frameGeometry().x() + 5);
    EXPECT_EQ(firedSoon(2), (std::vector<Fired>{{"window:resized", {}}, {"window:moved", {}}}));
    ASSERT_TRUE(processPostedEvents());
    EXPECT_EQ(takeFired(), std::vector<Fired>{});
}

} // namespace korvanta::testing
