#include "calc/decimal_digits.h"
#include "calc/big_unsigned.h"
#include "calc/power_of_five.h"
#include "calc/wide_product.h"

#include <bit>

namespace korvanta {

namespace {

constexpr std::uint64_t tenToThe17 = 100'000'000'000'000'000;
constexpr std::uint64_t tenToThe16 = 10'000'000'000'000'000;
constexpr std::uint64_t tenToThe13 = 10'000'000'000'000;
constexpr std::uint64_t tenToThe12 = 1'000'000'000'000;

struct Uint192 {
    std::uint64_t words[3];
};

Uint192 multiplyBy128(std::uint64_t a, Uint128 b) {
    const Uint128 low = Uint128{a} * static_cast<std::uint64_t>(b);
    const Uint128 high = Uint128{a} * static_cast<std::uint64_t>(b >> 64);
    const Uint128 middle = (low >> 64) + static_cast<std::uint64_t>(high);
    return {{static_cast<std::uint64_t>(low), static_cast<std::uint64_t>(middle),
             static_cast<std::uint64_t>((middle >> 64) + (high >> 64))}};
}

Uint192 add(Uint192 a, std::uint64_t b) {
    Uint192 sum = a;
    sum.words[0] += b;
    if (sum.words[0] < b && ++sum.words[1] == 0) {
        ++sum.words[2];
    }
    return sum;
}

// Bits [shift, shift + 64) of the value; 64 <= shift < 128 here.
std::uint64_t bitsFrom(Uint192 value, int shift) {
    const Uint128 upper = makeUint128(value.words[2], value.words[1]);
    return static_cast<std::uint64_t>(upper >> (shift - 64));
}

// Whether significand * 2^binaryExponent * 10^decimalExponent >= bound, exactly.
bool scaledReaches(std::uint64_t significand, int binaryExponent, int decimalExponent,
                   std::uint64_t bound) {
    BigUnsigned scaled(significand);
    BigUnsigned limit(bound);
    if (decimalExponent >= 0) {
        scaled.multiplyByPowerOfFive(decimalExponent);
    } else {
        limit.multiplyByPowerOfFive(-decimalExponent);
    }
    const int shift = binaryExponent + decimalExponent;
    if (shift >= 0) {
        scaled.shiftLeft(shift);
    } else {
        limit.shiftLeft(-shift);
    }
    return compare(scaled, limit) >= 0;
}

// floor(significand * 2^binaryExponent * 10^decimalExponent) for results below 2^64.
std::uint64_t scaledFloor(std::uint64_t significand, int binaryExponent, int decimalExponent) {
    const PowerOfFive& power = powerOfFive(decimalExponent);
    const Uint192 product = multiplyBy128(significand, makeUint128(power.high, power.low));
    const int shift = -(power.binaryExponent + binaryExponent + decimalExponent);
    const std::uint64_t lower = bitsFrom(product, shift);
    if (isPowerOfFiveExact(decimalExponent)) {
        return lower;
    }
    // The table's power is truncated; the exact product lies below product + significand.
    const std::uint64_t upper = bitsFrom(add(product, significand), shift);
    if (upper == lower) {
        return lower;
    }
    return scaledReaches(significand, binaryExponent, decimalExponent, upper) ? upper : lower;
}

int floorLog10OfPowerOfTwo(int exponent) {
    return (exponent * 78913) >> 18;
}

} // namespace

DecimalDigits firstEighteenDigits(std::uint64_t magnitudeBits) {
    const int biasedExponent = static_cast<int>(magnitudeBits >> 52);
    const std::uint64_t fraction = magnitudeBits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t significand =
        biasedExponent == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    const int binaryExponent = (biasedExponent == 0 ? 1 : biasedExponent) - 1075;
    const int topBit = 63 - std::countl_zero(significand) + binaryExponent;

    // 10^estimate <= 2^topBit <= value < 2^(topBit + 1) <= 10^(estimate + 2)
    const int estimate = floorLog10OfPowerOfTwo(topBit);
    const std::uint64_t digits = scaledFloor(significand, binaryExponent, 17 - estimate);
    if (digits >= 10 * tenToThe17) {
        return {digits / 10, estimate + 1};
    }
    return {digits, estimate};
}

DecimalDigits roundToThirteenDigits(DecimalDigits eighteen) {
    int exponent = eighteen.exponent;
    std::uint64_t seventeen = eighteen.digits / 10 + (eighteen.digits % 10 >= 5 ? 1 : 0);
    if (seventeen == tenToThe17) {
        seventeen = tenToThe16;
        ++exponent;
    }
    std::uint64_t thirteen = seventeen / 10'000 + ((seventeen / 1'000) % 10 >= 5 ? 1 : 0);
    if (thirteen == tenToThe13) {
        thirteen = tenToThe12;
        ++exponent;
    }
    return {thirteen, exponent};
}

} // namespace korvanta
