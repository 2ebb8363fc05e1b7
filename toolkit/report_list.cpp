#include "toolkit/report_list.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace korvanta {

void ReportList::setRows(const QStringList& texts) {
    setRowCount(int(texts.size()));
    for (int row = 0; row < rowCount(); ++row) {
        setItem(row, 0, new QTableWidgetItem(texts[row]));
    }
    // A table sizes a row for its row header too, hidden or not; a tree only for its items.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    if (rowCount() > 0) {
        verticalHeader()->setDefaultSectionSize(sizeHintForIndex(model()->index(0, 0)).height());
    }
}

// A table takes Home and End along the row, and only with Ctrl down the column.
QModelIndex ReportList::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if (action == MoveHome || action == MoveEnd) {
        modifiers |= Qt::ControlModifier;
    }
    return QTableWidget::moveCursor(action, modifiers);
}

void ReportList::focusInEvent(QFocusEvent* event) {
    const bool hadCurrentRow = currentIndex().isValid();
    QTableWidget::focusInEvent(event);
    if (!hadCurrentRow) {
        selectionModel()->clearCurrentIndex();
    }
}

// Qt 6.4 clears the selection on such a release and Qt 6.8 keeps it; the list does the former
// on every version.
void ReportList::mousePressEvent(QMouseEvent* event) {
    pressedOnNoRow_ = !indexAt(event->position().toPoint()).isValid();
    QTableWidget::mousePressEvent(event);
}

void ReportList::mouseReleaseEvent(QMouseEvent* event) {
    QTableWidget::mouseReleaseEvent(event);
    if (pressedOnNoRow_ && !indexAt(event->position().toPoint()).isValid()) {
        clearSelection();
    }
    pressedOnNoRow_ = false;
}

} // namespace korvanta
