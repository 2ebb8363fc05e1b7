#include "toolkit/outer_frame.h"

#include <QWidget>

namespace korvanta {

QRect outerFrameOf(const QWidget& window) {
    return window.frameGeometry();
}

void moveOuterFrameTo(QWidget& window, QPoint topLeft) {
    window.move(topLeft);
}

} // namespace korvanta
