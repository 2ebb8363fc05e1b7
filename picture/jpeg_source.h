#pragma once

#include "picture/byte_block.h"

#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

namespace korvanta {

// A libjpeg data source over bytes in memory, handed out 4096 bytes at a time. When the bytes
// run out it supplies an end-of-image marker, so a file cut short decodes as far as it goes; a
// source with no bytes at all is a fatal error.
struct JpegChunkSource {
    jpeg_source_mgr manager;
    const JOCTET* bytes;
    std::size_t size;
    std::size_t handedOut;
};

void attachChunkSource(jpeg_decompress_struct& decompressor, JpegChunkSource& source,
                       ByteBlock bytes);

} // namespace korvanta
