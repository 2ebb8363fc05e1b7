#pragma once

#include "picture/decode_failure.h"
#include "picture/decode_limits.h"
#include "picture/gif_stream.h"
#include "picture/picture.h"

#include <cstddef>

namespace korvanta {

enum class GifDisposal { Unspecified = 0, Keep = 1, RestoreBackground = 2, RestorePrevious = 3 };

// One image of a GIF stream with the graphic control values that preceded it.
struct GifImage {
    int left = 0;
    int top = 0;
    Picture indexes; // Indexed8, width x height of the image, rows padded to 4 bytes, its palette
    GifDisposal disposal = GifDisposal::Unspecified;
    bool hasTransparency = false;
    int transparentIndex = 0;
    int delayCentiseconds = 0;
};

// Decodes the image that follows `position`, passing over extensions; the trailer sends the walk
// back to the first block, so repeated calls play the stream in a loop. On success `position` is
// just after the image's data, and it stays where it was otherwise. The reason there is no image
// when the stream is broken or holds no image at all.
Decoded<GifImage> decodeNextGifImage(const GifStream& stream, std::size_t& position);
Decoded<GifImage> decodeNextGifImage(const GifStream& stream, std::size_t& position,
                                     const DecodeLimits& limits);

} // namespace korvanta
