// The toolkit's own windows on a real X server, in the test's process: Qt's X platform on a
// virtual desktop of the test program's own, whose window manager frames the windows and carries
// out their placement in its own time.
#include "tests/support/desktop/own_desktop.h"
#include "toolkit/toolkit_runtime.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    return korvanta::desktop::runTestsOnOwnDesktop(
        argc, argv, [&](korvanta::desktop::VirtualDesktop& desktop) {
            korvanta::desktop::adoptEnvironment(desktop.environment());
            QApplication application(argc, argv);
            korvanta::ToolkitRuntime runtime;
            return RUN_ALL_TESTS();
        });
}
