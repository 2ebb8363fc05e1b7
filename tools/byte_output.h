#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace korvanta::tools {

using Bytes = std::vector<std::uint8_t>;

inline void appendLittleEndian16(Bytes& out, unsigned value) {
    out.push_back(std::uint8_t(value));
    out.push_back(std::uint8_t(value >> 8));
}

inline void appendLittleEndian32(Bytes& out, std::uint32_t value) {
    appendLittleEndian16(out, value & 0xFFFF);
    appendLittleEndian16(out, value >> 16);
}

inline void appendBigEndian16(Bytes& out, unsigned value) {
    out.push_back(std::uint8_t(value >> 8));
    out.push_back(std::uint8_t(value));
}

inline void appendBigEndian32(Bytes& out, std::uint32_t value) {
    appendBigEndian16(out, value >> 16);
    appendBigEndian16(out, value & 0xFFFF);
}

// Byte strings that start with a text are made from it rather than appended to while empty: GCC 12
// at -O3 cannot see that growing an empty vector moves no old bytes, and warns of an overflow.
inline Bytes bytesOfText(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

inline void appendText(Bytes& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

inline void writeLittleEndian32At(Bytes& out, std::size_t position, std::uint32_t value) {
    out[position] = std::uint8_t(value);
    out[position + 1] = std::uint8_t(value >> 8);
    out[position + 2] = std::uint8_t(value >> 16);
    out[position + 3] = std::uint8_t(value >> 24);
}

inline void writeBigEndian32At(Bytes& out, std::size_t position, std::uint32_t value) {
    out[position] = std::uint8_t(value >> 24);
    out[position + 1] = std::uint8_t(value >> 16);
    out[position + 2] = std::uint8_t(value >> 8);
    out[position + 3] = std::uint8_t(value);
}

} // namespace korvanta::tools
