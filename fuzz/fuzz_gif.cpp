#include "picture/gif_image.h"
#include "picture/gif_picture.h"
#include "picture/gif_stream.h"

#include <cstddef>
#include <cstdint>

// The still-picture route, then the player's route: the header and a bounded run of images.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const korvanta::ByteBlock bytes(data, size);
    const korvanta::DecodeLimits limits{std::uint64_t(1) << 22};
    korvanta::decodeGifPicture(bytes, limits);
    const std::optional<korvanta::GifStream> stream = korvanta::readGifHeader(bytes);
    if (!stream) {
        return 0;
    }
    std::size_t position = stream->firstBlock;
    for (int image = 0; image < 8; ++image) {
        if (!korvanta::decodeNextGifImage(*stream, position, limits)) {
            break;
        }
        korvanta::gifEndsAt(*stream, position);
    }
    return 0;
}
