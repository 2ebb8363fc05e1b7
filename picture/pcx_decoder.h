#pragma once

#include "picture/byte_block.h"
#include "picture/decode_failure.h"
#include "picture/decode_limits.h"
#include "picture/picture.h"

namespace korvanta {

// A single-plane run-length encoded PCX file: 8 bits per pixel with the 256-colour palette at
// the end of the file, or 1 bit per pixel.
Decoded<Picture> decodePcx(ByteBlock bytes, PictureFormat format, const DecodeLimits& limits = {});

} // namespace korvanta
