/*
 * Runs a test program's start in a fixed order: memory watch, GoogleTest's flags, desktop, tests.
 */
#include "tests/support/desktop/own_desktop.h"

#include "tests/support/memory_watch.h"

#include <gtest/gtest.h>

namespace korvanta::desktop {

int runTestsOnOwnDesktop(int& argc, char** argv, const std::function<int(VirtualDesktop&)>& run) {
    testing_support::watchTestProgramMemory();
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    // Being a local, the desktop outlives run and is stopped when this function returns.
    VirtualDesktop desktop("openbox");
    if (!desktop.ready()) {
        return 1;
    }
    return run(desktop);
}

} // namespace korvanta::desktop
