/*
 * Answers with constants, false or 0, and leaves the limits passed to it unread.
 */
#include "tests/support/address_space_limit.h"

namespace korvanta::testing_support {

bool addressSpaceLimitHolds(std::uint64_t) {
    return false;
}

bool limitAddressSpace(std::uint64_t) {
    return false;
}

std::uint64_t addressSpaceBytes() {
    return 0;
}

} // namespace korvanta::testing_support
