#pragma once

#include <cstdint>

namespace korvanta {

// In the colours of window and element definitions, 0xFF000000 stands for the system's face
// colour of 3-D elements; any other value is 0x00BBGGRR.
inline constexpr std::uint32_t faceColourValue = 0xFF000000u;

} // namespace korvanta
