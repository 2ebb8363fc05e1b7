// The program's windows as Windows itself reports them, through Win32, on Qt's windows platform:
// the outer size is the window rectangle, in device-independent pixels; the frame is the single
// one, without a sizing border; the main window offers minimise, the viewer only its close box.
#include "tests/support/viewer_fixture.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <windows.h>

namespace korvanta::testing {
namespace {

struct WindowsView {
    QRect rectangle; // GetWindowRect, in the screen's device pixels
    LONG_PTR style = 0;
};

WindowsView windowsViewOf(QWidget& window) {
    const auto handle = reinterpret_cast<HWND>(window.winId());
    WindowsView view;
    RECT outer{};
    if (GetWindowRect(handle, &outer)) {
        view.rectangle =
            QRect(outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top);
    }
    view.style = GetWindowLongPtrW(handle, GWL_STYLE);
    return view;
}

// The scale the run asks Qt for, as Windows' display scale would set it.
qreal askedScale() {
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").toDouble()
                                                        : 1.0;
}

// One device pixel either way: the client area is rounded to whole device pixels at any scale.
void expectDeviceSize(const QRect& rectangle, QSize independent, qreal scale) {
    EXPECT_EQ(scale, askedScale());
    EXPECT_NEAR(rectangle.width(), independent.width() * scale, 1.0) << "at scale " << scale;
    EXPECT_NEAR(rectangle.height(), independent.height() * scale, 1.0) << "at scale " << scale;
}

// Centred on the screen by the outer rectangle, as the program places it.
void expectCentred(const QRect& rectangle, QSize independent, qreal scale) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPointF centred(screen.x() + (screen.width() - independent.width()) / 2,
                          screen.y() + (screen.height() - independent.height()) / 2);
    EXPECT_NEAR(rectangle.left(), centred.x() * scale, 1.0) << "at scale " << scale;
    EXPECT_NEAR(rectangle.top(), centred.y() * scale, 1.0) << "at scale " << scale;
}

TEST_F(MainWindowTest, WindowsReportsTheOuterSizeCentredWithASingleFrameAndAMinimiseBox) {
    const WindowsView view = windowsViewOf(*window);
    const qreal scale = window->devicePixelRatioF();
    expectDeviceSize(view.rectangle, QSize(597, 451), scale);
    expectCentred(view.rectangle, QSize(597, 451), scale);
    EXPECT_FALSE(view.style & WS_THICKFRAME);
    EXPECT_TRUE(view.style & WS_CAPTION);
    EXPECT_TRUE(view.style & WS_SYSMENU);
    EXPECT_TRUE(view.style & WS_MINIMIZEBOX);
    EXPECT_FALSE(view.style & WS_MAXIMIZEBOX);
}

TEST_F(GalleryTest, WindowsReportsTheViewersOuterSizeCentredWithOnlyItsCloseBox) {
    clickTab(2);
    WindowsView view;
    qreal scale = 0;
    const ViewerVisit visit = visitViewer([&] { doubleClickAt(rowCentre(2)); },
                                          [&](FormWindow& viewer) {
                                              view = windowsViewOf(viewer);
                                              scale = viewer.devicePixelRatioF();
                                          });
    ASSERT_TRUE(visit.shown);
    expectDeviceSize(view.rectangle, QSize(900, 588), scale);
    expectCentred(view.rectangle, QSize(900, 588), scale);
    EXPECT_FALSE(view.style & WS_THICKFRAME);
    EXPECT_TRUE(view.style & WS_SYSMENU);
    EXPECT_FALSE(view.style & WS_MINIMIZEBOX);
    EXPECT_FALSE(view.style & WS_MAXIMIZEBOX);
}

} // namespace
} // namespace korvanta::testing
