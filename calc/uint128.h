#pragma once

#include <compare>
#include <cstdint>

namespace korvanta {

#if defined(__SIZEOF_INT128__) && !defined(KORVANTA_PORTABLE_UINT128)

using Uint128 = unsigned __int128;

#else

// An unsigned 128-bit integer of two 64-bit words for targets whose compiler has none, with the
// operations the number conversions use and the wrap-around of the built-in type. Shift counts
// lie in 0..127, as for the built-in type.
class Uint128 {
  public:
    constexpr Uint128() = default;
    constexpr Uint128(std::uint64_t value) : low_(value) {}

    explicit constexpr operator std::uint64_t() const { return low_; }

    constexpr Uint128& operator+=(Uint128 other) {
        low_ += other.low_;
        high_ += other.high_ + (low_ < other.low_ ? 1 : 0);
        return *this;
    }

    constexpr Uint128& operator-=(Uint128 other) {
        const bool borrow = low_ < other.low_;
        low_ -= other.low_;
        high_ -= other.high_ + (borrow ? 1 : 0);
        return *this;
    }

    constexpr Uint128& operator*=(Uint128 other) {
        const Uint128 lowProduct = multiplyWords(low_, other.low_);
        high_ = lowProduct.high_ + low_ * other.high_ + high_ * other.low_;
        low_ = lowProduct.low_;
        return *this;
    }

    constexpr Uint128& operator/=(Uint128 divisor) {
        Uint128 remainder;
        *this = divide(*this, divisor, remainder);
        return *this;
    }

    constexpr Uint128& operator%=(Uint128 divisor) {
        divide(*this, divisor, *this);
        return *this;
    }

    constexpr Uint128& operator<<=(int shift) {
        if (shift >= 64) {
            high_ = low_ << (shift - 64);
            low_ = 0;
        } else if (shift > 0) {
            high_ = (high_ << shift) | (low_ >> (64 - shift));
            low_ <<= shift;
        }
        return *this;
    }

    constexpr Uint128& operator>>=(int shift) {
        if (shift >= 64) {
            low_ = high_ >> (shift - 64);
            high_ = 0;
        } else if (shift > 0) {
            low_ = (low_ >> shift) | (high_ << (64 - shift));
            high_ >>= shift;
        }
        return *this;
    }

    constexpr Uint128& operator|=(Uint128 other) {
        high_ |= other.high_;
        low_ |= other.low_;
        return *this;
    }

    constexpr Uint128& operator&=(Uint128 other) {
        high_ &= other.high_;
        low_ &= other.low_;
        return *this;
    }

    friend constexpr Uint128 operator+(Uint128 a, Uint128 b) { return a += b; }
    friend constexpr Uint128 operator-(Uint128 a, Uint128 b) { return a -= b; }
    friend constexpr Uint128 operator*(Uint128 a, Uint128 b) { return a *= b; }
    friend constexpr Uint128 operator/(Uint128 a, Uint128 b) { return a /= b; }
    friend constexpr Uint128 operator%(Uint128 a, Uint128 b) { return a %= b; }
    friend constexpr Uint128 operator<<(Uint128 a, int shift) { return a <<= shift; }
    friend constexpr Uint128 operator>>(Uint128 a, int shift) { return a >>= shift; }
    friend constexpr Uint128 operator|(Uint128 a, Uint128 b) { return a |= b; }
    friend constexpr Uint128 operator&(Uint128 a, Uint128 b) { return a &= b; }

    // The high word is declared first, so member-wise order is the order of the values.
    friend constexpr bool operator==(const Uint128&, const Uint128&) = default;
    friend constexpr std::strong_ordering operator<=>(const Uint128&, const Uint128&) = default;

  private:
    // The full product of two words, from products of their 32-bit halves.
    static constexpr Uint128 multiplyWords(std::uint64_t a, std::uint64_t b) {
        constexpr std::uint64_t halfMask = 0xFFFFFFFF;
        const std::uint64_t lowLow = (a & halfMask) * (b & halfMask);
        const std::uint64_t lowHigh = (a & halfMask) * (b >> 32);
        const std::uint64_t highLow = (a >> 32) * (b & halfMask);
        const std::uint64_t highHigh = (a >> 32) * (b >> 32);
        const std::uint64_t middle = (lowLow >> 32) + (lowHigh & halfMask) + (highLow & halfMask);
        Uint128 product;
        product.high_ = highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32);
        product.low_ = (middle << 32) | (lowLow & halfMask);
        return product;
    }

    // Long division one bit at a time; the number conversions divide rarely.
    static constexpr Uint128 divide(Uint128 dividend, Uint128 divisor, Uint128& remainder) {
        if (dividend.high_ == 0 && divisor.high_ == 0) {
            remainder = dividend.low_ % divisor.low_;
            return dividend.low_ / divisor.low_;
        }
        Uint128 quotient;
        Uint128 rest;
        for (int bit = 127; bit >= 0; --bit) {
            // With a divisor above 2^127 the doubled rest can pass 2^128; the bit shifted out
            // then makes it larger than the divisor.
            const bool carry = (rest.high_ >> 63) != 0;
            rest <<= 1;
            rest.low_ |= static_cast<std::uint64_t>(dividend >> bit) & 1;
            quotient <<= 1;
            if (carry || rest >= divisor) {
                rest -= divisor;
                quotient.low_ |= 1;
            }
        }
        remainder = rest;
        return quotient;
    }

    std::uint64_t high_ = 0;
    std::uint64_t low_ = 0;
};

#endif

constexpr Uint128 makeUint128(std::uint64_t high, std::uint64_t low) {
    return (Uint128{high} << 64) | low;
}

} // namespace korvanta
