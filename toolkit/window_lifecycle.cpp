#include "toolkit/accessible_roles.h"
#include "toolkit/event_dispatch.h"
#include "toolkit/form_window.h"
#include "toolkit/input_router.h"
#include "toolkit/modal_window.h"
#include "toolkit/runtime_error.h"
#include "toolkit/runtime_state.h"
#include "toolkit/toolkit.h"
#include "toolkit/window_focus.h"
#include "toolkit/window_instances.h"
#include "toolkit/window_registry.h"
#include "toolkit/window_show_state.h"

#include <QApplication>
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
    giveActivationFocus(window);
    const std::optional<std::string> holder = focusHolder(window);
    window.noteGotFocusFiredOnOpen(holder);
    showAsDefined(window);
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
    restoreWindowsDisabledBy(*window);
    window->fireWindowEvent(event::destroying);
    if (!window) {
        return;
    }
    const std::string name = window->name();
    window->hide();
    auto& all = instances();
    if (const auto found = all.find(name); found != all.end() && found->second == window) {
        all.erase(found);
    }
    const FormWindow* gone = window.data();
    delete gone;
    afterDestruction(gone);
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
    installAccessibleRoles();
    QCoreApplication::processEvents();
    const bool visible = definition->window.visible;
    std::unique_ptr<FormWindow> built = buildWindow(std::move(definition));
    if (!built) {
        return false;
    }
    QPointer<FormWindow> window(built.release());
    rememberActiveWindowFor(*window);
    instances()[std::string(name)] = window;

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
        disableOthersFor(*window);
        if (visible) {
            waitWhileModal(*window);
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
    window.markTearingDown();
    scheduleDestruction(&window);
    return true;
}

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
