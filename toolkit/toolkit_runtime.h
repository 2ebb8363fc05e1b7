#pragma once

#include "toolkit/runtime_state.h"

#include <QObject>
#include <memory>

namespace korvanta {

// The one owner of what the toolkit keeps for the whole run: the window definitions, the records
// of the open windows and the modal window a nested loop waits for, the window manager's frame as
// learned, the program icon, the routing of input and the roles a screen reader sees, and the
// application's settings the toolkit's rules depend on: Qt does not end the program as the last
// window closes, and the program's font. Start-up makes it once the application exists, and so
// does each test program; one lives at a time. Made without an application, it routes no input
// and sets nothing.
class ToolkitRuntime {
  public:
    ToolkitRuntime();
    ~ToolkitRuntime();
    ToolkitRuntime(const ToolkitRuntime&) = delete;
    ToolkitRuntime& operator=(const ToolkitRuntime&) = delete;

    RuntimeState& state() { return state_; }

    // Back to the state of a fresh runtime, for the next test: the open windows are destroyed
    // without events, and what was registered or learned is forgotten.
    void reset();

  private:
    RuntimeState state_;
    std::unique_ptr<QObject> inputRouter_;
};

} // namespace korvanta
