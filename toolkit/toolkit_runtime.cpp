#include "toolkit/toolkit_runtime.h"

#include "toolkit/accessible_roles.h"
#include "toolkit/input_router.h"
#include "toolkit/window_lifecycle.h"

#include <QCoreApplication>

namespace korvanta {

ToolkitRuntime::ToolkitRuntime() {
    setRuntimeState(&state_);
    // Rules that need no windows work without an application; windows need one.
    if (QCoreApplication::instance() != nullptr) {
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
