#include "picture/jpeg_decoder.h"

#include <cstddef>
#include <cstdint>

// Smaller than the program's limit so that each input decodes quickly.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const korvanta::DecodeLimits limits{std::uint64_t(1) << 20};
    korvanta::decodeJpeg(korvanta::ByteBlock(data, size), limits);
    return 0;
}
