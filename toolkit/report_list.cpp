#include "toolkit/report_list.h"

#include <QMouseEvent>

namespace korvanta {

void ReportList::focusInEvent(QFocusEvent* event) {
    const bool hadCurrentRow = currentIndex().isValid();
    QTreeWidget::focusInEvent(event);
    if (!hadCurrentRow) {
        selectionModel()->clearCurrentIndex();
    }
}

// Qt 6.4 clears the selection on such a release and Qt 6.8 keeps it; the list does the former
// on every version.
void ReportList::mousePressEvent(QMouseEvent* event) {
    pressedOnNoRow_ = !indexAt(event->position().toPoint()).isValid();
    QTreeWidget::mousePressEvent(event);
}

void ReportList::mouseReleaseEvent(QMouseEvent* event) {
    QTreeWidget::mouseReleaseEvent(event);
    if (pressedOnNoRow_ && !indexAt(event->position().toPoint()).isValid()) {
        clearSelection();
    }
    pressedOnNoRow_ = false;
}

} // namespace korvanta
