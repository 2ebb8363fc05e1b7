#include "toolkit/window_show_state.h"

#include "toolkit/form_window.h"

namespace korvanta {

void showAsDefined(FormWindow& window) {
    switch (window.definition().window.showState) {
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

void undoMinimiseWithoutButton(FormWindow& window) {
    const WindowRecord& record = window.definition().window;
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
