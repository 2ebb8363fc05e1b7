// A person's typical run of the program on a real X server, with real pointer and key input: the
// cross-section of a bundle of wires worked out and copied from its box, two diagrams looked at,
// the program closed by its close box. What counts is what the person reads and sees: the text a
// paste gives, the picture on the screen, the program's end. The program is the Linux build, or
// the Windows build under Wine when the build is given one.
#include "tests/desktop/client_area_settled.h"
#include "tests/desktop/linux_program.h"
#include "tests/desktop/main_window_points.h"
#include "tests/desktop/viewer_window_points.h"
#include "tests/desktop/wine_program.h"
#include "tests/support/desktop/eventually.h"
#include "tests/support/desktop/virtual_desktop.h"
#include "tests/support/desktop/x_client.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <iomanip>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace korvanta::desktop {
namespace {

constexpr std::string_view mainCaption = "Korvanta V1.0  BY:Tessmir";
constexpr std::string_view viewerCaption = "电路图查看";
constexpr std::uint32_t tabKey = 0xff09, escapeKey = 0xff1b, controlKey = 0xffe3;

// A row of the diagram list and the size of its picture as the file holds it.
struct Diagram {
    int row = 0;
    int width = 0, height = 0;
};
constexpr Diagram reducedJpeg{2, 1600, 1200}; // larger than the box: reduced to fit its height
constexpr Diagram bitmap{3, 311, 224};        // smaller: shown at its size

// A picture shows many colours where a painted fill shows one.
constexpr std::size_t manyColours = 16;
// Resampling may blend the picture's edge into the pixel beside it.
constexpr int edgeSlack = 3;

// What a person sees of a diagram in the viewer's picture box: the middle of the box, and the box
// left and right of the picture.
struct PictureSeen {
    std::size_t middleColours = 0;
    std::optional<std::uint32_t> leftMargin, rightMargin; // their one colour, if even

    bool showsThePicture() const {
        return middleColours >= manyColours && leftMargin && leftMargin == rightMargin;
    }
};

std::ostream& operator<<(std::ostream& out, std::optional<std::uint32_t> colour) {
    if (!colour) {
        return out << "not one colour";
    }
    return out << '#' << std::hex << std::setw(6) << std::setfill('0') << *colour << std::dec;
}

std::ostream& operator<<(std::ostream& out, const PictureSeen& seen) {
    return out << "distinct colours in the middle of the picture box: " << seen.middleColours
               << ", left margin: " << seen.leftMargin << ", right margin: " << seen.rightMargin;
}

// The picture keeps its proportions and is reduced only when it does not fit the box.
int shownWidth(const Diagram& diagram, Rect box) {
    if (diagram.width <= box.width && diagram.height <= box.height) {
        return diagram.width;
    }
    return std::min(box.width, diagram.width * box.height / diagram.height);
}

PictureSeen look(const ScreenImage& viewer, const Diagram& diagram) {
    const Rect box = viewerPictureBox();
    const int margin = (box.width - shownWidth(diagram, box)) / 2 - edgeSlack;
    // 200 x 120 round the centre, inside the smaller picture too.
    const Rect middle{box.x + box.width / 2 - 100, box.y + box.height / 2 - 60, 200, 120};
    return {distinctColours(viewer, middle), evenColour(viewer, {box.x, box.y, margin, box.height}),
            evenColour(viewer, {box.x + box.width - margin, box.y, margin, box.height})};
}

using MakeProgram = std::unique_ptr<ProgramUnderTest> (*)();

struct DesktopRun {
    const char* windowManager;
    MakeProgram program;
};

void PrintTo(const DesktopRun& run, std::ostream* out) {
    *out << run.windowManager;
}

class TypicalRun : public testing::TestWithParam<DesktopRun> {
  protected:
    void SetUp() override {
        desktop_ = std::make_unique<VirtualDesktop>(GetParam().windowManager);
        ASSERT_TRUE(desktop_->ready()) << "no X server with " << GetParam().windowManager;
        x_ = std::make_unique<XClient>(desktop_->display());
        program_ = GetParam().program();
        patience_ = program_->patience();
        program_->start(*desktop_);
        ASSERT_TRUE(eventually([&] { return (main_ = x_->shownWindowTitled(mainCaption)); },
                               patience_.firstWindow))
            << "program running: " << (program_->process().state() == QProcess::Running)
            << ", windows managed: " << x_->stackingOrder().size()
            << ", its errors: " << program_->process().readAllStandardError().toStdString();
        ASSERT_TRUE(eventually([&] { return x_->activeWindow() == main_; }, patience_.answer))
            << "the main window is shown but not active";
        // The program makes its client area fit the frame once it has seen the frame; a click
        // before then could land where the window no longer is.
        if (!program_->framedByTheWindowManager()) {
            ASSERT_TRUE(clientAreaSettled(*x_, *main_, patience_.answer))
                << "the main window keeps changing its place";
            return;
        }
        Rect outer;
        ASSERT_TRUE(eventually(
            [&] {
                outer = x_->frameArea(*main_);
                return outer.width == mainWindow().window.width &&
                       outer.height == mainWindow().window.height;
            },
            patience_.answer))
            << "the main window stands " << outer.width << " x " << outer.height
            << " on the screen, frame included; its definition says " << mainWindow().window.width
            << " x " << mainWindow().window.height;
    }

    void TearDown() override {
        if (program_) {
            program_->end();
        }
        x_.reset();
        desktop_.reset();
    }

    void pointAt(WindowId window, ClientPoint point) {
        const Rect area = x_->clientArea(window);
        x_->movePointer(area.x + point.x, area.y + point.y);
    }

    bool typed(std::string_view text) {
        return std::all_of(text.begin(), text.end(), [&](char character) {
            // Printable ASCII characters are their own keysyms.
            return x_->pressKey(static_cast<unsigned char>(character));
        });
    }

    // Selects all of the box's text and copies it, as a person copies a result; the text a paste
    // then gives, none when nothing was copied in time.
    std::optional<std::string> copiedFrom(ClientPoint box) {
        pointAt(*main_, box);
        x_->click();
        if (!x_->pressKeyWith(controlKey, 'a') || !x_->pressKeyWith(controlKey, 'c')) {
            ADD_FAILURE() << "the keyboard has no Ctrl, A or C";
            return std::nullopt;
        }
        std::optional<std::string> pasted;
        eventually([&] { return (pasted = x_->clipboardText()).has_value(); }, patience_.answer);
        return pasted;
    }

    void openViewerOn(const Diagram& diagram) {
        pointAt(*main_, diagramRow(diagram.row));
        x_->doubleClick();
        ASSERT_TRUE(eventually([&] { return (viewer_ = x_->shownWindowTitled(viewerCaption)); },
                               patience_.answer))
            << "no viewer shown for row " << diagram.row;
        ASSERT_TRUE(eventually([&] { return x_->activeWindow() == viewer_; }, patience_.answer))
            << "the viewer of row " << diagram.row << " is shown but not active";
    }

    // The viewer paints in its own time after it is shown.
    void seeThePicture(const Diagram& diagram) {
        PictureSeen seen;
        const bool shown = eventually(
            [&] {
                const auto image = x_->capture(*viewer_);
                seen = image ? look(*image, diagram) : PictureSeen{};
                return seen.showsThePicture();
            },
            patience_.answer);
        EXPECT_TRUE(shown) << "the viewer of row " << diagram.row << " shows " << seen;
    }

    void closeViewerByEscape() {
        ASSERT_TRUE(x_->pressKey(escapeKey)) << "the keyboard has no Esc";
        ASSERT_TRUE(eventually(
            [&] { return !x_->isShown(*viewer_) && !x_->shownWindowTitled(viewerCaption); },
            patience_.answer))
            << "Esc left the viewer shown";
        ASSERT_TRUE(eventually([&] { return x_->activeWindow() == main_; }, patience_.answer))
            << "the main window is not active again once the viewer closed";
    }

    std::unique_ptr<VirtualDesktop> desktop_;
    std::unique_ptr<XClient> x_;
    std::unique_ptr<ProgramUnderTest> program_;
    Patience patience_{};
    std::optional<WindowId> main_;
    std::optional<WindowId> viewer_;
};

TEST_P(TypicalRun, CrossSectionCopiedTwoDiagramsSeenAndClosedByItsCloseBox) {
    ASSERT_TRUE(typed("0.35")) << "the keyboard has no key for a character of 0.35";
    ASSERT_TRUE(x_->pressKey(tabKey)) << "the keyboard has no Tab";
    ASSERT_TRUE(typed("7")) << "the keyboard has no 7";
    pointAt(*main_, inside("按钮1", 72, 24));
    x_->click();
    EXPECT_EQ(copiedFrom(inside("编辑框3", 40, 16)), std::optional<std::string>("0.6731375"));

    pointAt(*main_, diagramListTab());
    x_->click();
    for (const Diagram& diagram : {reducedJpeg, bitmap}) {
        SCOPED_TRACE("row " + std::to_string(diagram.row));
        ASSERT_NO_FATAL_FAILURE(openViewerOn(diagram));
        seeThePicture(diagram);
        ASSERT_NO_FATAL_FAILURE(closeViewerByEscape());
    }

    x_->requestClose(*main_);
    ASSERT_TRUE(program_->process().waitForFinished(static_cast<int>(patience_.answer.count())))
        << "the program still runs after its main window was closed";
    EXPECT_EQ(program_->process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program_->process().exitCode(), 0);
}

std::string byWindowManager(const testing::TestParamInfo<DesktopRun>& info) {
    return info.param.windowManager;
}

#ifdef KORVANTA_PROGRAM
std::unique_ptr<ProgramUnderTest> linuxBuild() {
    return std::make_unique<LinuxProgram>(KORVANTA_PROGRAM);
}

INSTANTIATE_TEST_SUITE_P(LinuxBuild, TypicalRun,
                         testing::Values(DesktopRun{"openbox", linuxBuild},
                                         DesktopRun{"metacity", linuxBuild}),
                         byWindowManager);
#endif

#ifdef KORVANTA_WINDOWS_PROGRAM
std::unique_ptr<ProgramUnderTest> windowsBuild() {
    return std::make_unique<WineProgram>(KORVANTA_WINDOWS_PROGRAM);
}

INSTANTIATE_TEST_SUITE_P(WindowsBuild, TypicalRun,
                         testing::Values(DesktopRun{"openbox", windowsBuild}), byWindowManager);
#endif

} // namespace
} // namespace korvanta::desktop
