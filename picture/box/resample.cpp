#include "picture/box/resample.h"

#include "picture/box/resample_weights.h"
#include "picture/box/weigh_row_avx2.h"
#include "picture/pixel_layout.h"

#include <algorithm>
#include <optional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace korvanta {

namespace {

using resample_weights::columnWeightBits;
using resample_weights::rowWeightBits;
using resample_weights::sumShift;
// The horizontal pass reads taps in pairs, each as four 16-bit values: the last pair may reach
// one pixel and one value beyond the last column, read with a weight of 0.
constexpr std::size_t sumsPadding = 8;

// For each target index of a region along one axis, the source indexes it reads and their weights.
struct AxisTaps {
    int sourceBegin = 0;    // the first source index any tap reads
    int sourceEnd = 0;      // one past the last
    std::vector<int> first; // first source index of each target index, from sourceBegin
    std::vector<int> count;
    std::vector<std::uint16_t> weights; // all taps, target index after target index
};

// Target pixel i covers [i*S, (i+1)*S) and source pixel j covers [j*T, (j+1)*T) on a common
// scale, S and T being the source and target sizes; each source pixel weighs by its overlap.
AxisTaps areaAverageTaps(int sourceSize, int targetSize, int begin, int end, int weightBits) {
    const std::uint32_t weightOne = 1u << weightBits;
    const std::int64_t s = sourceSize;
    const std::int64_t t = targetSize;
    AxisTaps taps;
    taps.sourceBegin = int(begin * s / t);
    taps.sourceEnd = int((end * s - 1) / t) + 1;
    for (std::int64_t i = begin; i < end; ++i) {
        const std::int64_t start = i * s;
        const std::int64_t stop = (i + 1) * s;
        const std::int64_t firstSource = start / t;
        const std::int64_t lastSource = (stop - 1) / t;
        taps.first.push_back(int(firstSource) - taps.sourceBegin);
        taps.count.push_back(int(lastSource - firstSource + 1));
        // Each weight is the rounded running total of the overlaps less the one before it, so
        // the weights sum to exactly one and the rounding is spread evenly over many taps.
        std::int64_t covered = 0;
        std::int64_t weighed = 0;
        for (std::int64_t j = firstSource; j <= lastSource; ++j) {
            covered += std::min(stop, (j + 1) * t) - std::max(start, j * t);
            const std::int64_t total = covered * weightOne / s;
            taps.weights.push_back(std::uint16_t(total - weighed));
            weighed = total;
        }
    }
    return taps;
}

// Each target pixel takes the source pixel under its centre.
AxisTaps pixelSelectionTaps(int sourceSize, int targetSize, int begin, int end, int weightBits) {
    const std::int64_t s = sourceSize;
    const std::int64_t t = targetSize;
    auto sourceOf = [&](std::int64_t i) {
        return int(std::min<std::int64_t>((2 * i + 1) * s / (2 * t), s - 1));
    };
    AxisTaps taps;
    taps.sourceBegin = sourceOf(begin);
    taps.sourceEnd = sourceOf(end - 1) + 1;
    for (std::int64_t i = begin; i < end; ++i) {
        taps.first.push_back(sourceOf(i) - taps.sourceBegin);
        taps.count.push_back(1);
        taps.weights.push_back(std::uint16_t(1u << weightBits));
    }
    return taps;
}

AxisTaps axisTaps(Resampling resampling, int sourceSize, int targetSize, int begin, int end,
                  int weightBits) {
    return resampling == Resampling::AreaAverage
               ? areaAverageTaps(sourceSize, targetSize, begin, end, weightBits)
               : pixelSelectionTaps(sourceSize, targetSize, begin, end, weightBits);
}

void putRgb(std::uint8_t* out, std::uint32_t rgb) {
    out[0] = std::uint8_t(rgb >> 16);
    out[1] = std::uint8_t(rgb >> 8);
    out[2] = std::uint8_t(rgb);
}

std::uint8_t premultiplied(std::uint8_t channel, std::uint8_t alpha) {
    return std::uint8_t((unsigned(channel) * alpha + 127) / 255);
}

// The colours of palette indexes of `Bits` bits, packed from the most significant bit of each byte.
template <int Bits>
void expandIndexes(const Picture& picture, const std::uint8_t* row, int begin, int width,
                   std::vector<std::uint8_t>& expanded) {
    constexpr int perByte = 8 / Bits;
    constexpr unsigned mask = (1u << Bits) - 1;
    for (int x = 0; x < width; ++x) {
        const int column = begin + x;
        const int shift = (perByte - 1 - column % perByte) * Bits;
        const unsigned index = (row[column / perByte] >> shift) & mask;
        putRgb(&expanded[std::size_t(x) * 3], picture.palette[index]);
    }
}

// Writes through the vector rather than a plain pointer: given a pointer, GCC vectorises this loop
// into code slower than one pixel at a time (BM_ReduceOnlyExpanded/rgba32 in bench_picbox).
void premultiplyRgba(const std::uint8_t* row, int begin, int width,
                     std::vector<std::uint8_t>& expanded) {
    for (int x = 0; x < width; ++x) {
        const std::uint8_t* pixel = row + std::size_t(begin + x) * 4;
        std::uint8_t* out = &expanded[std::size_t(x) * 4];
        out[0] = premultiplied(pixel[0], pixel[3]);
        out[1] = premultiplied(pixel[1], pixel[3]);
        out[2] = premultiplied(pixel[2], pixel[3]);
        out[3] = pixel[3];
    }
}

// The rows sourceRow reads: 24-bit colour, 32-bit colour with alpha, palette indexes of 1 or 8
// bits.
constexpr bool readableRow(const RowFormat& format) {
    if (format.paletteColours > 0) {
        return format.bitsPerPixel == 1 || format.bitsPerPixel == 8;
    }
    return format.bitsPerPixel == (format.alpha ? 32 : 24);
}
static_assert(std::ranges::all_of(rowFormats, readableRow), "a layout the reduction cannot read");

// Rows of red, green and blue bytes are what the vertical pass reads: they need no copy.
constexpr bool readInPlace(const RowFormat& format) {
    return format.paletteColours == 0 && !format.alpha;
}

// Columns [begin, begin + width) of source row y, as 3 (red, green, blue) or 4 (premultiplied
// red, green, blue, alpha) bytes a pixel. 24-bit rows are read in place; others are expanded.
const std::uint8_t* sourceRow(const Picture& picture, int y, int begin, int width,
                              std::vector<std::uint8_t>& expanded) {
    const std::uint8_t* row = picture.pixels.data() + std::size_t(y) * picture.bytesPerRow;
    const RowFormat& format = rowFormatOf(picture.layout);
    if (readInPlace(format)) {
        return row + std::size_t(begin) * 3;
    }
    if (format.alpha) {
        premultiplyRgba(row, begin, width, expanded);
    } else if (format.bitsPerPixel == 1) {
        expandIndexes<1>(picture, row, begin, width, expanded);
    } else {
        expandIndexes<8>(picture, row, begin, width, expanded);
    }
    return expanded.data();
}

// Two weights of a pair of taps in one word, the first in the low half.
std::vector<std::uint32_t> pairedWeights(const AxisTaps& taps, std::vector<int>& pairs) {
    std::vector<std::uint32_t> paired;
    std::size_t weight = 0;
    for (int count : taps.count) {
        pairs.push_back((count + 1) / 2);
        for (int tap = 0; tap < count; tap += 2) {
            const std::uint32_t low = taps.weights[weight + std::size_t(tap)];
            const std::uint32_t high =
                tap + 1 < count ? taps.weights[weight + std::size_t(tap) + 1] : 0;
            paired.push_back(low | high << 16);
        }
        weight += std::size_t(count);
    }
    return paired;
}

// One target pixel from the vertical sums of its taps: 0xAARRGGBB, premultiplied; the fourth
// value of a three-channel pixel belongs to the next pixel and is dropped.
template <int Channels>
std::uint32_t weighTaps(const std::uint16_t* taps, const std::uint32_t* weights, int pairs) {
#if defined(__SSE2__)
    __m128i sums = _mm_setzero_si128();
    for (int pair = 0; pair < pairs; ++pair, taps += 2 * Channels) {
        const __m128i first = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(taps));
        const __m128i second = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(taps + Channels));
        const __m128i weight = _mm_set1_epi32(int(weights[pair]));
        sums = _mm_add_epi32(sums, _mm_madd_epi16(_mm_unpacklo_epi16(first, second), weight));
    }
    sums = _mm_srli_epi32(_mm_add_epi32(sums, _mm_set1_epi32(1 << (sumShift - 1))), sumShift);
    sums = _mm_shuffle_epi32(sums, _MM_SHUFFLE(3, 0, 1, 2));
    sums = _mm_packs_epi32(sums, sums);
    const auto pixel = std::uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(sums, sums)));
    return Channels == 4 ? pixel : pixel | 0xFF000000u;
#else
    std::uint32_t sums[Channels] = {};
    for (int pair = 0; pair < pairs; ++pair, taps += 2 * Channels) {
        const std::uint32_t low = weights[pair] & 0xFFFF;
        const std::uint32_t high = weights[pair] >> 16;
        for (int channel = 0; channel < Channels; ++channel) {
            sums[channel] += low * taps[channel] + high * taps[Channels + channel];
        }
    }
    std::uint32_t values[4] = {0, 0, 0, 0xFF};
    for (int channel = 0; channel < Channels; ++channel) {
        values[channel] = (sums[channel] + (1u << (sumShift - 1))) >> sumShift;
    }
    return values[3] << 24 | values[0] << 16 | values[1] << 8 | values[2];
#endif
}

// Code compiled for AVX leaves the upper halves of the vector registers in use unless it clears
// them; the SSE2 loops below would then run several times slower on many processors. Qt's own
// fills and blends, run just before in the same paint, are such code.
#if defined(__x86_64__)
__attribute__((target("avx"))) void clearUpperHalves() {
    _mm256_zeroupper();
}

void leaveWiderVectorState() {
    if (__builtin_cpu_supports("avx")) {
        clearUpperHalves();
    }
}
#else
void leaveWiderVectorState() {}
#endif

// One target row from the vertical sums, with SSE2 (or plain C++), one pixel at a time.
template <int Channels>
void weighRow(const std::uint16_t* sums, const AxisTaps& columns,
              const std::vector<std::uint32_t>& columnWeights, const std::vector<int>& columnPairs,
              std::uint32_t* target) {
    const std::uint32_t* weights = columnWeights.data();
    for (std::size_t targetColumn = 0; targetColumn < columns.first.size(); ++targetColumn) {
        const int pairs = columnPairs[targetColumn];
        target[targetColumn] = weighTaps<Channels>(
            sums + std::size_t(columns.first[targetColumn]) * Channels, weights, pairs);
        weights += pairs;
    }
}

// Vertical pass first, over whole source rows, then the horizontal pass over the averaged row.
template <int Channels>
void resampleChannels(const Picture& picture, const AxisTaps& columns, const AxisTaps& rows,
                      std::uint32_t* out, std::ptrdiff_t outStride, VectorWidth width) {
    const int sourceWidth = columns.sourceEnd - columns.sourceBegin;
    const std::size_t rowValues = std::size_t(sourceWidth) * Channels;
    std::vector<std::uint8_t> expanded(readInPlace(rowFormatOf(picture.layout)) ? 0 : rowValues);
    std::vector<int> columnPairs;
    std::vector<std::uint32_t> columnWeights;
    std::optional<WeighRowAvx2> avx2;
    if (width == VectorWidth::Widest && avx2Available()) {
        avx2.emplace(columns.first, columns.count, columns.weights, Channels);
    } else {
        columnWeights = pairedWeights(columns, columnPairs);
        leaveWiderVectorState();
    }
    std::vector<std::uint16_t> columnSums(rowValues +
                                          std::max(sumsPadding, avx2 ? avx2->sumsPadding() : 0));

    std::size_t rowWeight = 0;
    for (std::size_t targetRow = 0; targetRow < rows.first.size(); ++targetRow) {
        std::uint16_t* sums = columnSums.data();
        for (int tap = 0; tap < rows.count[targetRow]; ++tap) {
            const int y = rows.sourceBegin + rows.first[targetRow] + tap;
            const std::uint16_t weight = rows.weights[rowWeight++];
            const std::uint8_t* source =
                sourceRow(picture, y, columns.sourceBegin, sourceWidth, expanded);
            if (tap == 0) {
                for (std::size_t value = 0; value < rowValues; ++value) {
                    sums[value] = std::uint16_t(weight * source[value]);
                }
            } else {
                for (std::size_t value = 0; value < rowValues; ++value) {
                    sums[value] = std::uint16_t(sums[value] + weight * source[value]);
                }
            }
        }

        std::uint32_t* target = out + std::ptrdiff_t(targetRow) * outStride;
        if (avx2) {
            avx2->weighRow(sums, target);
        } else {
            weighRow<Channels>(sums, columns, columnWeights, columnPairs, target);
        }
    }
}

} // namespace

bool hasCompletePixels(const Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.bytesPerRow < packedRowBytes(picture.layout, picture.width)) {
        return false;
    }
    return picture.pixels.size() / std::size_t(picture.bytesPerRow) >= std::size_t(picture.height);
}

bool hasAlphaChannel(const Picture& picture) {
    return rowFormatOf(picture.layout).alpha;
}

void resamplePicture(const Picture& picture, int targetWidth, int targetHeight, TargetRegion region,
                     Resampling resampling, std::uint32_t* out, std::ptrdiff_t outStride,
                     VectorWidth width) {
    const bool regionInside = region.x >= 0 && region.y >= 0 && region.width > 0 &&
                              region.height > 0 && region.x + region.width <= targetWidth &&
                              region.y + region.height <= targetHeight;
    if (!regionInside || !hasCompletePixels(picture)) {
        return;
    }
    const AxisTaps columns = axisTaps(resampling, picture.width, targetWidth, region.x,
                                      region.x + region.width, columnWeightBits);
    const AxisTaps rows = axisTaps(resampling, picture.height, targetHeight, region.y,
                                   region.y + region.height, rowWeightBits);
    if (hasAlphaChannel(picture)) {
        resampleChannels<4>(picture, columns, rows, out, outStride, width);
    } else {
        resampleChannels<3>(picture, columns, rows, out, outStride, width);
    }
}

} // namespace korvanta
