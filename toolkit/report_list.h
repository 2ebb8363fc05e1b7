#pragma once

#include <QTableWidget>

namespace korvanta {

// A report-style list: rows under a column header. It is a table to Qt, so that a screen reader
// hears a table of cells under their column headers, not a tree, since nothing in it opens or
// closes; it looks as Qt's tree of the same rows does. It behaves as its kind's native control
// does, whatever Qt's version:
// - taking the focus does not make the first row current, so the first Down arrow selects row 0;
// - a click that lands on no row (below the rows, or right of the last column) leaves no row
//   selected once the button is released, and keeps the current row, so that the arrow keys go
//   on from it. A double-click there finds no row selected;
// - Home and End go to the first and the last row.
class ReportList : public QTableWidget {
  public:
    using QTableWidget::QTableWidget;

    // One row for each text, in the first column, each as high as the item views of Qt draw a
    // row of that font.
    void setRows(const QStringList& texts);

  protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool pressedOnNoRow_ = false;
};

} // namespace korvanta
