#pragma once

#include "picture/byte_block.h"
#include "picture/decode_limits.h"
#include "picture/picture.h"

#include <optional>

namespace korvanta {

// Recognises a picture file by its first six bytes; fewer than six is never recognised.
PictureFormat detectPictureFormat(ByteBlock bytes);

// Recognises and decodes a whole picture file. For a GIF this is its first image, on a picture of
// the logical screen's size. No picture when the bytes are not recognised or do not decode, or when
// memory runs out while decoding.
std::optional<Picture> decodePicture(ByteBlock bytes);
std::optional<Picture> decodePicture(ByteBlock bytes, const DecodeLimits& limits);

} // namespace korvanta
