#include "picture/byte_block.h"

namespace korvanta {

namespace {
std::uint32_t readLittleEndian32(const std::uint8_t* bytes) {
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
           std::uint32_t(bytes[3]) << 24;
}
} // namespace

ByteBlock byteBlockFromStored(std::span<const std::uint8_t> stored) {
    constexpr std::size_t headerSize = 8;
    if (stored.size() < headerSize || readLittleEndian32(stored.data()) != 1) {
        return {};
    }
    const std::uint32_t count = readLittleEndian32(stored.data() + 4);
    if (count > stored.size() - headerSize) {
        return {};
    }
    return stored.subspan(headerSize, count);
}

} // namespace korvanta
