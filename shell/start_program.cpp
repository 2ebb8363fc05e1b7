#include "shell/start_program.h"

#include "forms/program_forms.h"
#include "shell/allocation_failure.h"
#include "shell/desktop_integration.h"
#include "toolkit/toolkit_runtime.h"
#include "toolkit/window_lifecycle.h"

#include <QApplication>
#include <QDir>
#include <cfenv>

#ifdef KORVANTA_TEST_HOOKS
#include "shell/test_hooks.h"
#endif

namespace korvanta {

namespace {

// Rounding to nearest, every floating-point exception masked.
void resetFloatingPoint() {
    std::fesetenv(FE_DFL_ENV);
}

} // namespace

void startupRoutine() {}

void exitRoutine() {}

int startProgram(char* programName) {
    reportUncaughtAllocationFailures();
    static char fixedName[] = "korvanta";
    int argumentCount = 1;
    char* arguments[] = {programName != nullptr ? programName : fixedName, nullptr};
    prepareForDesktop();
    nameProgramForDesktop();
    QApplication application(argumentCount, arguments);
#ifdef KORVANTA_TEST_HOOKS
    echoAndDismissErrorBoxes();
#endif
    ToolkitRuntime runtime;
    RuntimeState& state = runtime.state();

    QDir::setCurrent(QCoreApplication::applicationDirPath());
    loadProgramForms();
    resetFloatingPoint();
#ifdef KORVANTA_TEST_HOOKS
    tracedRoutine("startupRoutine", startupRoutine)();
    state.exitRoutine = tracedRoutine("exitRoutine", exitRoutine);
#else
    startupRoutine();
    state.exitRoutine = exitRoutine;
#endif
    openStartupWindow("MainWindow");

    state.loopEntered = true;
    int code = 0;
    if (!openInstances().empty()) {
#ifdef KORVANTA_TEST_HOOKS
        armTestHooks();
#endif
        code = runEventLoop();
    }
    runShutdown();
    return code;
}

} // namespace korvanta
