#include "tests/shell/refused_memory.h"

#include "tests/support/address_space_limit.h"

#include <sys/resource.h>

namespace korvanta {

bool refuseMemoryRequest(QProcess& program, std::uint64_t request, std::uint64_t limit) {
    if (limit >= request || !testing_support::addressSpaceLimitHolds(limit)) {
        return false;
    }
    program.setChildProcessModifier([limit] {
        const rlimit bounds{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
        setrlimit(RLIMIT_AS, &bounds);
    });
    return true;
}

} // namespace korvanta
