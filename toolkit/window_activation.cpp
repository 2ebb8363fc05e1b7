#include "toolkit/window_activation.h"

#include <QApplication>

namespace korvanta {

void rememberActiveWindowFor(OpenWindowRecord& opening) {
    opening.activeBefore = QApplication::activeWindow();
}

void handActivationBack(const OpenWindowRecord& gone) {
    const QPointer<QWidget> activeBefore = gone.activeBefore;
    if (activeBefore && activeBefore->isEnabled() && activeBefore->isVisible() &&
        !activeBefore->isMinimized()) {
        activeBefore->activateWindow();
    }
}

} // namespace korvanta
