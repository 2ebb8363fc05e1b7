#include "picture/bmp_rows.h"

#include "picture/little_endian.h"

#include <bit>
#include <cstring>

namespace korvanta {

namespace {
std::uint32_t packRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return std::uint32_t(red) | std::uint32_t(green) << 8 | std::uint32_t(blue) << 16;
}

// Red, green, blue are the low three bytes of a table entry, in memory order on any machine.
void copyRgb(std::uint32_t colour, std::uint8_t* target) {
    target[0] = std::uint8_t(colour);
    target[1] = std::uint8_t(colour >> 8);
    target[2] = std::uint8_t(colour >> 16);
}

void storeLittleEndian64(std::uint8_t* target, std::uint64_t word) {
    if constexpr (std::endian::native == std::endian::big) {
        word = __builtin_bswap64(word);
    }
    std::memcpy(target, &word, 8);
}

// The 24 bytes of eight 24-bit pixels.
struct EightPixels {
    std::uint64_t words[3];

    void store(std::uint8_t* target) const {
        storeLittleEndian64(target, words[0]);
        storeLittleEndian64(target + 8, words[1]);
        storeLittleEndian64(target + 16, words[2]);
    }
};

[[gnu::always_inline]] inline EightPixels eightPixels(const RgbTable& colours,
                                                      std::uint64_t indexes) {
    const std::uint64_t p0 = colours[indexes & 0xFF];
    const std::uint64_t p1 = colours[(indexes >> 8) & 0xFF];
    const std::uint64_t p2 = colours[(indexes >> 16) & 0xFF];
    const std::uint64_t p3 = colours[(indexes >> 24) & 0xFF];
    const std::uint64_t p4 = colours[(indexes >> 32) & 0xFF];
    const std::uint64_t p5 = colours[(indexes >> 40) & 0xFF];
    const std::uint64_t p6 = colours[(indexes >> 48) & 0xFF];
    const std::uint64_t p7 = colours[indexes >> 56];
    return {{p0 | p1 << 24 | p2 << 48, p2 >> 16 | p3 << 8 | p4 << 32 | p5 << 56,
             p5 >> 8 | p6 << 16 | p7 << 40}};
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

Indexed8Colours prepareIndexed8Colours(const RgbTable& colours) {
    Indexed8Colours prepared;
    prepared.colours = colours;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        prepared.planes.red[i] = std::uint8_t(colours[i]);
        prepared.planes.green[i] = std::uint8_t(colours[i] >> 8);
        prepared.planes.blue[i] = std::uint8_t(colours[i] >> 16);
    }
    prepared.vectorUnit = vectorUnitConvertsIndexes();
    return prepared;
}

void convertIndexed8Row(const std::uint8_t* source, std::uint8_t* target, int width,
                        const Indexed8Colours& colours) {
    if (colours.vectorUnit) {
        convertIndexesWithVectorUnit(source, target, width, colours.planes);
    } else {
        convertIndexed8RowPortably(source, target, width, colours.colours);
    }
}

void convertIndexed8RowPortably(const std::uint8_t* source, std::uint8_t* target, int width,
                                const RgbTable& colours) {
    // Eight pixels at a time, their 24 bytes assembled in three 64-bit words. Line drawings
    // are mostly runs of one colour, so the bytes of the last run of equal indexes are kept, 16
    // pixels' worth, and stored again without any lookup.
    constexpr std::uint64_t everyByte = 0x0101010101010101;
    std::uint64_t runIndexes = 0;
    std::uint8_t runBytes[48];
    eightPixels(colours, runIndexes).store(runBytes);
    eightPixels(colours, runIndexes).store(runBytes + 24);
    int x = 0;
    for (; x + 16 <= width; x += 16, source += 16, target += 48) {
        const std::uint64_t firstIndexes = readLe64(source);
        const std::uint64_t secondIndexes = readLe64(source + 8);
        if (firstIndexes == runIndexes && secondIndexes == runIndexes) {
            std::memcpy(target, runBytes, 48);
            continue;
        }
        const EightPixels first = eightPixels(colours, firstIndexes);
        first.store(target);
        eightPixels(colours, secondIndexes).store(target + 24);
        if (firstIndexes == (firstIndexes & 0xFF) * everyByte) {
            runIndexes = firstIndexes;
            first.store(runBytes);
            first.store(runBytes + 24);
        }
    }
    for (; x + 8 <= width; x += 8, source += 8, target += 24) {
        eightPixels(colours, readLe64(source)).store(target);
    }
    for (; x < width; ++x, ++source, target += 3) {
        copyRgb(colours[*source], target);
    }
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
