#pragma once

namespace korvanta::resample_weights {

// Weights are fixed-point fractions; those of one target pixel sum to exactly one. The vertical
// pass adds 8-bit samples times weights summing to 2^7, so its sums fit signed 16 bits; the
// horizontal pass multiplies pairs of them with 12-bit weights into 32 bits (pmaddwd).
inline constexpr int rowWeightBits = 7;
inline constexpr int columnWeightBits = 12;
inline constexpr int sumShift = rowWeightBits + columnWeightBits;

} // namespace korvanta::resample_weights
