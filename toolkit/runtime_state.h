#pragma once

#include "toolkit/open_window_record.h"
#include "toolkit/window_definition.h"
#include "toolkit/window_placement.h"

#include <QIcon>
#include <QPointer>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace korvanta {

// Everything the toolkit keeps for the whole run; one thread uses it. ToolkitRuntime owns it:
// start-up makes that owner, and so does each test program.
struct RuntimeState {
    int eventSuppression = 0; // while above 0 no event reaches a handler
    bool loopEntered = false;
    bool endRequestPending = false; // posted and not yet taken by the main loop
    std::function<void()> exitRoutine;
    // Set while a key event of the program's own, which carries only the characters a handler let
    // through, is on its way to the element: it fires nothing again.
    bool resendingKeptCharacters = false;
    // The window definitions, in the order they were registered.
    std::vector<std::shared_ptr<const WindowDefinition>> definitions;
    // One record per open window, in the order they opened.
    std::list<OpenWindowRecord> openWindows;
    // The window the innermost nested loop waits for; none when no loop waits. It becomes none as
    // the window is destroyed, which ends the loop.
    QPointer<QWidget> currentModal;
    // The window manager's frame, once a window has shown it; later windows are sized for it
    // before they are shown.
    std::optional<FrameExtents> learnedFrame;
    // The icon of every window that has none of its own.
    QIcon programIcon;
};

// The state of the runtime that is alive. The toolkit used before one is made, or after it is
// gone, is a fault of the program itself, which ends it.
RuntimeState& runtimeState();

// The state of the runtime that is alive, if one is: for the fatal-error report, which may come
// before start-up has made the runtime.
RuntimeState* liveRuntimeState();

// Makes the state the one runtimeState() gives, or none.
void setRuntimeState(RuntimeState* state);

// Keeps events from handlers for as long as it lives.
class EventSuppression {
  public:
    EventSuppression() { ++runtimeState().eventSuppression; }
    ~EventSuppression() { --runtimeState().eventSuppression; }
    EventSuppression(const EventSuppression&) = delete;
    EventSuppression& operator=(const EventSuppression&) = delete;
};

// End of the program: no event reaches a handler any more; the exit routine runs once, if any.
void runShutdown();

} // namespace korvanta
