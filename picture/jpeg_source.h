#pragma once

#include "picture/byte_block.h"

#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

namespace korvanta {

// A libjpeg data source over bytes in memory, all handed out at the first request. When they run
// out it supplies an end-of-image marker, so a file cut short decodes as far as it goes; a source
// with no bytes at all is a fatal error.
struct JpegMemorySource {
    jpeg_source_mgr manager;
    const JOCTET* bytes;
    std::size_t size;
    bool handedOut;
    bool ranOut; // an end-of-image marker stood in for missing bytes
};

void attachMemorySource(jpeg_decompress_struct& decompressor, JpegMemorySource& source,
                        ByteBlock bytes);

} // namespace korvanta
