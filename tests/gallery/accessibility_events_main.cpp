// The tests of what the program tells a screen reader run in a desktop of their own: Qt's X
// platform with the accessibility bus, where Qt's accessibility is active as it is while a screen
// reader runs. Qt's platform without a display has no accessibility at all.
#include "tests/support/desktop/accessibility_bus.h"
#include "tests/support/desktop/own_desktop.h"
#include "toolkit/toolkit_runtime.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    return korvanta::desktop::runTestsOnOwnDesktop(
        argc, argv, [&](korvanta::desktop::VirtualDesktop& desktop) {
            korvanta::desktop::AccessibilityBus bus(desktop.environment());
            if (!bus.ready()) {
                return 1;
            }
            korvanta::desktop::adoptEnvironment(bus.environment());
            QApplication application(argc, argv);
            korvanta::ToolkitRuntime runtime;
            // Qt's bridge finds the accessibility bus on the session after start-up.
            if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000)) {
                return 1;
            }
            return RUN_ALL_TESTS();
        });
}
