#include "tests/support/main_window_fixture.h"

#include "toolkit/form_window.h"
#include "toolkit/properties.h"
#include "toolkit/toolkit.h"
#include "toolkit/window_lifecycle.h"
#include "toolkit/window_registry.h"

#include <QTest>
#include <gtest/gtest.h>
#include <string>

namespace korvanta::testing {

namespace {

// What a window's record says of its frame, seen on the window built from it.
class FormWindowTest : public ::testing::Test {
  protected:
    // Opens a window of that name, 300 x 200, with one setting of its record changed, and waits
    // until it is active; its moved and resized are counted.
    FormWindow* open(const std::string& name, void (*change)(WindowRecord&, bool), bool value) {
        WindowDefinition definition{.window = {.name = name,
                                               .width = 300,
                                               .height = 200,
                                               .bindings = {{event::moved, counting(moves)},
                                                            {event::resized, counting(resizes)}}}};
        change(definition.window, value);
        registerWindowDefinition(std::move(definition));
        if (!openWindow(name)) {
            return nullptr;
        }
        FormWindow* window = openInstance(name);
        return QTest::qWaitForWindowActive(window) ? window : nullptr;
    }

    int moves = 0;
    int resizes = 0;

  private:
    EventHandler counting(int& count) {
        return [&count](std::span<const std::int32_t>) -> std::optional<std::int32_t> {
            ++count;
            return std::nullopt;
        };
    }
};

void setFixedFrame(WindowRecord& record, bool value) {
    record.fixedFrame = value;
}

void setMovable(WindowRecord& record, bool value) {
    record.movable = value;
}

void setShownInTaskbar(WindowRecord& record, bool value) {
    record.shownInTaskbar = value;
}

// A fixed frame tells the window manager that the window has one size; any other frame lets the
// user resize the window, and each resize fires resized.
TEST_F(FormWindowTest, OnlyAWindowWithoutAFixedFrameTakesTheSizeTheUserDrags) {
    for (const bool fixedFrame : {true, false}) {
        SCOPED_TRACE(fixedFrame ? "fixed frame" : "sizable frame");
        FormWindow* window =
            open(fixedFrame ? "FixedWindow" : "SizableWindow", setFixedFrame, fixedFrame);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->minimumSize() == window->maximumSize(), fixedFrame);
        EXPECT_EQ(window->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint), fixedFrame);
        const QSize defined = window->size();
        const QSize dragged = defined + QSize(60, 40);
        resizes = 0;
        window->resize(dragged);
        if (fixedFrame) {
            ASSERT_TRUE(processPostedEvents());
            EXPECT_EQ(window->size(), defined);
            EXPECT_EQ(resizes, 0);
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return resizes == 1; }, 2000));
            EXPECT_EQ(window->size(), dragged);
        }
    }
}

// A window that is not movable goes back where the program put it when the window manager moves
// it, and fires nothing; the program itself still moves it by its left and top.
TEST_F(FormWindowTest, OnlyAMovableWindowStaysWhereTheUserMovesIt) {
    for (const bool movable : {true, false}) {
        SCOPED_TRACE(movable ? "movable" : "not movable");
        const std::string name = movable ? "MovableWindow" : "HeldWindow";
        FormWindow* window = open(name, setMovable, movable);
        ASSERT_NE(window, nullptr);
        const QPoint placed = window->pos();
        const QPoint dragged = placed + QPoint(40, 30);
        moves = 0;
        window->move(dragged);
        if (movable) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return moves == 1; }, 2000));
            EXPECT_EQ(window->pos(), dragged);
            continue;
        }
        ASSERT_TRUE(processPostedEvents());
        EXPECT_EQ(window->pos(), placed);
        EXPECT_EQ(moves, 0);
        writeProperty(name, "", property::left, std::int32_t{placed.x() + 25});
        EXPECT_TRUE(QTest::qWaitFor([&] { return moves == 1; }, 2000));
        ASSERT_TRUE(processPostedEvents());
        EXPECT_EQ(window->pos(), placed + QPoint(25, 0));
    }
}

// Taskbars leave tool windows out; a window shown in the taskbar is a plain top-level window.
TEST_F(FormWindowTest, AWindowKeptOutOfTheTaskbarIsAToolWindow) {
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "in the taskbar" : "out of the taskbar");
        FormWindow* window = open(shown ? "TaskbarWindow" : "ToolWindow", setShownInTaskbar, shown);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowType(), shown ? Qt::Window : Qt::Tool);
        EXPECT_EQ(window->windowHandle()->type(), shown ? Qt::Window : Qt::Tool);
    }
}

} // namespace

} // namespace korvanta::testing
