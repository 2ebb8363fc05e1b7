#pragma once

#include "picture/byte_block.h"
#include "picture/decode_failure.h"
#include "picture/gif_colour_table.h"

#include <cstddef>

namespace korvanta {

// The stream header of a GIF file; the bytes stay with the caller and must outlive it.
struct GifStream {
    ByteBlock bytes;
    int screenWidth = 0;
    int screenHeight = 0;
    int backgroundIndex = 0;
    bool hasGlobalColourTable = false;
    GifColourTable globalColourTable{};
    std::size_t firstBlock = 0; // where the blocks after the header start
};

Decoded<GifStream> readGifHeader(ByteBlock bytes);

// Whether nothing but the trailer follows `position` (a GIF of one image is a still picture).
bool gifEndsAt(const GifStream& stream, std::size_t position);

} // namespace korvanta
