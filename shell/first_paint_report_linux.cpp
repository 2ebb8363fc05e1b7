#include "shell/first_paint_report.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace korvanta {

void reportFirstPaintAndExit() {
    // The steady clock is the system's monotonic clock, which the benchmark reads too.
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(now);
    std::fputs(("first paint " + std::to_string(nanoseconds.count()) + "\n").c_str(), stdout);
    std::fflush(stdout);
    std::_Exit(0);
}

} // namespace korvanta
