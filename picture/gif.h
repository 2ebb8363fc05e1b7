#pragma once

#include "picture/byte_block.h"
#include "picture/decode_limits.h"
#include "picture/picture.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace korvanta {

// The stream header of a GIF file; the bytes stay with the caller and must outlive it.
struct GifStream {
    ByteBlock bytes;
    int screenWidth = 0;
    int screenHeight = 0;
    int backgroundIndex = 0;
    bool hasGlobalColourTable = false;
    std::array<std::uint32_t, 256> globalColourTable{}; // 0x00RRGGBB
    std::size_t firstBlock = 0;                         // where the blocks after the header start
};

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

std::optional<GifStream> readGifHeader(ByteBlock bytes);

// Decodes the image that follows `position`, passing over extensions; the trailer sends the walk
// back to the first block, so repeated calls play the stream in a loop. On success `position` is
// just after the image's data. No image when the stream is broken, holds no image at all or memory
// runs out.
std::optional<GifImage> decodeNextGifImage(const GifStream& stream, std::size_t& position);
std::optional<GifImage> decodeNextGifImage(const GifStream& stream, std::size_t& position,
                                           const DecodeLimits& limits);

// An image, normally the first, on a picture of the logical screen's size: placed at the top left
// whatever its offsets, clipped to the screen, the rest of the screen in the background index. No
// picture when the screen is over the limit or memory runs out.
std::optional<Picture> gifScreenPicture(const GifStream& stream, GifImage&& image,
                                        const DecodeLimits& limits = {});

// Whether nothing but the trailer follows `position` (a GIF of one image is a still picture).
bool gifEndsAt(const GifStream& stream, std::size_t position);

} // namespace korvanta
