#include "toolkit/modal_window.h"

#include "toolkit/form_window.h"
#include "toolkit/runtime_state.h"
#include "toolkit/window_instances.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <map>
#include <utility>
#include <vector>

namespace korvanta {

namespace {

// What the program keeps of an open window for the modal rule, until it has been destroyed.
struct Held {
    QPointer<FormWindow> window;
    QPointer<QWidget> activeBefore;
    bool modal = false;
    std::vector<std::pair<QPointer<QWidget>, bool>> disabled; // with its former enabled state
};

std::map<const FormWindow*, Held>& held() {
    static std::map<const FormWindow*, Held> windows;
    return windows;
}

// An entry left by a window destroyed some other way, at the same address, is not this window's.
Held& heldFor(FormWindow& window) {
    Held& entry = held()[&window];
    if (entry.window != &window) {
        entry = Held{};
        entry.window = &window;
    }
    return entry;
}

// The window the innermost nested loop waits for; none when no loop waits. It becomes none as the
// window is destroyed, which ends the loop.
QPointer<FormWindow>& current() {
    static QPointer<FormWindow> window;
    return window;
}

} // namespace

void rememberActiveWindowFor(FormWindow& opening) {
    heldFor(opening).activeBefore = QApplication::activeWindow();
}

void disableOthersFor(FormWindow& modal) {
    Held& entry = heldFor(modal);
    entry.modal = true;
    for (FormWindow* other : openInstances()) {
        if (other != &modal) {
            entry.disabled.emplace_back(other, other->isEnabled());
            other->setEnabled(false);
        }
    }
}

void waitWhileModal(FormWindow& modal) {
    const QPointer<FormWindow> watched(&modal);
    const QPointer<FormWindow> previous = std::exchange(current(), watched);
    while (watched && current() == watched && !runtimeState().endRequestPending) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    current() = previous;
}

void restoreWindowsDisabledBy(FormWindow& modal) {
    const auto found = held().find(&modal);
    if (found == held().end()) {
        return;
    }
    for (auto& [window, wasEnabled] : std::exchange(found->second.disabled, {})) {
        if (window) {
            window->setEnabled(wasEnabled);
        }
    }
}

void afterDestruction(const FormWindow* gone) {
    const auto found = held().find(gone);
    if (found == held().end()) {
        return;
    }
    const QPointer<QWidget> activeBefore = found->second.activeBefore;
    held().erase(found);
    if (activeBefore && activeBefore->isEnabled() && activeBefore->isVisible()) {
        activeBefore->activateWindow();
    }
    if (current().isNull()) {
        // A nested loop waiting for the window checks again at once rather than after the next
        // event.
        QAbstractEventDispatcher::instance()->wakeUp();
    }
}

bool isModalWindow(const FormWindow& window) {
    const auto found = held().find(&window);
    return found != held().end() && found->second.window == &window && found->second.modal;
}

FormWindow* currentModalWindow() {
    return current().data();
}

void passActivationToModalWindow(FormWindow& disabled) {
    QMetaObject::invokeMethod(
        &disabled,
        [] {
            FormWindow* modal = currentModalWindow();
            if (modal != nullptr && modal->isVisible()) {
                modal->raise();
                modal->activateWindow();
            }
        },
        Qt::QueuedConnection);
}

} // namespace korvanta
