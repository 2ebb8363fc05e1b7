#pragma once

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

namespace korvanta::testing {

inline std::uint64_t bitsOf(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

inline double doubleFromBits(std::uint64_t bits) {
    return std::bit_cast<double>(bits);
}

// Shows a double with all its bits, so that failures tell -0 from 0 and one NaN from another.
inline std::string describe(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g (0x%016llX)", value,
                  static_cast<unsigned long long>(bitsOf(value)));
    return text;
}

inline constexpr std::uint64_t positiveInfinityBits = 0x7FF0000000000000;
inline constexpr std::uint64_t negativeInfinityBits = 0xFFF0000000000000;
inline constexpr std::uint64_t positiveQuietNaNBits = 0x7FF8000000000000;
inline constexpr std::uint64_t defaultNaNBits = 0xFFF8000000000000;
inline constexpr std::uint64_t negativeZeroBits = 0x8000000000000000;

} // namespace korvanta::testing
