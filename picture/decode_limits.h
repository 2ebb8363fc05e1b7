#pragma once

#include <cstdint>

namespace korvanta {

// The largest pixel store a decoder allocates: a file claiming a bigger picture does not decode,
// so a few header bytes can never ask for gigabytes.
struct DecodeLimits {
    std::uint64_t maxPixels = std::uint64_t(1) << 28;
};

} // namespace korvanta
