#include "toolkit/event_dispatch.h"
#include "toolkit/form_window.h"
#include "toolkit/input_router.h"
#include "toolkit/runtime_error.h"
#include "toolkit/runtime_state.h"
#include "toolkit/toolkit.h"
#include "toolkit/window_instances.h"
#include "toolkit/window_registry.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <algorithm>
#include <map>
#include <memory>
#include <utility>

namespace korvanta {

namespace {

std::map<std::string, QPointer<FormWindow>, std::less<>>& instances() {
    static std::map<std::string, QPointer<FormWindow>, std::less<>> all;
    return all;
}

bool bringBack(FormWindow& window) {
    if (window.isMinimized()) {
        window.showNormal();
    } else {
        window.raise();
        window.activateWindow();
    }
    return true;
}

// The window and its elements, hidden; nothing that building sets off reaches a handler.
std::unique_ptr<FormWindow> buildWindow(std::shared_ptr<const WindowDefinition> definition) {
    EventSuppression suppressed;
    auto window = std::make_unique<FormWindow>(std::move(definition));
    if (!window->buildElements()) {
        return nullptr;
    }
    window->placeOnScreen();
    QCoreApplication::sendPostedEvents();
    return window;
}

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

// The element that holds the window's focus, by the name its events carry (empty: the window).
std::optional<std::string> focusHolder(FormWindow& window) {
    const QWidget* holder = window.focusWidget();
    if (holder == &window) {
        return std::string();
    }
    if (holder == nullptr) {
        return std::nullopt;
    }
    const auto index = window.focusedElement();
    if (!index) {
        return std::nullopt;
    }
    return window.definition().elements[static_cast<std::size_t>(*index)].name;
}

// Got focus comes with the showing, not when the window is activated later; the focus arrival
// that activation brings for the same element raises nothing.
void showWithFocus(FormWindow& window) {
    window.giveActivationFocus();
    const std::optional<std::string> holder = focusHolder(window);
    window.noteGotFocusRaisedOnOpen(holder);
    showAsDefined(window);
    if (holder) {
        EventRecord record{window.name(), *holder, event::gotFocus, {}, false, 0};
        dispatchEvent(record);
    }
}

// The nested event loop of a modal open: it runs while the window is the current modal window,
// which it stops being when it is destroyed. An end request waiting in the queue ends it at once,
// so that the main loop is the one to take it.
void waitUntilDestroyed(FormWindow& window) {
    RuntimeState& state = runtimeState();
    const std::string name = window.name();
    const std::string previousModal = std::exchange(state.currentModalWindow, name);
    const QPointer<FormWindow> watched(&window);
    while (state.currentModalWindow == name && watched && !state.endRequestPending) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    state.currentModalWindow = previousModal;
}

void postEndRequest() {
    runtimeState().endRequestPending = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            runtimeState().endRequestPending = false;
            QCoreApplication::exit(0);
        },
        Qt::QueuedConnection);
}

void destroyWindow(QPointer<FormWindow> window) {
    if (!window) {
        return;
    }
    window->restoreWindowsDisabledWhileModal();
    window->raiseWindowEvent(event::destroying);
    if (!window) {
        return;
    }
    const std::string name = window->name();
    window->hide();
    auto& all = instances();
    if (const auto found = all.find(name); found != all.end() && found->second == window) {
        all.erase(found);
    }
    const QPointer<QWidget> reactivated = window->activeBeforeOpening();
    delete window.data();
    if (reactivated && reactivated->isEnabled() && reactivated->isVisible()) {
        reactivated->activateWindow();
    }
    if (runtimeState().currentModalWindow == name) {
        runtimeState().currentModalWindow.clear();
        // The nested loop checks again at once rather than after the next event.
        QAbstractEventDispatcher::instance()->wakeUp();
    }
    if (openInstances().empty() && runtimeState().loopEntered) {
        postEndRequest();
    }
}

bool openFromDefinition(std::string_view name, bool modal) {
    std::shared_ptr<const WindowDefinition> definition = sharedWindowDefinition(name);
    if (definition == nullptr) {
        return false;
    }
    if (FormWindow* existing = openInstance(name);
        existing != nullptr && !existing->isTearingDown()) {
        return bringBack(*existing);
    }
    installInputRouter();
    QCoreApplication::processEvents();
    const bool visible = definition->window.visible;
    std::unique_ptr<FormWindow> built = buildWindow(std::move(definition));
    if (!built) {
        return false;
    }
    QPointer<FormWindow> window(built.release());
    window->rememberActiveWindow(QApplication::activeWindow());
    instances()[std::string(name)] = window;

    window->raiseWindowEvent(event::created);
    if (window) {
        window->noteGeometryRaisedOnOpen();
        window->raiseWindowEvent(event::moved);
    }
    if (window) {
        window->raiseWindowEvent(event::resized);
    }
    if (!window) {
        return true;
    }
    if (visible) {
        showWithFocus(*window);
    }
    if (!window) {
        return true;
    }
    if (modal) {
        window->disableWhileModal(openInstances());
        if (visible) {
            waitUntilDestroyed(*window);
        }
    }
    return true;
}

} // namespace

FormWindow* openInstance(std::string_view window) {
    auto& all = instances();
    const auto found = all.find(window);
    return found == all.end() ? nullptr : found->second.data();
}

std::vector<FormWindow*> openInstances() {
    std::vector<FormWindow*> open;
    for (const auto& [name, window] : instances()) {
        if (window) {
            open.push_back(window.data());
        }
    }
    return open;
}

FormWindow* currentModalInstance() {
    const std::string& name = runtimeState().currentModalWindow;
    return name.empty() ? nullptr : openInstance(name);
}

void scheduleDestruction(FormWindow* window) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [watched = QPointer<FormWindow>(window)] { destroyWindow(watched); }, Qt::QueuedConnection);
}

bool openWindow(std::string_view window, std::string_view /*owner*/, bool modal) {
    return openFromDefinition(window, modal);
}

void openStartupWindow(std::string_view window) {
    if (!openFromDefinition(window, false)) {
        reportRuntimeError(runtimeMessage::startupWindowFailed);
    }
}

int runEventLoop() {
    return QApplication::exec();
}

} // namespace korvanta
