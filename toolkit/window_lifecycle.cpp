#include "toolkit/window_lifecycle.h"

#include "toolkit/accessible_roles.h"
#include "toolkit/event_dispatch.h"
#include "toolkit/form_window.h"
#include "toolkit/modal_window.h"
#include "toolkit/runtime_error.h"
#include "toolkit/runtime_state.h"
#include "toolkit/toolkit.h"
#include "toolkit/window_activation.h"
#include "toolkit/window_focus.h"
#include "toolkit/window_registry.h"
#include "toolkit/window_show_state.h"

#include <QApplication>
#include <QPointer>
#include <algorithm>
#include <memory>
#include <utility>

namespace korvanta {

namespace {

std::list<OpenWindowRecord>& records() {
    return runtimeState().openWindows;
}

void dropRecord(const OpenWindowRecord& gone) {
    records().remove_if([&gone](const OpenWindowRecord& record) { return &record == &gone; });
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
std::unique_ptr<FormWindow> buildWindow(std::shared_ptr<const WindowDefinition> definition,
                                        OpenWindowRecord& record) {
    EventSuppression suppressed;
    auto window = std::make_unique<FormWindow>(std::move(definition), record);
    if (!window->buildElements()) {
        return nullptr;
    }
    renewAccessibleRoles(*window);
    window->placeOnScreen();
    QCoreApplication::sendPostedEvents();
    return window;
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
    return window.elementName(index);
}

// Got focus comes with the showing, not when the window is activated later; the focus arrival
// that activation brings for the same element fires nothing.
void showWithFocus(FormWindow& window) {
    giveActivationFocus(window.elements());
    const std::optional<std::string> holder = focusHolder(window);
    window.record().gotFocusFiredOnOpen = holder;
    showAsDefined(window, window.definition().window);
    if (holder) {
        EventRecord record{window.name(), *holder, event::gotFocus, {}, false, 0};
        dispatchEvent(record);
    }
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
    OpenWindowRecord& record = window->record();
    restoreWindowsDisabledBy(record);
    window->fireWindowEvent(event::destroying);
    if (!window) {
        return;
    }
    window->hide();
    delete window.data();
    handActivationBack(record);
    endWaitForDestroyedWindow();
    dropRecord(record);
    if (records().empty() && runtimeState().loopEntered) {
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
    // The messages already pending are delivered before the window is built.
    QCoreApplication::processEvents();
    const bool visible = definition->window.visible;
    OpenWindowRecord& record = records().emplace_back();
    record.name = name;
    std::unique_ptr<FormWindow> built = buildWindow(std::move(definition), record);
    if (!built) {
        dropRecord(record);
        return false;
    }
    QPointer<FormWindow> window(built.release());
    record.window = window.data();
    rememberActiveWindowFor(record);
    // Modal from its first showing, so that a screen reader meets a dialog; the other windows are
    // disabled once it has the focus.
    record.modal = modal;

    window->fireWindowEvent(event::created);
    if (window) {
        window->noteGeometryFiredOnOpen();
        window->fireWindowEvent(event::moved);
    }
    if (window) {
        window->fireWindowEvent(event::resized);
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
        disableOthersFor(record);
        if (visible) {
            waitWhileModal(record);
        }
    }
    return true;
}

} // namespace

bool requestClose(FormWindow& window) {
    if (window.isTearingDown()) {
        return false;
    }
    EventRecord closing{window.name(), window.name(), event::closing, {}, false, 0};
    dispatchEvent(closing);
    if (handlerRefused(closing)) {
        return false;
    }
    window.record().tearingDown = true;
    scheduleDestruction(&window);
    return true;
}

FormWindow* openInstance(std::string_view window) {
    for (auto record = records().rbegin(); record != records().rend(); ++record) {
        if (record->name == window && record->window) {
            return static_cast<FormWindow*>(record->window.data());
        }
    }
    return nullptr;
}

std::vector<FormWindow*> openInstances() {
    std::vector<FormWindow*> open;
    for (const OpenWindowRecord& record : records()) {
        if (record.window) {
            open.push_back(static_cast<FormWindow*>(record.window.data()));
        }
    }
    return open;
}

void scheduleDestruction(FormWindow* window) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [watched = QPointer<FormWindow>(window)] { destroyWindow(watched); }, Qt::QueuedConnection);
}

void destroyAllWindows() {
    EventSuppression suppressed;
    for (FormWindow* window : openInstances()) {
        delete window;
    }
    records().clear();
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
