#include "tests/shell/refused_memory.h"

namespace korvanta {

bool refuseMemoryRequest(QProcess&, std::uint64_t request, std::uint64_t) {
    constexpr std::uint64_t userAddressSpace = std::uint64_t{1} << 47;
    return request >= userAddressSpace;
}

} // namespace korvanta
