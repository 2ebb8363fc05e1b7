#pragma once

#include <functional>
#include <string>

namespace korvanta {

// The process-wide state of the running program; one thread uses it.
struct RuntimeState {
    int eventSuppression = 0; // while above 0 no event reaches a handler
    bool loopEntered = false;
    bool endRequestPending = false; // posted and not yet taken by the main loop
    std::function<void()> exitRoutine;
};

RuntimeState& runtimeState();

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
