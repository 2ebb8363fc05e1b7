/*
 * Starts a session bus of its own, puts its address into a copy of the desktop's environment and
 * starts the accessibility launcher there.
 */
#include "tests/desktop/accessibility_bus.h"

#include "tests/desktop/virtual_desktop.h"

namespace korvanta::desktop {

AccessibilityBus::AccessibilityBus(const QProcessEnvironment& desktop) : environment_(desktop) {
    startChild(session_, "dbus-daemon", {"--session", "--nofork", "--print-address=1"}, desktop);
    while (!session_.canReadLine()) {
        // After ten seconds without output the launcher is not started.
        if (!session_.waitForReadyRead(10000)) {
            return;
        }
    }
    environment_.insert("DBUS_SESSION_BUS_ADDRESS", session_.readLine().trimmed());
    environment_.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    environment_.remove("AT_SPI_BUS_ADDRESS");
    startChild(launcher_, "/usr/libexec/at-spi-bus-launcher", {"--launch-immediately"},
               environment_);
    ready_ = launcher_.state() == QProcess::Running;
}

AccessibilityBus::~AccessibilityBus() {
    // The launcher goes first, while its bus still runs.
    stopChild(launcher_);
    stopChild(session_);
}

} // namespace korvanta::desktop
