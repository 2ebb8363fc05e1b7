#include "picture/bmp_rows.h"

#include <bit>
#include <cstring>

namespace korvanta {

namespace {
std::uint32_t packRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    const std::uint8_t bytes[4] = {red, green, blue, 0};
    std::uint32_t packed;
    std::memcpy(&packed, bytes, 4);
    return packed;
}

void copyRgb(const std::uint32_t& colour, std::uint8_t* target) {
    std::memcpy(target, &colour, 3);
}
} // namespace

RgbTable readBgrxColourTable(const std::uint8_t* entries, std::size_t count) {
    RgbTable table{};
    for (std::size_t i = 0; i < count && i < table.size(); ++i) {
        const std::uint8_t* entry = entries + i * 4;
        table[i] = packRgb(entry[2], entry[1], entry[0]);
    }
    return table;
}

void convertIndexed8Row(const std::uint8_t* source, std::uint8_t* target, int width,
                        const RgbTable& colours) {
    // Four-byte stores run one byte into the next pixel, which overwrites it; the last pixel of
    // the row is copied exactly so that no neighbouring row is touched.
    const int last = width - 1;
    for (int x = 0; x < last; ++x) {
        std::memcpy(target + 3 * x, &colours[source[x]], 4);
    }
    copyRgb(colours[source[last]], target + 3 * last);
}

void convertPackedIndexRow(const std::uint8_t* source, std::uint8_t* target, int width,
                           int bitsPerPixel, const RgbTable& colours) {
    const int pixelsPerByte = 8 / bitsPerPixel;
    const unsigned mask = (1u << bitsPerPixel) - 1;
    for (int x = 0; x < width; ++x) {
        const int shift = 8 - bitsPerPixel * (x % pixelsPerByte + 1);
        copyRgb(colours[(source[x / pixelsPerByte] >> shift) & mask], target + 3 * x);
    }
}

void convertBgrRow(const std::uint8_t* source, std::uint8_t* target, int width) {
    for (int x = 0; x < width; ++x) {
        target[0] = source[2];
        target[1] = source[1];
        target[2] = source[0];
        source += 3;
        target += 3;
    }
}

void convertBgrxRow(const std::uint8_t* source, std::uint8_t* target, int width) {
    for (int x = 0; x < width; ++x) {
        target[0] = source[2];
        target[1] = source[1];
        target[2] = source[0];
        source += 4;
        target += 3;
    }
}

} // namespace korvanta
