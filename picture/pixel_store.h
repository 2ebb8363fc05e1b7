#pragma once

#include "picture/decode_failure.h"
#include "picture/decode_limits.h"
#include "picture/picture.h"

#include <cstdint>
#include <optional>

namespace korvanta {

// Gives the picture its size and layout and a zero-filled pixel store. The reason it is refused,
// with the picture left without pixels, when a side is not positive or the size is over the limit;
// none when it is made. Running out of memory follows the rule beside RecoverableAllocation.
std::optional<DecodeFailure> allocatePixels(Picture& picture, std::int64_t width,
                                            std::int64_t height, PixelLayout layout,
                                            const DecodeLimits& limits);

// As allocatePixels, but the store is only reserved and left empty, for a decoder that appends
// whole rows: filling it with zeros first would cost as much as writing the rows.
std::optional<DecodeFailure> reservePixels(Picture& picture, std::int64_t width,
                                           std::int64_t height, PixelLayout layout,
                                           const DecodeLimits& limits);

} // namespace korvanta
