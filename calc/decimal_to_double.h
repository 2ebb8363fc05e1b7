#pragma once

#include "calc/uint128.h"

#include <cstdint>

namespace korvanta {

// The bits of the double nearest to digits * 10^exponent, halfway cases away from zero, for
// 0 < digits <= 10^24 and any exponent; the sign bit is clear.
std::uint64_t decimalToDoubleBits(Uint128 digits, std::int64_t exponent);

} // namespace korvanta
