#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <sys/types.h>

namespace korvanta::desktop {

// A D-Bus session of its own with the accessibility bus on it, both ended with it: what a screen
// reader and the program meet on, apart from the desktop the tests run in.
class AccessibilityBus {
  public:
    explicit AccessibilityBus(const QProcessEnvironment& desktop);
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    bool ready() const { return ready_; }
    // The desktop's environment on this session, with Qt's accessibility on whether or not a
    // screen reader runs yet.
    QProcessEnvironment environment() const { return environment_; }

  private:
    QProcess session_;
    QProcess launcher_;
    pid_t launcherGroup_ = 0;
    QProcessEnvironment environment_;
    bool ready_ = false;
};

} // namespace korvanta::desktop
