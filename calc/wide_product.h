#pragma once

#include "calc/uint128.h"

#include <cstdint>

namespace korvanta {

struct Uint256 {
    Uint128 high;
    Uint128 low;
};

inline Uint256 multiplyWide(Uint128 a, Uint128 b) {
    const auto aHigh = static_cast<std::uint64_t>(a >> 64);
    const auto aLow = static_cast<std::uint64_t>(a);
    const auto bHigh = static_cast<std::uint64_t>(b >> 64);
    const auto bLow = static_cast<std::uint64_t>(b);
    const Uint128 lowLow = Uint128{aLow} * bLow;
    const Uint128 lowHigh = Uint128{aLow} * bHigh;
    const Uint128 highLow = Uint128{aHigh} * bLow;
    const Uint128 highHigh = Uint128{aHigh} * bHigh;
    const Uint128 middle =
        (lowLow >> 64) + static_cast<std::uint64_t>(lowHigh) + static_cast<std::uint64_t>(highLow);
    const Uint128 upper = (middle >> 64) + (lowHigh >> 64) + (highLow >> 64) + highHigh;
    return {upper, (middle << 64) | static_cast<std::uint64_t>(lowLow)};
}

inline Uint256 addWide(Uint256 a, Uint128 b) {
    const Uint128 low = a.low + b;
    return {a.high + (low < b ? 1 : 0), low};
}

} // namespace korvanta
