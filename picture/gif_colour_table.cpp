/*
 * Unpacks three-byte colour entries into single words, leaving both `position` and `table`
 * untouched when the table does not fit.
 */
#include "picture/gif_colour_table.h"

namespace korvanta {

bool readGifColourTable(ByteBlock bytes, std::uint8_t flags, std::size_t& position,
                        GifColourTable& table) {
    const std::size_t entries = std::size_t(2) << (flags & 0x07);
    // Testing `position` first keeps the subtraction from wrapping.
    if (position > bytes.size() || bytes.size() - position < entries * 3) {
        return false;
    }
    for (std::size_t i = 0; i < entries; ++i) {
        const std::uint8_t* rgb = &bytes[position + i * 3];
        table[i] = std::uint32_t(rgb[0]) << 16 | rgb[1] << 8 | rgb[2];
    }
    position += entries * 3;
    return true;
}

} // namespace korvanta
