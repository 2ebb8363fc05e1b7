#pragma once

#include <QProcess>
#include <QStringList>
#include <string>

namespace korvanta::desktop {

// Starts a child process that dies with the test, whatever way the test ends.
void startChild(QProcess& process, const QString& program, const QStringList& arguments,
                const QProcessEnvironment& environment);
// Ends a child by its process id: asked to end, killed if it does not.
void stopChild(QProcess& process);

// Puts the variables of an environment such as a desktop's into this process's own, for a test
// program that makes its application on the desktop itself.
void adoptEnvironment(const QProcessEnvironment& environment);

// A headless X server with a window manager on it, both ended with it.
class VirtualDesktop {
  public:
    explicit VirtualDesktop(const QString& windowManager);
    ~VirtualDesktop();
    VirtualDesktop(const VirtualDesktop&) = delete;
    VirtualDesktop& operator=(const VirtualDesktop&) = delete;

    // The server runs and the window manager manages its screen.
    bool ready() const { return ready_; }
    const std::string& display() const { return display_; }
    // The environment of a program on this desktop, through Qt's X platform.
    QProcessEnvironment environment() const;

  private:
    bool startServer();
    bool startWindowManager(const QString& windowManager);

    QProcess server_;
    QProcess windowManager_;
    std::string display_;
    bool ready_ = false;
};

} // namespace korvanta::desktop
