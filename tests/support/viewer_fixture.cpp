#include "tests/support/viewer_fixture.h"

#include "gallery/diagram_catalog.h"
#include "picture/box/picture_box.h"
#include "toolkit/form_window.h"
#include "toolkit/properties.h"
#include "toolkit/window_lifecycle.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <variant>

namespace korvanta::testing {

void pressEscape(FormWindow& viewer) {
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused != nullptr ? focused : &viewer, Qt::Key_Escape);
}

QTableWidget* GalleryTest::list() {
    return static_cast<QTableWidget*>(widget("超级列表框1"));
}

QPoint GalleryTest::rowCentre(int row) {
    return list()->visualItemRect(list()->item(row, 0)).center();
}

QPoint GalleryTest::belowTheRows() {
    return {20, list()->viewport()->height() - 5};
}

void GalleryTest::doubleClickAt(QPoint position) {
    QWidget* viewport = list()->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, position);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, position);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, position);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, position);
}

void GalleryTest::clickAt(QPoint position) {
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, position);
}

ViewerVisit GalleryTest::visitViewer(const std::function<void()>& open,
                                     const ViewerAction& whileOpen, const ViewerAction& close) {
    ViewerVisit visit;
    // Polls rather than fires at once, so that nothing runs between the clicks of a double-click.
    QTimer poll;
    poll.setInterval(5);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    watchdog.setInterval(5000);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        if (FormWindow* viewer = openInstance("ViewerWindow")) {
            visit.closedByWatchdog = true;
            viewer->close();
        }
    });
    QObject::connect(&poll, &QTimer::timeout, [&] {
        FormWindow* viewer = openInstance("ViewerWindow");
        if (viewer == nullptr || !viewer->isVisible()) {
            return;
        }
        poll.stop();
        visit.shown = true;
        visit.viewerWasActive = QTest::qWaitForWindowActive(viewer, 5000);
        whileOpen(*viewer);
        close(*viewer);
        watchdog.start();
    });
    poll.start();
    open();
    return visit;
}

PictureBox& pictureBoxOf(FormWindow& viewer) {
    return *static_cast<PictureBox*>(viewer.element(*viewer.elementIndex("图片框1")).widget);
}

std::vector<std::uint8_t> viewerPictureBytes() {
    return std::get<std::vector<std::uint8_t>>(
        readProperty("ViewerWindow", "图片框1", property::picture));
}

std::vector<std::uint8_t> cataloguePictureBytes(int index) {
    const ByteBlock picture = diagramCatalog(index)->picture;
    return {picture.begin(), picture.end()};
}

QRect rectangleOfPaintedPicture(PictureBox& box) {
    const QImage image = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb face = QApplication::palette().color(QPalette::Button).rgb();
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] != face) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace korvanta::testing
