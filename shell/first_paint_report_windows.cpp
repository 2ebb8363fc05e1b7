#include "shell/first_paint_report.h"

#include <windows.h>

#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace korvanta {

namespace {

long long hundredsOfNanoseconds(FILETIME time) {
    return static_cast<long long>(time.dwHighDateTime) << 32 | time.dwLowDateTime;
}

} // namespace

void reportFirstPaintAndExit() {
    // The creation time is the system time at which Windows made the process; the precise system
    // time is the same clock, read now.
    FILETIME now{};
    GetSystemTimePreciseAsFileTime(&now);
    FILETIME created{}, exited{}, inKernel{}, inUser{};
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    std::string line = "first paint not measured\n";
    if (GetProcessTimes(GetCurrentProcess(), &created, &exited, &inKernel, &inUser) &&
        GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory)) {
        const long long elapsed = hundredsOfNanoseconds(now) - hundredsOfNanoseconds(created);
        line = "first paint " + std::to_string(elapsed * 100) + " ns after creation, " +
               "peak working set " + std::to_string(memory.PeakWorkingSetSize) + " bytes\n";
    }
    std::fputs(line.c_str(), stdout);
    std::fflush(stdout);
    std::_Exit(0);
}

} // namespace korvanta
