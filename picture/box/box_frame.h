#pragma once

#include <QPalette>
#include <QRect>

class QPainter;

namespace korvanta {

// Border styles of a picture box: 0 none, 1 sunken edge, 2 raised double frame, 3 thin sunken
// edge, 4 sunken edge inside a raised double frame, 5 thin line.
constexpr int lowestBorder = 0;
constexpr int highestBorder = 5;

// How many pixels the frame takes on each side of the box.
int borderWidth(int border);

// Draws the frame along the inside of `outer`.
void drawBorder(QPainter& painter, const QRect& outer, int border, const QPalette& palette);

} // namespace korvanta
