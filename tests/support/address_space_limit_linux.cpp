/*
 * Reads and sets the address space limit and size of the calling process, with a trial run to see
 * whether a limit holds.
 */
#include "tests/support/address_space_limit.h"

#include <fstream>
#include <string>
#include <sys/resource.h>

namespace korvanta::testing_support {

bool addressSpaceLimitHolds(std::uint64_t limit) {
    rlimit before{};
    getrlimit(RLIMIT_AS, &before);
    // The hard limit is already as tight as the one asked for, so there is nothing to try.
    if (before.rlim_max != RLIM_INFINITY && before.rlim_max <= limit) {
        return true;
    }
    // Only the soft limit is lowered, because a process without privileges could not raise its
    // hard limit again afterwards.
    const rlimit lowered{static_cast<rlim_t>(limit), before.rlim_max};
    setrlimit(RLIMIT_AS, &lowered);
    rlimit after{};
    getrlimit(RLIMIT_AS, &after);
    setrlimit(RLIMIT_AS, &before);
    return after.rlim_cur == limit;
}

bool limitAddressSpace(std::uint64_t limit) {
    const rlimit bounds{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
    return setrlimit(RLIMIT_AS, &bounds) == 0;
}

std::uint64_t addressSpaceBytes() {
    std::ifstream status("/proc/self/status");
    std::string field;
    while (status >> field) {
        if (field == "VmSize:") {
            std::uint64_t kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
    }
    return 0;
}

} // namespace korvanta::testing_support
