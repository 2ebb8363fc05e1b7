#include "tests/support/resident_memory.h"

#include <fstream>
#include <unistd.h>

namespace korvanta::testing_support {

std::uint64_t residentMemoryBytes() {
    // The process's size, then what of it is resident, in pages.
    std::ifstream pages("/proc/self/statm");
    std::uint64_t size = 0;
    std::uint64_t resident = 0;
    if (!(pages >> size >> resident)) {
        return 0;
    }
    return resident * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

} // namespace korvanta::testing_support
