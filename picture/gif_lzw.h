#pragma once

#include <cstddef>
#include <cstdint>

namespace korvanta {

// Room past the last pixel that decoding may scribble on: one whole code string and a little.
inline constexpr std::size_t lzwOutputSlack = 4096 + 16;
// Readable bytes that must follow the code data (their values do not matter).
inline constexpr std::size_t lzwInputPadding = 8;

// Decodes a GIF LZW code stream of `codeBytes` bytes into `pixels`, which has room for
// `pixelCount` + lzwOutputSlack bytes. Stops at the end code, at the end of the codes, or once
// every pixel is written; pixels the codes do not reach keep their value. False when a code
// refers to a string that is not yet defined.
bool decodeGifLzw(const std::uint8_t* codes, std::size_t codeBytes, int minimumCodeSize,
                  std::uint8_t* pixels, std::size_t pixelCount);

} // namespace korvanta
