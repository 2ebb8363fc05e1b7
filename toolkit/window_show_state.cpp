#include "toolkit/window_show_state.h"

#include <QWidget>

namespace korvanta {

void showAsDefined(QWidget& window, const WindowRecord& record) {
    switch (record.showState) {
    case WindowShowState::Minimized:
        window.showMinimized();
        break;
    case WindowShowState::Maximized:
        window.showMaximized();
        break;
    case WindowShowState::Normal:
        window.show();
        break;
    }
}

void undoMinimiseWithoutButton(QWidget& window, const WindowRecord& record) {
    if (!window.isMinimized() || record.minimiseButton ||
        record.showState == WindowShowState::Minimized) {
        return;
    }
    QMetaObject::invokeMethod(
        &window,
        [&window] {
            window.showNormal();
            window.raise();
            window.activateWindow();
        },
        Qt::QueuedConnection);
}

} // namespace korvanta
