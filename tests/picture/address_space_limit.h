#pragma once

#include <sys/resource.h>

namespace korvanta::testing_support {

// Whether a lowered address-space limit takes effect here. qemu-user takes the request and keeps
// the limit off, since the emulator's own memory would come under it.
inline bool addressSpaceLimitHolds(rlim_t limit) {
    rlimit before{};
    getrlimit(RLIMIT_AS, &before);
    if (before.rlim_max != RLIM_INFINITY && before.rlim_max <= limit) {
        return true;
    }
    const rlimit lowered{limit, before.rlim_max};
    setrlimit(RLIMIT_AS, &lowered);
    rlimit after{};
    getrlimit(RLIMIT_AS, &after);
    setrlimit(RLIMIT_AS, &before);
    return after.rlim_cur == limit;
}

} // namespace korvanta::testing_support
