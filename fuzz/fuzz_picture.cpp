#include "picture/decode.h"

#include <cstddef>
#include <cstdint>

// Recognition and decoding as a picture box does it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const korvanta::ByteBlock bytes(data, size);
    korvanta::detectPictureFormat(bytes);
    korvanta::decodePicture(bytes, korvanta::DecodeLimits{std::uint64_t(1) << 22});
    return 0;
}
