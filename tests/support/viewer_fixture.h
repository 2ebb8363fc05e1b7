#pragma once

#include "tests/support/main_window_fixture.h"

#include <QPoint>
#include <QRect>
#include <cstdint>
#include <functional>
#include <vector>

class QTableWidget;

namespace korvanta {
class PictureBox;
}

namespace korvanta::testing {

// What happened to one viewer between its opening and the return of the opening call.
struct ViewerVisit {
    bool shown = false;            // a viewer became visible inside the opening call
    bool viewerWasActive = false;  // it was the active window when shown
    bool closedByWatchdog = false; // the closing action left it open
};

using ViewerAction = std::function<void(FormWindow& viewer)>;

void pressEscape(FormWindow& viewer);

// MainWindow on its list page, with helpers that open, inspect and close the viewer.
class GalleryTest : public MainWindowTest {
  protected:
    QTableWidget* list();
    QPoint rowCentre(int row);
    QPoint belowTheRows();
    // A user's double-click: press, release, double-click, release.
    void doubleClickAt(QPoint position);
    void clickAt(QPoint position);

    // Runs `open`, which opens the viewer modally; once the viewer shows, runs `whileOpen` and
    // then `close` from inside the opening call.
    ViewerVisit visitViewer(const std::function<void()>& open, const ViewerAction& whileOpen,
                            const ViewerAction& close = pressEscape);
};

PictureBox& pictureBoxOf(FormWindow& viewer);
std::vector<std::uint8_t> viewerPictureBytes();
std::vector<std::uint8_t> cataloguePictureBytes(int index);
// The bounding rectangle, in box coordinates, of the pixels the box paints in any colour but
// the face colour; a null rectangle when it paints only the face colour.
QRect rectangleOfPaintedPicture(PictureBox& box);

} // namespace korvanta::testing
