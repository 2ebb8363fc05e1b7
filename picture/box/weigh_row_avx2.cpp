/*
 * Turns one row of vertical sums into finished target pixels with 256-bit instructions. The
 * constructor lays out offsets and weights once, in the order in which the kernel walks them;
 * weighRow then only reads them, so one object serves row after row. The channel and pair counts
 * pick a template instance, whose loop weighs two pixels at a time and packs four such results
 * into one store. The row of sums must extend past its last column by sumsPadding values, because
 * loads run beyond it.
 */
#include "picture/box/weigh_row_avx2.h"

#include "picture/box/resample_weights.h"

#include <algorithm>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace korvanta {

namespace {

using resample_weights::sumShift;
constexpr int groupPixels = 8;

} // namespace

WeighRowAvx2::WeighRowAvx2(std::span<const int> first, std::span<const int> count,
                           std::span<const std::uint16_t> weights, int channels)
    : channels_(channels), columns_(int(first.size())), pairs_(1) {
    // The column with the most taps sets the pair count for all: taps of 2, 3 and 5 give 1, 2 and
    // 3 pairs, so every column reads three.
    for (const int taps : count) {
        pairs_ = std::max(pairs_, (taps + 1) / 2);
    }
    // Rounded up to a whole group, 13 columns becoming 16, because the kernel computes eight
    // pixels even for a partial group. The extra columns keep offset 0 and weights of 0, so they
    // read from the row's start and add nothing.
    const int paddedColumns = (columns_ + groupPixels - 1) / groupPixels * groupPixels;
    offsets_.assign(std::size_t(paddedColumns), 0);
    weights_.assign(std::size_t(paddedColumns) * std::size_t(pairs_) * 4, 0);
    std::size_t weight = 0;
    for (int column = 0; column < columns_; ++column) {
        // Offsets count values, not pixels: source column 5 with three channels starts at value
        // 15.
        offsets_[std::size_t(column)] = first[std::size_t(column)] * channels;
        const int taps = count[std::size_t(column)];
        for (int pair = 0; pair < pairs_; ++pair) {
            const int tap = 2 * pair;
            const std::uint32_t low = tap < taps ? weights[weight + std::size_t(tap)] : 0;
            const std::uint32_t high = tap + 1 < taps ? weights[weight + std::size_t(tap) + 1] : 0;
            // Columns interleave in twos to match one 256-bit load per pair. With two pairs,
            // column 3 and pair 1 give ((1 * 2 + 1) * 2 + 1) * 4 = 28, the upper half of the
            // fourth load.
            const std::size_t at =
                ((std::size_t(column / 2) * std::size_t(pairs_) + std::size_t(pair)) * 2 +
                 std::size_t(column % 2)) *
                4;
            // The first tap's weight takes the low half, matching the place the shuffle gives its
            // value; the four copies serve the four channel places.
            std::fill_n(weights_.begin() + std::ptrdiff_t(at), 4, low | high << 16);
        }
        weight += std::size_t(taps);
    }
}

std::size_t WeighRowAvx2::sumsPadding() const {
    // A pair reads eight values from its first tap; padded pairs read on past the last column.
    return std::size_t(2 * pairs_ * channels_ + 8);
}

#if defined(__x86_64__)

bool avx2Available() {
    static const bool available = __builtin_cpu_supports("avx2");
    return available;
}

namespace {

// Two target pixels, one a lane: (blue, green, red, alpha) sums shifted down to 8 bits. Pairs is
// the number of tap pairs when it is known when compiling (0: it is not).
template <int Channels, int Pairs>
__attribute__((target("avx2"))) inline __m256i
weighTwoPixels(const std::uint16_t* sums, const std::int32_t* offsets, const std::uint32_t* weights,
               int pairs) {
    if constexpr (Pairs != 0) {
        pairs = Pairs;
    }
    // From the eight values at a pair's first tap, the two taps' values side by side, blue first;
    // three channels leave the alpha place 0.
    const __m256i interleave =
        Channels == 4 ? _mm256_setr_epi8(4, 5, 12, 13, 2, 3, 10, 11, 0, 1, 8, 9, 6, 7, 14, 15, 4, 5,
                                         12, 13, 2, 3, 10, 11, 0, 1, 8, 9, 6, 7, 14, 15)
                      : _mm256_setr_epi8(4, 5, 10, 11, 2, 3, 8, 9, 0, 1, 6, 7, -1, -1, -1, -1, 4, 5,
                                         10, 11, 2, 3, 8, 9, 0, 1, 6, 7, -1, -1, -1, -1);
    // Half of 2^19, so the shift rounds to nearest. The largest sum, 255 * 128 * 4096 plus this
    // half, fits in 32 bits and shifts down to 255.
    __m256i total = _mm256_set1_epi32(1 << (sumShift - 1));
    const std::uint16_t* left = sums + offsets[0];
    const std::uint16_t* right = sums + offsets[1];
    for (int pair = 0; pair < pairs; ++pair, left += 2 * Channels, right += 2 * Channels) {
        const __m256i values = _mm256_inserti128_si256(
            _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(left))),
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(right)), 1);
        const __m256i weight =
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + std::size_t(pair) * 8));
        // The multiply treats both sides as signed 16-bit, which holds because a vertical sum is
        // at most 255 * 128 = 32640.
        total = _mm256_add_epi32(
            total, _mm256_madd_epi16(_mm256_shuffle_epi8(values, interleave), weight));
    }
    return _mm256_srli_epi32(total, sumShift);
}

template <int Channels, int Pairs>
__attribute__((target("avx2"))) void
weighRowWithAvx2(const std::uint16_t* sums, const std::int32_t* offsets,
                 const std::uint32_t* weights, int pairs, int columns, std::uint32_t* target) {
    // packs and packus work within each 128-bit lane; this puts the eight pixels back in order.
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    const __m256i opaque = _mm256_set1_epi32(Channels == 4 ? 0 : int(0xFF000000u));
    const std::size_t groupWeights = std::size_t(pairs) * 8;
    for (int column = 0; column < columns; column += groupPixels) {
        const __m256i p01 = weighTwoPixels<Channels, Pairs>(sums, offsets, weights, pairs);
        const __m256i p23 =
            weighTwoPixels<Channels, Pairs>(sums, offsets + 2, weights + groupWeights, pairs);
        const __m256i p45 =
            weighTwoPixels<Channels, Pairs>(sums, offsets + 4, weights + 2 * groupWeights, pairs);
        const __m256i p67 =
            weighTwoPixels<Channels, Pairs>(sums, offsets + 6, weights + 3 * groupWeights, pairs);
        // Values are at most 255 here, so neither pack saturates. The low lane ends up with pixels
        // 0, 2, 4, 6 and the high lane with 1, 3, 5, 7.
        const __m256i bytes =
            _mm256_packus_epi16(_mm256_packs_epi32(p01, p23), _mm256_packs_epi32(p45, p67));
        const __m256i pixels = _mm256_or_si256(_mm256_permutevar8x32_epi32(bytes, order), opaque);
        if (columns - column >= groupPixels) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + column), pixels);
        } else {
            // A whole store would write past the end of the target row; with 13 columns the second
            // group copies only five pixels.
            alignas(32) std::uint32_t last[groupPixels];
            _mm256_store_si256(reinterpret_cast<__m256i*>(last), pixels);
            std::copy_n(last, columns - column, target + column);
        }
        offsets += groupPixels;
        weights += 4 * groupWeights;
    }
}

// The usual reductions read one or two pairs a pixel: a loop of known length is unrolled.
template <int Channels>
void weighRowFor(const std::uint16_t* sums, const std::int32_t* offsets,
                 const std::uint32_t* weights, int pairs, int columns, std::uint32_t* target) {
    switch (pairs) {
    case 1:
        weighRowWithAvx2<Channels, 1>(sums, offsets, weights, pairs, columns, target);
        break;
    case 2:
        weighRowWithAvx2<Channels, 2>(sums, offsets, weights, pairs, columns, target);
        break;
    default:
        // Three pairs or more: the 0 keeps the count a run-time value.
        weighRowWithAvx2<Channels, 0>(sums, offsets, weights, pairs, columns, target);
        break;
    }
}

} // namespace

void WeighRowAvx2::weighRow(const std::uint16_t* sums, std::uint32_t* target) const {
    if (channels_ == 4) {
        weighRowFor<4>(sums, offsets_.data(), weights_.data(), pairs_, columns_, target);
    } else {
        weighRowFor<3>(sums, offsets_.data(), weights_.data(), pairs_, columns_, target);
    }
}

#else

bool avx2Available() {
    return false;
}

void WeighRowAvx2::weighRow(const std::uint16_t*, std::uint32_t*) const {}

#endif

} // namespace korvanta
