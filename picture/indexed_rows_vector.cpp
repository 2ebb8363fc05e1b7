#include "picture/indexed_rows_vector.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define KORVANTA_BYTE_PERMUTATIONS 1
#endif

namespace korvanta {

#ifdef KORVANTA_BYTE_PERMUTATIONS

namespace {
// Where each byte of the three 64-byte output blocks comes from: pixel p of the block of 64
// gives output bytes 3p, 3p + 1, 3p + 2 from the red, green and blue registers.
struct InterleaveTables {
    alignas(64) std::uint8_t redOrGreen[3][64];
    alignas(64) std::uint8_t blue[3][64];
    std::uint64_t blueBytes[3];
};

constexpr InterleaveTables makeInterleaveTables() {
    InterleaveTables tables{};
    for (int block = 0; block < 3; ++block) {
        for (int byte = 0; byte < 64; ++byte) {
            const int position = block * 64 + byte;
            const int pixel = position / 3;
            const int channel = position % 3;
            // Bit 6 of a two-register permutation index picks the second register, green.
            tables.redOrGreen[block][byte] = std::uint8_t(pixel + (channel == 1 ? 64 : 0));
            tables.blue[block][byte] = std::uint8_t(pixel);
            if (channel == 2) {
                tables.blueBytes[block] |= std::uint64_t(1) << byte;
            }
        }
    }
    return tables;
}

constexpr InterleaveTables interleave = makeInterleaveTables();

#define KORVANTA_TARGET_VBMI __attribute__((target("avx512f,avx512bw,avx512vbmi")))

struct PlaneRegisters {
    __m512i quarters[4];
};

KORVANTA_TARGET_VBMI PlaneRegisters loadPlane(const std::uint8_t* plane) {
    return {{_mm512_load_si512(plane), _mm512_load_si512(plane + 64),
             _mm512_load_si512(plane + 128), _mm512_load_si512(plane + 192)}};
}

// 64 table lookups at once: the low seven bits choose within each half of the table, the top
// bit chooses the half.
KORVANTA_TARGET_VBMI __m512i lookUp(const PlaneRegisters& plane, __m512i indexes,
                                    __mmask64 upperHalf) {
    const __m512i lower = _mm512_permutex2var_epi8(plane.quarters[0], indexes, plane.quarters[1]);
    const __m512i upper = _mm512_permutex2var_epi8(plane.quarters[2], indexes, plane.quarters[3]);
    return _mm512_mask_blend_epi8(upperHalf, lower, upper);
}

// Converts up to 64 pixels; with fewer, the bytes beyond the row are neither read nor written.
KORVANTA_TARGET_VBMI void convertBlock(const std::uint8_t* source, std::uint8_t* target, int pixels,
                                       const PlaneRegisters (&planes)[3]) {
    const __mmask64 pixelMask = pixels >= 64 ? ~__mmask64(0) : (__mmask64(1) << pixels) - 1;
    const __m512i indexes = _mm512_maskz_loadu_epi8(pixelMask, source);
    const __mmask64 upperHalf = _mm512_movepi8_mask(indexes);
    const __m512i reds = lookUp(planes[0], indexes, upperHalf);
    const __m512i greens = lookUp(planes[1], indexes, upperHalf);
    const __m512i blues = lookUp(planes[2], indexes, upperHalf);
    for (int block = 0; block < 3; ++block) {
        const __m512i redGreen =
            _mm512_permutex2var_epi8(reds, _mm512_load_si512(interleave.redOrGreen[block]), greens);
        const __m512i rgb =
            _mm512_mask_permutexvar_epi8(redGreen, interleave.blueBytes[block],
                                         _mm512_load_si512(interleave.blue[block]), blues);
        const int bytes = 3 * pixels - 64 * block;
        if (bytes >= 64) {
            _mm512_storeu_si512(target + 64 * block, rgb);
        } else if (bytes > 0) {
            _mm512_mask_storeu_epi8(target + 64 * block, (__mmask64(1) << bytes) - 1, rgb);
        }
    }
}
} // namespace

bool vectorUnitConvertsIndexes() {
    static const bool available =
        __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi");
    return available;
}

KORVANTA_TARGET_VBMI void convertIndexesWithVectorUnit(const std::uint8_t* source,
                                                       std::uint8_t* target, int width,
                                                       const ChannelPlanes& planes) {
    const PlaneRegisters registers[3] = {loadPlane(planes.red), loadPlane(planes.green),
                                         loadPlane(planes.blue)};
    for (int x = 0; x < width; x += 64, source += 64, target += 192) {
        convertBlock(source, target, width - x, registers);
    }
}

#else

bool vectorUnitConvertsIndexes() {
    return false;
}

void convertIndexesWithVectorUnit(const std::uint8_t*, std::uint8_t*, int, const ChannelPlanes&) {}

#endif

} // namespace korvanta
