#pragma once

#include "picture/byte_block.h"
#include "picture/decode_limits.h"
#include "picture/picture.h"

#include <optional>

namespace korvanta {

// The first image of a GIF stream on a picture of the logical screen's size: placed at the top
// left whatever its offsets, clipped to the screen, the rest of the screen in the background
// index.
std::optional<Picture> decodeGifPicture(ByteBlock bytes, const DecodeLimits& limits = {});

} // namespace korvanta
