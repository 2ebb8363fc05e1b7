#pragma once

#include <cstdint>

namespace korvanta::testing_support {

// The memory the calling process holds in RAM now; 0 when it cannot be read.
std::uint64_t residentMemoryBytes();

} // namespace korvanta::testing_support
