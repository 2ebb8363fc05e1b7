#pragma once

#include <cstdint>

namespace korvanta {

inline std::uint16_t readLe16(const std::uint8_t* bytes) {
    return std::uint16_t(bytes[0] | bytes[1] << 8);
}

inline std::uint32_t readLe32(const std::uint8_t* bytes) {
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
           std::uint32_t(bytes[3]) << 24;
}

inline std::int32_t readLeSigned32(const std::uint8_t* bytes) {
    return std::int32_t(readLe32(bytes));
}

} // namespace korvanta
