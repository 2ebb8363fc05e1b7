#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace korvanta::bench {

using Bytes = std::vector<std::uint8_t>;

// Each decodes the whole file and gives the number of bytes of pixels it produced (0: failed),
// so the work cannot be optimised away.
std::size_t decodeWithBareLibjpeg(const Bytes& jpeg);
// The same loop with its output in a std::vector, which fills it with zeros first.
std::size_t decodeWithBareLibjpegIntoVector(const Bytes& jpeg);
std::size_t decodeWithQt(const Bytes& file, const char* format);
std::size_t decodeWithGiflib(const Bytes& gif);
std::size_t decodeWithStb(const Bytes& file);

} // namespace korvanta::bench
