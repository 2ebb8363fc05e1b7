#include "tests/desktop/linux_program.h"

namespace korvanta::desktop {

void LinuxProgram::start(const VirtualDesktop& desktop) {
    startChild(process_, path_, {}, desktop.environment());
}

void LinuxProgram::end() {
    stopChild(process_);
}

// A machine busy building may need that long to start a program.
Patience LinuxProgram::patience() const {
    return {std::chrono::seconds(10), std::chrono::seconds(10)};
}

} // namespace korvanta::desktop
