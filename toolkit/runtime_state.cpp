#include "toolkit/runtime_state.h"

#include "toolkit/standard_streams.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace korvanta {

namespace {

RuntimeState* alive = nullptr;

} // namespace

RuntimeState& runtimeState() {
    if (alive == nullptr) {
        writeUnchanged(stderr, "korvanta: the toolkit was used without its runtime\n");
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
