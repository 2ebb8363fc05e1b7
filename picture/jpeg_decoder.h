#pragma once

#include "picture/byte_block.h"
#include "picture/decode_failure.h"
#include "picture/decode_limits.h"
#include "picture/picture.h"

namespace korvanta {

// A JPEG file through libjpeg with its default decompression parameters, as 24-bit colour.
Decoded<Picture> decodeJpeg(ByteBlock bytes, const DecodeLimits& limits = {});

} // namespace korvanta
