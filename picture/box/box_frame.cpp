#include "picture/box/box_frame.h"

#include "picture/box/record_colour.h"

#include <QPainter>
#include <qdrawutil.h>

namespace korvanta {

namespace {

constexpr int edgeWidth = 2;
constexpr int doubleFrameWidth = 3;

// Two raised lines with one line of face colour inside them, as dialog frames have.
void drawRaisedDoubleFrame(QPainter& painter, const QRect& outer, const QPalette& palette) {
    qDrawWinPanel(&painter, outer, palette, false);
    const QRect inner = outer.adjusted(edgeWidth, edgeWidth, -edgeWidth, -edgeWidth);
    qDrawPlainRect(&painter, inner, faceColour(palette), 1);
}

} // namespace

int borderWidth(int border) {
    switch (border) {
    case 1:
        return edgeWidth;
    case 2:
        return doubleFrameWidth;
    case 3:
    case 5:
        return 1;
    case 4:
        return doubleFrameWidth + edgeWidth;
    default:
        return 0;
    }
}

void drawBorder(QPainter& painter, const QRect& outer, int border, const QPalette& palette) {
    switch (border) {
    case 1:
        qDrawWinPanel(&painter, outer, palette, true);
        break;
    case 2:
        drawRaisedDoubleFrame(painter, outer, palette);
        break;
    case 3:
        qDrawShadePanel(&painter, outer, palette, true, 1);
        break;
    case 4:
        drawRaisedDoubleFrame(painter, outer, palette);
        qDrawWinPanel(&painter,
                      outer.adjusted(doubleFrameWidth, doubleFrameWidth, -doubleFrameWidth,
                                     -doubleFrameWidth),
                      palette, true);
        break;
    case 5:
        qDrawPlainRect(&painter, outer, palette.color(QPalette::WindowText), 1);
        break;
    default:
        break;
    }
}

} // namespace korvanta
