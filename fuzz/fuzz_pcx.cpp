#include "picture/decode.h"
#include "picture/pcx_decoder.h"

#include <cstddef>
#include <cstdint>

// Any bytes go to the PCX decoder, read as 1-bit when recognised so and as 8-bit otherwise.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const korvanta::ByteBlock bytes(data, size);
    const korvanta::DecodeLimits limits{std::uint64_t(1) << 22};
    const auto format = korvanta::detectPictureFormat(bytes) == korvanta::PictureFormat::Pcx1
                            ? korvanta::PictureFormat::Pcx1
                            : korvanta::PictureFormat::Pcx8;
    korvanta::decodePcx(bytes, format, limits);
    return 0;
}
