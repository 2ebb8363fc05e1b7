#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace korvanta {

// A window's outer rectangle, frame included, as the system reports it, in device-independent
// pixels: on Linux the frame the window manager draws, as Qt learns it; on Windows the window
// rectangle (GetWindowRect), which takes in the borders that Windows 10 and 11 draw invisible and
// Qt leaves out of its frame geometry.
QRect outerFrameOf(const QWidget& window);

// Moves the window so that its outer rectangle's top left corner stands there.
void moveOuterFrameTo(QWidget& window, QPoint topLeft);

} // namespace korvanta
