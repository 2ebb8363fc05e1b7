/*
 * Checks the signature and reads the screen descriptor and global colour table, leaving
 * `firstBlock` where the block walk begins. The same walk asks gifEndsAt whether it has run out of
 * blocks.
 */
#include "picture/gif_stream.h"

#include "picture/little_endian.h"

#include <cstring>

namespace korvanta {

namespace {
constexpr std::size_t signatureSize = 6;
constexpr std::size_t screenDescriptorEnd = 13;
constexpr std::size_t shortestStream = 14;
constexpr std::uint8_t trailer = 0x3B;
} // namespace

Decoded<GifStream> readGifHeader(ByteBlock bytes) {
    // The 13 header bytes plus at least one block byte, which also keeps the fixed offsets below
    // in range.
    if (bytes.size() < shortestStream) {
        return DecodeFailure::Truncated;
    }
    if (std::memcmp(bytes.data(), "GIF87a", signatureSize) != 0 &&
        std::memcmp(bytes.data(), "GIF89a", signatureSize) != 0) {
        return DecodeFailure::WrongSignature;
    }
    GifStream stream;
    stream.bytes = bytes;
    stream.screenWidth = readLe16(&bytes[6]);
    stream.screenHeight = readLe16(&bytes[8]);
    const std::uint8_t flags = bytes[10];
    stream.backgroundIndex = bytes[11];
    stream.hasGlobalColourTable = (flags & 0x80) != 0;
    stream.firstBlock = screenDescriptorEnd;
    // Reading the table also moves `firstBlock` past it: flags of 0x81 mean 4 entries, so it goes
    // from 13 to 25.
    if (stream.hasGlobalColourTable &&
        !readGifColourTable(bytes, flags, stream.firstBlock, stream.globalColourTable)) {
        return DecodeFailure::Truncated;
    }
    return stream;
}

// The size test must come first because the other two index the bytes.
bool gifEndsAt(const GifStream& stream, std::size_t position) {
    // A 0 byte where a block should start ends the stream just as the trailer does.
    return position >= stream.bytes.size() || stream.bytes[position] == trailer ||
           stream.bytes[position] == 0;
}

} // namespace korvanta
