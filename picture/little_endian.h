#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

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

// Eight bytes at once, for the decoders' inner loops; the bytes need no alignment.
inline std::uint64_t readLe64(const std::uint8_t* bytes) {
    std::uint64_t value;
    std::memcpy(&value, bytes, 8);
    if constexpr (std::endian::native == std::endian::big) {
        value = __builtin_bswap64(value);
    }
    return value;
}

} // namespace korvanta
