#pragma once

#include "picture/byte_block.h"
#include "picture/decode_failure.h"
#include "picture/decode_limits.h"
#include "picture/gif_image.h"
#include "picture/gif_stream.h"
#include "picture/picture.h"

namespace korvanta {

// An image, normally the first, on a picture of the logical screen's size: placed at the top left
// whatever its offsets, clipped to the screen, the rest of the screen in the background index. No
// picture when the screen is over the limit.
Decoded<Picture> gifScreenPicture(const GifStream& stream, GifImage&& image,
                                  const DecodeLimits& limits = {});

// The first image of a GIF stream as gifScreenPicture places it.
Decoded<Picture> decodeGifPicture(ByteBlock bytes, const DecodeLimits& limits = {});

} // namespace korvanta
