#pragma once

#include "tools/byte_output.h"

#include <array>
#include <cstdio>

#include <jpeglib.h>

namespace korvanta::tools {

// A libjpeg compressor that writes the file into bytes, reports libjpeg's errors by throwing
// std::runtime_error with its message, and is destroyed whatever happens.
class JpegCompressor {
  public:
    JpegCompressor();
    ~JpegCompressor();
    JpegCompressor(const JpegCompressor&) = delete;
    JpegCompressor& operator=(const JpegCompressor&) = delete;

    jpeg_compress_struct& info() { return info_; }
    // The bytes written, once jpeg_finish_compress has run.
    Bytes take() { return std::move(bytes_); }

  private:
    static JpegCompressor& of(j_compress_ptr info);
    void startChunk();
    void keepChunk(std::size_t length);

    jpeg_compress_struct info_{};
    jpeg_error_mgr errors_{};
    jpeg_destination_mgr destination_{};
    std::array<JOCTET, 4096> chunk_{};
    Bytes bytes_;
};

} // namespace korvanta::tools
