#pragma once

#include <cstdint>

namespace korvanta {

// 5^q ~ (high * 2^64 + low) * 2^binaryExponent, the significand truncated to 128 bits with its
// top bit set; exact for q from 0 to 55.
struct PowerOfFive {
    std::uint64_t high;
    std::uint64_t low;
    int binaryExponent;
};

inline constexpr int smallestPowerOfFive = -348;
inline constexpr int largestPowerOfFive = 341;
inline constexpr int powerOfFiveCount = largestPowerOfFive - smallestPowerOfFive + 1;
inline constexpr int largestExactPowerOfFive = 55;

extern const PowerOfFive powersOfFive[powerOfFiveCount];

inline const PowerOfFive& powerOfFive(int q) {
    return powersOfFive[q - smallestPowerOfFive];
}

inline bool isPowerOfFiveExact(int q) {
    return q >= 0 && q <= largestExactPowerOfFive;
}

} // namespace korvanta
