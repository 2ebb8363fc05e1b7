#pragma once

#include "calc/uint128.h"

#include <array>
#include <cstdint>

namespace korvanta {

// A small fixed-capacity unsigned integer for the rare exact comparisons of the number
// conversions: products of a 128-bit value, a power of five up to 5^400 and a power of two
// up to 2^1100 stay well inside its 2048 bits.
class BigUnsigned {
  public:
    explicit BigUnsigned(Uint128 value);

    void multiplyByPowerOfFive(int exponent);
    void shiftLeft(int bits);

    friend int compare(const BigUnsigned& a, const BigUnsigned& b);

  private:
    static constexpr int capacity = 64;

    void multiplyBy(std::uint32_t factor);

    std::array<std::uint32_t, capacity> limbs_{};
    int size_ = 0;
};

} // namespace korvanta
