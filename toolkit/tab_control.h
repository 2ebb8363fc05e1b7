#pragma once

#include <QWidget>

class QTabBar;

namespace korvanta {

// A tab control with one row of tabs along the top. The elements of its pages are its own
// children, placed relative to its whole area, row of tabs included; the window shows and hides
// them.
class TabControl : public QWidget {
  public:
    explicit TabControl(QWidget* parent);
    QTabBar* tabBar() const { return bar_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    int rowHeight() const;
    QTabBar* bar_;
};

} // namespace korvanta
