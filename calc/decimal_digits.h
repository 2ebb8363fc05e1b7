#pragma once

#include <cstdint>

namespace korvanta {

// A positive number as digits * 10^(exponent - (digit count - 1)): `exponent` is the power of
// ten of the first digit.
struct DecimalDigits {
    std::uint64_t digits;
    int exponent;
};

// The first 18 digits of the exact decimal expansion of the finite, nonzero double with the
// given magnitude bits, truncated: 10^17 <= digits < 10^18.
DecimalDigits firstEighteenDigits(std::uint64_t magnitudeBits);

// Rounds 18 digits half up to 17, then those half up to 13 by the 14th digit alone.
DecimalDigits roundToThirteenDigits(DecimalDigits eighteen);

} // namespace korvanta
