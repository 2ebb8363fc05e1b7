#include "picture/decode.h"
#include "picture/icon_decoder.h"

#include <cstddef>
#include <cstdint>

// Any bytes go to the icon decoder, whether or not their directory header would be recognised.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const korvanta::ByteBlock bytes(data, size);
    const korvanta::DecodeLimits limits{std::uint64_t(1) << 22};
    const auto format = korvanta::detectPictureFormat(bytes) == korvanta::PictureFormat::Cursor
                            ? korvanta::PictureFormat::Cursor
                            : korvanta::PictureFormat::Icon;
    korvanta::decodeIcon(bytes, format, limits);
    return 0;
}
