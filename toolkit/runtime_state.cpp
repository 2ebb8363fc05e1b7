#include "toolkit/runtime_state.h"

#include <utility>

namespace korvanta {

RuntimeState& runtimeState() {
    static RuntimeState state;
    return state;
}

void runShutdown() {
    RuntimeState& state = runtimeState();
    ++state.eventSuppression;
    std::function<void()> routine = std::exchange(state.exitRoutine, nullptr);
    if (routine) {
        routine();
    }
}

} // namespace korvanta
