#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace korvanta {

// The value of a picture: the bytes of one complete image file. No bytes means no picture.
using ByteBlock = std::span<const std::uint8_t>;

// A constant picture is stored as a 32-bit little-endian 1, a 32-bit little-endian byte count,
// then the bytes. Gives the bytes, or no bytes when the stored form is not that.
ByteBlock byteBlockFromStored(std::span<const std::uint8_t> stored);

} // namespace korvanta
