#pragma once

#include "picture/byte_block.h"
#include "picture/decode_failure.h"
#include "picture/decode_limits.h"
#include "picture/picture.h"

namespace korvanta {

// An uncompressed Windows bitmap of 1, 4, 8, 24 or 32 bits per pixel as 24-bit colour.
Decoded<Picture> decodeBmp(ByteBlock bytes, const DecodeLimits& limits = {});

} // namespace korvanta
