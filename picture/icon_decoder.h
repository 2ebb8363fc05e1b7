#pragma once

#include "picture/byte_block.h"
#include "picture/decode_failure.h"
#include "picture/decode_limits.h"
#include "picture/picture.h"

namespace korvanta {

// One image of an icon or cursor file, with its transparency, as red, green, blue, alpha.
Decoded<Picture> decodeIcon(ByteBlock bytes, PictureFormat format, const DecodeLimits& limits = {});

} // namespace korvanta
