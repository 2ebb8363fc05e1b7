#pragma once

#include "picture/byte_block.h"
#include "picture/decode_limits.h"
#include "picture/picture.h"

#include <optional>

namespace korvanta {

// A single-plane run-length encoded PCX file: 8 bits per pixel with the 256-colour palette at
// the end of the file, or 1 bit per pixel.
std::optional<Picture> decodePcx(ByteBlock bytes, PictureFormat format,
                                 const DecodeLimits& limits = {});

} // namespace korvanta
