#pragma once

#include <cstdint>
#include <vector>

namespace korvanta::bench {

using Bytes = std::vector<std::uint8_t>;

// Files like the program's diagrams: white sheets with wires, parts and lettering.
Bytes diagramJpeg420(int width, int height);
Bytes diagramJpeg444(int width, int height, int restartInterval);
Bytes diagramBmp8(int width, int height);
Bytes bannerBmp24(int width, int height);
Bytes diagramGif(int width, int height);

} // namespace korvanta::bench
