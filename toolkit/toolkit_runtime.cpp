#include "toolkit/toolkit_runtime.h"

#include "toolkit/accessible_roles.h"
#include "toolkit/default_gui_font.h"
#include "toolkit/input_router.h"
#include "toolkit/system_look.h"
#include "toolkit/window_lifecycle.h"

#include <QApplication>

namespace korvanta {

ToolkitRuntime::ToolkitRuntime() {
    setRuntimeState(&state_);
    // Rules that need no windows work without an application; windows need one.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        // The program ends when its last window has been destroyed, by its own rule, not when Qt
        // sees the last window closed; and its texts are laid out for the program's font and
        // look.
        QApplication::setQuitOnLastWindowClosed(false);
        applySystemLook();
        QApplication::setFont(defaultGuiFont());
        inputRouter_ = routeInputOfWindows();
        installAccessibleRoles();
    }
}

ToolkitRuntime::~ToolkitRuntime() {
    destroyAllWindows();
    if (inputRouter_) {
        removeAccessibleRoles();
    }
    setRuntimeState(nullptr);
}

void ToolkitRuntime::reset() {
    destroyAllWindows();
    state_ = RuntimeState{};
}

} // namespace korvanta
