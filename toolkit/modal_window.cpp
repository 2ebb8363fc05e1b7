#include "toolkit/modal_window.h"

#include "toolkit/runtime_state.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <utility>

namespace korvanta {

void disableOthersFor(OpenWindowRecord& modal) {
    for (OpenWindowRecord& other : runtimeState().openWindows) {
        if (&other == &modal || !other.window) {
            continue;
        }
        // Qt takes the focus from a window as it is disabled; the element that had it gets it
        // back when the window is activated again.
        if (QWidget* focused = other.window->focusWidget();
            focused != nullptr && focused != other.window) {
            other.focusWhenDisabled = focused;
        }
        modal.disabled.emplace_back(other.window, other.window->isEnabled());
        other.window->setEnabled(false);
    }
}

void waitWhileModal(OpenWindowRecord& modal) {
    const QPointer<QWidget> watched = modal.window;
    QPointer<QWidget>& current = runtimeState().currentModal;
    const QPointer<QWidget> previous = std::exchange(current, watched);
    while (watched && current == watched && !runtimeState().endRequestPending) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    runtimeState().currentModal = previous;
}

void restoreWindowsDisabledBy(OpenWindowRecord& modal) {
    for (auto& [window, wasEnabled] : std::exchange(modal.disabled, {})) {
        if (window) {
            window->setEnabled(wasEnabled);
        }
    }
}

void endWaitForDestroyedWindow() {
    if (runtimeState().currentModal.isNull()) {
        // A nested loop waiting for the window checks again at once rather than after the next
        // event.
        QAbstractEventDispatcher::instance()->wakeUp();
    }
}

void passActivationToModalWindow(QWidget& disabled) {
    QMetaObject::invokeMethod(
        &disabled,
        [] {
            QWidget* modal = runtimeState().currentModal.data();
            if (modal != nullptr && modal->isVisible()) {
                modal->raise();
                modal->activateWindow();
            }
        },
        Qt::QueuedConnection);
}

} // namespace korvanta
