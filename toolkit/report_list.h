#pragma once

#include <QTreeWidget>

namespace korvanta {

// A report-style list that behaves as its kind's native control does, whatever Qt's version:
// - taking the focus does not make the first row current, so the first Down arrow selects row 0;
// - a click that lands on no row (below the rows, or right of the last column) leaves no row
//   selected once the button is released, and keeps the current row, so that the arrow keys go
//   on from it. A double-click there finds no row selected.
class ReportList : public QTreeWidget {
  public:
    using QTreeWidget::QTreeWidget;

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool pressedOnNoRow_ = false;
};

} // namespace korvanta
