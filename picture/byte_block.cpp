/*
 * Unwraps a stored picture into a view of the caller's bytes, without copying; bytes after the
 * stated count are left out.
 */
#include "picture/byte_block.h"

#include "picture/little_endian.h"

namespace korvanta {

ByteBlock byteBlockFromStored(std::span<const std::uint8_t> stored) {
    constexpr std::size_t headerSize = 8;
    if (stored.size() < headerSize || readLe32(stored.data()) != 1) {
        return {};
    }
    const std::uint32_t count = readLe32(stored.data() + 4);
    // Cannot wrap, since the size is already known to reach headerSize.
    if (count > stored.size() - headerSize) {
        return {};
    }
    return stored.subspan(headerSize, count);
}

} // namespace korvanta
