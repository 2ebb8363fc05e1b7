// The toolkit's own windows on a real X server, in the test's process: Qt's X platform on a
// virtual desktop of the test program's own, whose window manager frames the windows and carries
// out their placement in its own time.
#include "tests/support/desktop/virtual_desktop.h"
#include "tests/support/memory_watch.h"
#include "toolkit/toolkit_runtime.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    korvanta::testing_support::watchTestProgramMemory();
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no desktop.
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    korvanta::desktop::VirtualDesktop desktop("openbox");
    if (!desktop.ready()) {
        return 1;
    }
    korvanta::desktop::adoptEnvironment(desktop.environment());
    QApplication application(argc, argv);
    korvanta::ToolkitRuntime runtime;
    return RUN_ALL_TESTS();
}
