#include "tests/support/desktop/accessibility_bus.h"

#include "tests/support/desktop/virtual_desktop.h"

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace korvanta::desktop {

AccessibilityBus::AccessibilityBus(const QProcessEnvironment& desktop) : environment_(desktop) {
    startChild(session_, "dbus-daemon", {"--session", "--nofork", "--print-address=1"}, desktop);
    while (!session_.canReadLine()) {
        if (!session_.waitForReadyRead(10000)) {
            return;
        }
    }
    environment_.insert("DBUS_SESSION_BUS_ADDRESS", session_.readLine().trimmed());
    environment_.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    environment_.remove("AT_SPI_BUS_ADDRESS");
    // The launcher starts the accessibility bus and the registry as children of its own, which
    // outlive it when it is killed; in a process group of their own they are ended with it.
    launcher_.setProcessEnvironment(environment_);
    launcher_.setChildProcessModifier([] {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        setpgid(0, 0);
    });
    launcher_.start("/usr/libexec/at-spi-bus-launcher", {"--launch-immediately"});
    launcher_.waitForStarted();
    ready_ = launcher_.state() == QProcess::Running;
    if (ready_) {
        launcherGroup_ = static_cast<pid_t>(launcher_.processId());
    }
}

AccessibilityBus::~AccessibilityBus() {
    if (launcherGroup_ > 0) {
        kill(-launcherGroup_, SIGTERM);
        if (!launcher_.waitForFinished(3000)) {
            launcher_.kill();
            launcher_.waitForFinished(3000);
        }
        kill(-launcherGroup_, SIGKILL);
    }
    stopChild(session_);
}

} // namespace korvanta::desktop
