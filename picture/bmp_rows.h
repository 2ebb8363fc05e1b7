#pragma once

#include "picture/indexed_rows_vector.h"

#include <array>
#include <cstdint>

namespace korvanta {

// A colour table ready for copying into 24-bit rows: red in the lowest byte of each entry, then
// green, then blue; entries the file does not give stay black.
using RgbTable = std::array<std::uint32_t, 256>;

// Reads up to 256 colour table entries of 4 bytes each (blue, green, red, reserved).
RgbTable readBgrxColourTable(const std::uint8_t* entries, std::size_t count);

// A colour table for 8-bit rows in the forms both ways of converting them need.
struct Indexed8Colours {
    RgbTable colours;
    ChannelPlanes planes;
    bool vectorUnit;
};
Indexed8Colours prepareIndexed8Colours(const RgbTable& colours);

// Converts one stored row into red, green, blue triples.
void convertIndexed8Row(const std::uint8_t* source, std::uint8_t* target, int width,
                        const Indexed8Colours& colours);
// The same without the processor's vector unit.
void convertIndexed8RowPortably(const std::uint8_t* source, std::uint8_t* target, int width,
                                const RgbTable& colours);
void convertPackedIndexRow(const std::uint8_t* source, std::uint8_t* target, int width,
                           int bitsPerPixel, const RgbTable& colours);
void convertBgrRow(const std::uint8_t* source, std::uint8_t* target, int width);
void convertBgrxRow(const std::uint8_t* source, std::uint8_t* target, int width);

} // namespace korvanta
