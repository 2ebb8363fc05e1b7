#include "calc/decimal_to_double.h"
#include "calc/big_unsigned.h"
#include "calc/double_rounding.h"
#include "calc/power_of_five.h"
#include "calc/wide_product.h"

namespace korvanta {

namespace {

constexpr std::uint64_t fractionMask = (std::uint64_t{1} << 52) - 1;

// Decides between `candidate` and the next double up by comparing the exact value with the
// midpoint between them.
std::uint64_t roundAtMidpoint(Uint128 digits, int exponent, std::uint64_t candidate) {
    const int biasedExponent = static_cast<int>(candidate >> 52);
    const std::uint64_t fraction = candidate & fractionMask;
    const std::uint64_t significand =
        biasedExponent == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    const int unitExponent = (biasedExponent == 0 ? 1 : biasedExponent) - 1075;

    // value = digits * 5^exponent * 2^exponent, midpoint = (2 * significand + 1) * 2^(unit - 1)
    BigUnsigned value(digits);
    BigUnsigned midpoint(Uint128{2} * significand + 1);
    if (exponent >= 0) {
        value.multiplyByPowerOfFive(exponent);
    } else {
        midpoint.multiplyByPowerOfFive(-exponent);
    }
    const int shift = exponent - (unitExponent - 1);
    if (shift >= 0) {
        value.shiftLeft(shift);
    } else {
        midpoint.shiftLeft(-shift);
    }
    return compare(value, midpoint) >= 0 ? candidate + 1 : candidate;
}

} // namespace

std::uint64_t decimalToDoubleBits(Uint128 digits, std::int64_t exponent) {
    // digits < 10^25, so below 10^-349 nothing reaches half the smallest subnormal, and from
    // 10^309 on everything is beyond the largest double.
    if (exponent > 308) {
        return doubleInfinityBits;
    }
    if (exponent < smallestPowerOfFive) {
        return 0;
    }
    const int decimalExponent = static_cast<int>(exponent);
    const PowerOfFive& power = powerOfFive(decimalExponent);
    const int leadingZeros = countLeadingZeros(digits);
    const Uint128 normalized = digits << leadingZeros;
    const int binaryExponent = power.binaryExponent + decimalExponent - leadingZeros + 128;

    // The table holds 5^q truncated, so the exact value lies in [lower, lower + normalized).
    const Uint256 lower = multiplyWide(normalized, makeUint128(power.high, power.low));
    const std::uint64_t lowerBits =
        roundToDoubleBits(lower.high, binaryExponent, lower.low != 0, TieBreak::awayFromZero);
    if (isPowerOfFiveExact(decimalExponent)) {
        return lowerBits;
    }
    const Uint256 upper = addWide(lower, normalized);
    const std::uint64_t upperBits =
        roundToDoubleBits(upper.high, binaryExponent, upper.low != 0, TieBreak::awayFromZero);
    if (upperBits == lowerBits) {
        return lowerBits;
    }
    return roundAtMidpoint(digits, decimalExponent, lowerBits);
}

} // namespace korvanta
