#include "tests/support/resident_memory.h"

#include <windows.h>

#include <psapi.h>

namespace korvanta::testing_support {

std::uint64_t residentMemoryBytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) {
        return 0;
    }
    return counters.WorkingSetSize;
}

} // namespace korvanta::testing_support
