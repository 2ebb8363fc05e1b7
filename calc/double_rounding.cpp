#include "calc/double_rounding.h"

#include <bit>

namespace korvanta {

int countLeadingZeros(Uint128 value) {
    const auto high = static_cast<std::uint64_t>(value >> 64);
    if (high != 0) {
        return std::countl_zero(high);
    }
    return 64 + std::countl_zero(static_cast<std::uint64_t>(value));
}

std::uint64_t roundToDoubleBits(Uint128 significand, int exponent, bool sticky, TieBreak tieBreak) {
    const int leadingZeros = countLeadingZeros(significand);
    significand <<= leadingZeros;
    exponent -= leadingZeros;
    const int topBitExponent = exponent + 127;
    if (topBitExponent > 1023) {
        return doubleInfinityBits;
    }
    const bool normal = topBitExponent >= -1022;
    const int keptBits = normal ? 53 : topBitExponent + 1075;
    if (keptBits < 0) {
        return 0;
    }
    const int droppedBits = 128 - keptBits;
    const Uint128 one = 1;
    auto kept = droppedBits < 128 ? static_cast<std::uint64_t>(significand >> droppedBits) : 0;
    const bool halfBit = ((significand >> (droppedBits - 1)) & 1) != 0;
    const bool belowHalf = (significand & ((one << (droppedBits - 1)) - 1)) != 0 || sticky;
    if (halfBit && (tieBreak == TieBreak::awayFromZero || belowHalf || (kept & 1) != 0)) {
        ++kept;
    }
    // For a normal number the hidden bit of `kept` adds one to the biased exponent; a carry out
    // of the significand moves on to the next binade, and past the largest one to infinity.
    if (normal) {
        return (static_cast<std::uint64_t>(topBitExponent + 1022) << 52) + kept;
    }
    return kept;
}

} // namespace korvanta
