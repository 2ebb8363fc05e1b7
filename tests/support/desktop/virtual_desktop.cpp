/*
 * Starts Xvfb, then a window manager on the display the server reported, and counts the desktop as
 * ready only after an X client has seen windows being managed. Each child goes through startChild
 * and stopChild.
 */
#include "tests/support/desktop/virtual_desktop.h"

#include "tests/support/desktop/eventually.h"
#include "tests/support/desktop/x_client.h"

#include <csignal>
#include <sys/prctl.h>

namespace korvanta::desktop {

void startChild(QProcess& process, const QString& program, const QStringList& arguments,
                const QProcessEnvironment& environment) {
    process.setProcessEnvironment(environment);
    // Runs in the child before the program does, so the kernel kills it when the thread that
    // started it ends, even by a crash.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process.start(program, arguments);
    process.waitForStarted();
}

void stopChild(QProcess& process) {
    if (process.state() == QProcess::NotRunning) {
        return;
    }
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        // Waits once more so that the killed child is reaped before its QProcess goes away.
        process.waitForFinished(3000);
    }
}

// Variables are set but none is unset: one that the given environment lacks keeps its value here.
void adoptEnvironment(const QProcessEnvironment& environment) {
    for (const QString& name : environment.keys()) {
        qputenv(name.toLocal8Bit().constData(), environment.value(name).toLocal8Bit());
    }
}

VirtualDesktop::VirtualDesktop(const QString& windowManager) {
    ready_ = startServer() && startWindowManager(windowManager);
}

VirtualDesktop::~VirtualDesktop() {
    // The window manager is a client of the server, so it ends first, while the server still
    // answers it.
    stopChild(windowManager_);
    stopChild(server_);
}

// The server picks a free display itself and writes its number on standard output.
bool VirtualDesktop::startServer() {
    startChild(server_, "Xvfb",
               {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"},
               QProcessEnvironment::systemEnvironment());
    while (!server_.canReadLine()) {
        if (!server_.waitForReadyRead(10000)) {
            return false;
        }
    }
    display_ = ':' + server_.readLine().trimmed().toStdString();
    // A lone colon means that the line held no display number.
    return display_.size() > 1;
}

bool VirtualDesktop::startWindowManager(const QString& windowManager) {
    startChild(windowManager_, windowManager, {}, environment());
    // The checks go from weak to strong: the manager has announced itself, it takes a window, and
    // its process is still running after that.
    XClient client(display_);
    return client.connected() && eventually([&] { return client.windowManagerRunning(); }) &&
           client.windowManagerManagesWindows() && windowManager_.state() == QProcess::Running;
}

QProcessEnvironment VirtualDesktop::environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", QString::fromStdString(display_));
    environment.insert("QT_QPA_PLATFORM", "xcb");
    return environment;
}

} // namespace korvanta::desktop
