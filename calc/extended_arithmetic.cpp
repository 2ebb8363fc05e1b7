#include "calc/extended_arithmetic.h"
#include "calc/double_rounding.h"

#include <bit>
#include <cstdint>

namespace korvanta {

namespace {

constexpr std::uint64_t fractionMask = (std::uint64_t{1} << 52) - 1;
constexpr std::uint64_t defaultNaNBits = doubleSignBit | doubleInfinityBits | doubleQuietBit;

struct Operand {
    std::uint64_t bits;

    std::uint64_t magnitude() const { return bits & ~doubleSignBit; }
    std::uint64_t sign() const { return bits & doubleSignBit; }
    bool isNaN() const { return magnitude() > doubleInfinityBits; }
    bool isInfinity() const { return magnitude() == doubleInfinityBits; }
    bool isZero() const { return magnitude() == 0; }

    // The finite, nonzero magnitude as significand * 2^exponent.
    std::uint64_t significand() const {
        const std::uint64_t fraction = bits & fractionMask;
        return (magnitude() >> 52) == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    }
    int exponent() const {
        const auto biased = static_cast<int>(magnitude() >> 52);
        return (biased == 0 ? 1 : biased) - 1075;
    }
};

// The x87 rule: a NaN operand comes out quiet; of two, the larger significand wins, the first
// operand on a tie.
std::uint64_t propagatedNaN(Operand a, Operand b) {
    const std::uint64_t quietA = a.bits | doubleQuietBit;
    const std::uint64_t quietB = b.bits | doubleQuietBit;
    if (!b.isNaN()) {
        return quietA;
    }
    if (!a.isNaN()) {
        return quietB;
    }
    return (quietB & fractionMask) > (quietA & fractionMask) ? quietB : quietA;
}

// Rounds (significand + f) * 2^exponent, f in (0, 1) when `sticky`, first to 64 significant
// bits and then to a double.
std::uint64_t roundTwice(Uint128 significand, int exponent, bool sticky) {
    const int leadingZeros = countLeadingZeros(significand);
    significand <<= leadingZeros;
    exponent -= leadingZeros;
    auto extended = static_cast<std::uint64_t>(significand >> 64);
    const auto rest = static_cast<std::uint64_t>(significand);
    const bool halfBit = (rest >> 63) != 0;
    const bool belowHalf = (rest << 1) != 0 || sticky;
    int extendedExponent = exponent + 64;
    if (halfBit && (belowHalf || (extended & 1) != 0)) {
        ++extended;
        if (extended == 0) {
            extended = std::uint64_t{1} << 63;
            ++extendedExponent;
        }
    }
    return roundToDoubleBits(extended, extendedExponent, false, TieBreak::toEven);
}

double fromBits(std::uint64_t bits) {
    return std::bit_cast<double>(bits);
}

} // namespace

double multiplyExtended(double a, double b) {
    const Operand x{std::bit_cast<std::uint64_t>(a)};
    const Operand y{std::bit_cast<std::uint64_t>(b)};
    if (x.isNaN() || y.isNaN()) {
        return fromBits(propagatedNaN(x, y));
    }
    const std::uint64_t sign = x.sign() ^ y.sign();
    if (x.isInfinity() || y.isInfinity()) {
        if (x.isZero() || y.isZero()) {
            return fromBits(defaultNaNBits);
        }
        return fromBits(sign | doubleInfinityBits);
    }
    if (x.isZero() || y.isZero()) {
        return fromBits(sign);
    }
    const Uint128 product = Uint128{x.significand()} * y.significand();
    return fromBits(sign | roundTwice(product, x.exponent() + y.exponent(), false));
}

double divideExtended(double a, double b) {
    const Operand x{std::bit_cast<std::uint64_t>(a)};
    const Operand y{std::bit_cast<std::uint64_t>(b)};
    if (x.isNaN() || y.isNaN()) {
        return fromBits(propagatedNaN(x, y));
    }
    const std::uint64_t sign = x.sign() ^ y.sign();
    if ((x.isInfinity() && y.isInfinity()) || (x.isZero() && y.isZero())) {
        return fromBits(defaultNaNBits);
    }
    if (x.isInfinity() || y.isZero()) {
        return fromBits(sign | doubleInfinityBits);
    }
    if (y.isInfinity() || x.isZero()) {
        return fromBits(sign);
    }
    // Both significands brought to 53 bits; the quotient of the dividend shifted by 74 has
    // 74 or 75 bits, enough for both roundings with the remainder as the sticky bit.
    const int dividendShift = std::countl_zero(x.significand()) - 11;
    const int divisorShift = std::countl_zero(y.significand()) - 11;
    const std::uint64_t divisor = y.significand() << divisorShift;
    const Uint128 dividend = Uint128{x.significand() << dividendShift} << 74;
    const Uint128 quotient = dividend / divisor;
    const bool sticky = dividend % divisor != 0;
    const int exponent = (x.exponent() - dividendShift) - (y.exponent() - divisorShift) - 74;
    return fromBits(sign | roundTwice(quotient, exponent, sticky));
}

} // namespace korvanta
