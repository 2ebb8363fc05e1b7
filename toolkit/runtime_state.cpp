#include "toolkit/runtime_state.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace korvanta {

namespace {

RuntimeState* alive = nullptr;

} // namespace

RuntimeState& runtimeState() {
    if (alive == nullptr) {
        std::fputs("korvanta: the toolkit was used without its runtime\n", stderr);
        std::abort();
    }
    return *alive;
}

RuntimeState* liveRuntimeState() {
    return alive;
}

void setRuntimeState(RuntimeState* state) {
    alive = state;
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
