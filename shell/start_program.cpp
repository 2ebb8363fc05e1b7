#include "shell/start_program.h"

#include "forms/program_windows.h"
#include "shell/test_hooks.h"
#include "toolkit/element_factory.h"
#include "toolkit/runtime_state.h"
#include "toolkit/toolkit.h"
#include "toolkit/window_instances.h"

#include <QApplication>
#include <QDir>
#include <cfenv>

namespace korvanta {

namespace {

// Rounding to nearest, every floating-point exception masked.
void resetFloatingPoint() {
    std::fesetenv(FE_DFL_ENV);
}

} // namespace

void startupRoutine() {}

void exitRoutine() {}

int startProgram(int& argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(defaultGuiFont());
    RuntimeState& state = runtimeState();

    QDir::setCurrent(QCoreApplication::applicationDirPath());
    loadProgramWindows();
    resetFloatingPoint();
    tracedRoutine("startupRoutine", startupRoutine)();
    state.exitRoutine = tracedRoutine("exitRoutine", exitRoutine);
    openStartupWindow("MainWindow");

    state.loopEntered = true;
    int code = 0;
    if (!openInstances().empty()) {
        armTestHooks();
        code = runEventLoop();
    }
    runShutdown();
    return code;
}

} // namespace korvanta
