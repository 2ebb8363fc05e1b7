#pragma once

#include "calc/uint128.h"

#include <cstdint>

namespace korvanta {

enum class TieBreak { awayFromZero, toEven };

inline constexpr std::uint64_t doubleSignBit = std::uint64_t{1} << 63;
inline constexpr std::uint64_t doubleInfinityBits = std::uint64_t{0x7FF} << 52;
inline constexpr std::uint64_t doubleQuietBit = std::uint64_t{1} << 51;

// Rounds the magnitude (significand + f) * 2^exponent, where f is 0 without `sticky` and lies
// strictly between 0 and 1 with it, to the bits of a double: nearest, ties broken as asked,
// subnormals at their own precision, infinity beyond the largest double. `significand` is not 0.
std::uint64_t roundToDoubleBits(Uint128 significand, int exponent, bool sticky, TieBreak tieBreak);

int countLeadingZeros(Uint128 value);

} // namespace korvanta
