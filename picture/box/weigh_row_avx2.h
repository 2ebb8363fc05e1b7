#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace korvanta {

// Whether this processor runs the AVX2 horizontal pass.
bool avx2Available();

// The horizontal pass of the resampling with AVX2, for processors that have it: two target
// pixels a register and eight a store. Every target column reads the same number of tap pairs,
// the last ones padded with a weight of 0, so all columns take the same path. The arithmetic is
// that of the SSE2 pass, so the pixels are the same to the bit.
class WeighRowAvx2 {
  public:
    // The taps of each target column along the row: its first source index (from the first
    // source index read), its number of taps, and all weights, column after column.
    WeighRowAvx2(std::span<const int> first, std::span<const int> count,
                 std::span<const std::uint16_t> weights, int channels);

    // How many values beyond the last source column the row of vertical sums must hold (zero).
    std::size_t sumsPadding() const;

    // Weighs the vertical sums of one target row into its pixels, 0xAARRGGBB, premultiplied.
    void weighRow(const std::uint16_t* sums, std::uint32_t* target) const;

  private:
    int channels_;
    int columns_;                       // target columns
    int pairs_;                         // tap pairs each column reads
    std::vector<std::int32_t> offsets_; // first value each column reads; padded to eight columns
    // For each two columns and each pair: the pair's two weights, four times for the first
    // column then four times for the second.
    std::vector<std::uint32_t> weights_;
};

} // namespace korvanta
