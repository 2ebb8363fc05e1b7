#pragma once

#include "tools/byte_output.h"

#include <array>
#include <csetjmp>
#include <cstdio>
#include <stdexcept>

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

    // Makes libjpeg's calls on the compressor. libjpeg ends a call that fails by jumping back
    // here, out of its own C code, which an exception cannot cross on every processor (32-bit
    // ARM unwinds only through code built with unwind tables); run then throws with libjpeg's
    // message. The calls hold nothing that needs destroying, which a jump would pass over.
    template <typename Calls> void run(Calls&& calls) {
        if (setjmp(failure_) != 0) {
            throw std::runtime_error(message_);
        }
        calls(info_);
    }

    // The bytes written, once jpeg_finish_compress has run.
    Bytes take() { return std::move(bytes_); }

  private:
    static JpegCompressor& of(j_compress_ptr info);
    [[noreturn]] static void jumpBackWithTheMessage(j_common_ptr info);
    void startChunk();
    void keepChunk(std::size_t length);

    jpeg_compress_struct info_{};
    jpeg_error_mgr errors_{};
    std::jmp_buf failure_{};
    char message_[JMSG_LENGTH_MAX]{};
    jpeg_destination_mgr destination_{};
    std::array<JOCTET, 4096> chunk_{};
    Bytes bytes_;
};

} // namespace korvanta::tools
