// The program on a real X server under the window managers people use, driven as a person drives
// it: pointer and keys through XTEST, minimise, maximise and activation asked of the window
// manager as a taskbar asks. What counts is what a person sees: which window is shown, active
// and on top.
#include "tests/desktop/main_window_points.h"
#include "tests/support/desktop/eventually.h"
#include "tests/support/desktop/virtual_desktop.h"
#include "tests/support/desktop/x_client.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace korvanta::desktop {
namespace {

constexpr std::string_view mainCaption = "Korvanta V1.0  BY:Tessmir";
constexpr std::string_view viewerCaption = "电路图查看";
constexpr std::uint32_t escapeKey = 0xff1b;

class ModalViewerOnDesktop : public testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        desktop_ = std::make_unique<VirtualDesktop>(GetParam());
        ASSERT_TRUE(desktop_->ready()) << "no X server with " << GetParam();
        x_ = std::make_unique<XClient>(desktop_->display());
        startChild(program_, KORVANTA_PROGRAM, {}, desktop_->environment());
        ASSERT_TRUE(eventually([&] { return (main_ = x_->shownWindowTitled(mainCaption)); }))
            << "program running: " << (program_.state() == QProcess::Running)
            << ", windows managed: " << x_->stackingOrder().size()
            << ", its errors: " << program_.readAllStandardError().toStdString();
        ASSERT_TRUE(eventually([&] { return x_->activeWindow() == main_; }));
        // The program sizes its client area for the frame once it has seen it; a request that
        // comes while that is under way would meet a window still being placed.
        ASSERT_TRUE(eventually([&] {
            const Rect outer = x_->frameArea(*main_);
            return outer.width == mainWindow().window.width &&
                   outer.height == mainWindow().window.height;
        }));
    }

    void TearDown() override {
        stopChild(program_);
        x_.reset();
        desktop_.reset();
    }

    void pointAt(WindowId window, ClientPoint point) {
        const Rect area = x_->clientArea(window);
        x_->movePointer(area.x + point.x, area.y + point.y);
    }

    // Whether the area lies over that point of the window.
    bool covers(Rect area, WindowId window, ClientPoint point) {
        const Rect client = x_->clientArea(window);
        const int x = client.x + point.x, y = client.y + point.y;
        return x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
    }

    std::optional<WindowId> shownViewer() { return x_->shownWindowTitled(viewerCaption); }

    // Opens the viewer on the third diagram as a person does, with the pointer left on the row.
    WindowId openViewer() {
        pointAt(*main_, diagramListTab());
        x_->click();
        pointAt(*main_, thirdDiagramRow());
        x_->doubleClick();
        std::optional<WindowId> viewer;
        EXPECT_TRUE(eventually([&] { return (viewer = shownViewer()); }));
        EXPECT_TRUE(eventually([&] { return viewer && x_->activeWindow() == viewer; }));
        return viewer.value_or(0);
    }

    bool closedByEscape(WindowId viewer) {
        x_->pressKey(escapeKey);
        return eventually([&] { return !x_->isShown(viewer) && !shownViewer(); });
    }

    // Esc in the main window ends the program; its exit code, or none when it did not end.
    std::optional<int> endProgram() {
        x_->pressKey(escapeKey);
        if (!program_.waitForFinished(5000) || program_.exitStatus() != QProcess::NormalExit) {
            return std::nullopt;
        }
        return program_.exitCode();
    }

    std::unique_ptr<VirtualDesktop> desktop_;
    std::unique_ptr<XClient> x_;
    QProcess program_;
    std::optional<WindowId> main_;
};

TEST_P(ModalViewerOnDesktop, SameRowOpensANewViewerEveryTimeWithoutPointerMotion) {
    WindowId viewer = openViewer();
    for (int again = 0; again < 3; ++again) {
        ASSERT_TRUE(closedByEscape(viewer)) << "closing " << again;
        ASSERT_TRUE(eventually([&] { return x_->activeWindow() == main_; }));
        x_->doubleClick();
        std::optional<WindowId> next;
        ASSERT_TRUE(eventually([&] { return (next = shownViewer()); })) << "opening " << again;
        EXPECT_NE(*next, viewer);
        viewer = *next;
    }
    ASSERT_TRUE(closedByEscape(viewer));
    ASSERT_TRUE(eventually([&] { return x_->activeWindow() == main_; }));
    EXPECT_EQ(endProgram(), 0);
}

// A click on a row, then a double-click well below the rows: the first click of the double-click
// leaves no row selected, so the double-click opens nothing.
TEST_P(ModalViewerOnDesktop, DoubleClickBelowTheRowsOpensNothingAfterARowWasClicked) {
    pointAt(*main_, diagramListTab());
    x_->click();
    pointAt(*main_, thirdDiagramRow());
    x_->click();
    pointAt(*main_, belowTheDiagramRows());
    x_->doubleClick();
    ASSERT_TRUE(x_->programCaughtUp(*main_));
    // The window manager takes requests in turn: once it has moved the main window, it has also
    // dealt with a viewer the program asked it to show before.
    const Rect frame = x_->frameArea(*main_);
    x_->requestMove(*main_, frame.x + 10, frame.y + 10);
    ASSERT_TRUE(eventually([&] { return x_->frameArea(*main_).x == frame.x + 10; }));
    ASSERT_FALSE(shownViewer());
    EXPECT_EQ(x_->activeWindow(), main_);

    pointAt(*main_, thirdDiagramRow());
    x_->doubleClick();
    std::optional<WindowId> viewer;
    ASSERT_TRUE(eventually([&] { return (viewer = shownViewer()); }));
    ASSERT_TRUE(closedByEscape(*viewer));
    ASSERT_TRUE(eventually([&] { return x_->activeWindow() == main_; }));
    EXPECT_EQ(endProgram(), 0);
}

TEST_P(ModalViewerOnDesktop, ViewerWithoutMinimiseButtonComesBackWhenMinimised) {
    const WindowId viewer = openViewer();
    x_->watch(viewer);
    x_->requestMinimise(viewer);
    // First the window manager minimises it, then the program brings it back.
    EXPECT_TRUE(x_->sees([&](const Seen& seen) {
        return seen.window == viewer &&
               (seen.kind == Seen::Kind::Unmapped || seen.kind == Seen::Kind::StateChanged);
    }));
    EXPECT_TRUE(eventually([&] {
        return x_->isShown(viewer) && !x_->isIconic(viewer) && x_->activeWindow() == viewer;
    }));
    ASSERT_TRUE(closedByEscape(viewer));
    EXPECT_TRUE(eventually([&] { return x_->activeWindow() == main_; }));
    EXPECT_EQ(endProgram(), 0);
}

TEST_P(ModalViewerOnDesktop, ViewerWithoutMaximiseButtonKeepsItsSize) {
    const WindowId viewer = openViewer();
    const Rect before = x_->clientArea(viewer);
    x_->requestMaximise(viewer);
    // The window manager takes requests in turn: once it has moved the window, it has dealt with
    // the maximise before.
    const Rect frame = x_->frameArea(viewer);
    x_->requestMove(viewer, frame.x + 10, frame.y + 10);
    ASSERT_TRUE(eventually([&] { return x_->frameArea(viewer).x == frame.x + 10; }));
    ASSERT_TRUE(x_->programCaughtUp(viewer));
    const Rect after = x_->clientArea(viewer);
    EXPECT_EQ(after.width, before.width);
    EXPECT_EQ(after.height, before.height);
    ASSERT_TRUE(closedByEscape(viewer));
    EXPECT_EQ(endProgram(), 0);
}

// The viewer is moved off the main window's banner first, so that the banner can be clicked.
// (Window managers keep a window on the screen, so it cannot be moved further.)
TEST_P(ModalViewerOnDesktop, ActivatingTheDisabledMainWindowPassesToTheViewer) {
    enum class Way { ClickOnIt, TaskbarRequest };
    for (const Way way : {Way::ClickOnIt, Way::TaskbarRequest}) {
        SCOPED_TRACE(way == Way::ClickOnIt ? "click on it" : "taskbar request");
        const WindowId viewer = openViewer();
        x_->requestMove(viewer, 700, 450);
        ASSERT_TRUE(eventually([&] { return !covers(x_->frameArea(viewer), *main_, banner()); }));
        x_->watch(*main_);
        if (way == Way::ClickOnIt) {
            pointAt(*main_, banner());
            x_->click();
        } else {
            x_->requestActivation(*main_);
        }
        const auto viewerActiveOnTop = [&] {
            return x_->activeWindow() == viewer && x_->isAbove(viewer, *main_);
        };
        // First the window manager activates the main window, then the program passes that on.
        EXPECT_TRUE(x_->sees([&](const Seen& seen) {
            return seen.window == *main_ &&
                   (seen.kind == Seen::Kind::ActiveChanged || seen.kind == Seen::Kind::FocusIn);
        }));
        EXPECT_TRUE(eventually(viewerActiveOnTop));
        ASSERT_TRUE(closedByEscape(viewer));
        ASSERT_TRUE(eventually([&] { return x_->activeWindow() == main_; }));
    }
    EXPECT_EQ(endProgram(), 0);
}

TEST_P(ModalViewerOnDesktop, MainWindowMinimisesAndComesBackFromTheTaskbar) {
    x_->requestMinimise(*main_);
    const auto minimised = [&] { return x_->isIconic(*main_) && !x_->isShown(*main_); };
    EXPECT_TRUE(eventually(minimised));
    ASSERT_TRUE(x_->programCaughtUp(*main_));
    EXPECT_TRUE(minimised());
    x_->requestActivation(*main_);
    EXPECT_TRUE(eventually([&] {
        return x_->isShown(*main_) && !x_->isIconic(*main_) && x_->activeWindow() == main_;
    }));
    EXPECT_EQ(endProgram(), 0);
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, ModalViewerOnDesktop,
                         testing::Values("openbox", "metacity"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
} // namespace korvanta::desktop
