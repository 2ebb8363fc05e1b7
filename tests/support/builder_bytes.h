#pragma once

#include "tests/support/picture_builders.h"
#include "tools/byte_output.h"

#include <cstdint>
#include <vector>

// Byte-level helpers of the file builders; numbers go out through the asset writers' own.
namespace korvanta::builders {

using tools::appendLittleEndian16;
using tools::appendLittleEndian32;
using tools::writeLittleEndian32At;

inline void putBgrx(Bytes& out, std::uint32_t rgb) {
    out.push_back(std::uint8_t(rgb));
    out.push_back(std::uint8_t(rgb >> 8));
    out.push_back(std::uint8_t(rgb >> 16));
    out.push_back(0);
}

inline void padTo4(Bytes& row) {
    while (row.size() % 4 != 0) {
        row.push_back(0);
    }
}

// One stored row of a bitmap, padded to 4 bytes. The builders keep their own rows: they write every
// depth the decoders read, 1 to 32 bits, where the asset writers write 8 and 24 bits only.
inline Bytes bitmapRow(const std::vector<std::uint32_t>& pixels, int width, int y,
                       int bitsPerPixel) {
    Bytes row;
    if (bitsPerPixel >= 24) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t value = pixels[std::size_t(y) * width + x];
            row.push_back(std::uint8_t(value));
            row.push_back(std::uint8_t(value >> 8));
            row.push_back(std::uint8_t(value >> 16));
            if (bitsPerPixel == 32) {
                row.push_back(std::uint8_t(value >> 24));
            }
        }
    } else {
        unsigned accumulated = 0;
        int bits = 0;
        for (int x = 0; x < width; ++x) {
            accumulated = accumulated << bitsPerPixel | pixels[std::size_t(y) * width + x];
            bits += bitsPerPixel;
            if (bits == 8) {
                row.push_back(std::uint8_t(accumulated));
                accumulated = 0;
                bits = 0;
            }
        }
        if (bits > 0) {
            row.push_back(std::uint8_t(accumulated << (8 - bits)));
        }
    }
    padTo4(row);
    return row;
}

inline Bytes maskRow(const std::vector<bool>& mask, int width, int y) {
    Bytes row((width + 7) / 8, 0);
    for (int x = 0; x < width; ++x) {
        if (mask[std::size_t(y) * width + x]) {
            row[x / 8] |= std::uint8_t(0x80 >> (x % 8));
        }
    }
    padTo4(row);
    return row;
}

} // namespace korvanta::builders
