#pragma once

#include "picture/byte_block.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace korvanta {

// The colours of a GIF colour table as 0x00RRGGBB; entries the file does not give stay black.
using GifColourTable = std::array<std::uint32_t, 256>;

// Reads the table of 2^(n + 1) red, green, blue entries at `position`, n being the low three bits
// of the flag byte that announced it, and moves `position` past it. False when it does not fit
// in the bytes.
bool readGifColourTable(ByteBlock bytes, std::uint8_t flags, std::size_t& position,
                        GifColourTable& table);

} // namespace korvanta
