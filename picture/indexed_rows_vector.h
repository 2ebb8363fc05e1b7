#pragma once

#include <cstdint>

namespace korvanta {

// A colour table split into one 256-byte plane per channel, for table lookups in vector
// registers.
struct ChannelPlanes {
    alignas(64) std::uint8_t red[256];
    alignas(64) std::uint8_t green[256];
    alignas(64) std::uint8_t blue[256];
};

// Whether this processor has the byte permutations convertIndexesWithVectorUnit needs.
bool vectorUnitConvertsIndexes();

// Converts a row of 8-bit indexes into red, green, blue, 64 pixels at a time. Only to be called
// when vectorUnitConvertsIndexes.
void convertIndexesWithVectorUnit(const std::uint8_t* source, std::uint8_t* target, int width,
                                  const ChannelPlanes& planes);

} // namespace korvanta
