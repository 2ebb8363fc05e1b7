/*
 * Decodes the header and the first image, then fits the result to the logical screen. An image of
 * exactly the screen's size is handed on as it is; any other is copied onto a new picture filled
 * with the background index.
 */
#include "picture/gif_picture.h"

#include "picture/pixel_store.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace korvanta {

Decoded<Picture> gifScreenPicture(const GifStream& stream, GifImage&& image,
                                  const DecodeLimits& limits) {
    Picture& indexes = image.indexes;
    if (indexes.width == stream.screenWidth && indexes.height == stream.screenHeight) {
        // `indexes` is a reference, so without the move the pixels would be copied.
        return std::move(indexes);
    }
    Picture screen;
    screen.format = PictureFormat::Gif;
    if (const auto refused = allocatePixels(screen, stream.screenWidth, stream.screenHeight,
                                            PixelLayout::Indexed8, limits)) {
        return *refused;
    }
    std::fill(screen.pixels.begin(), screen.pixels.end(), std::uint8_t(stream.backgroundIndex));
    // The picture has a single palette, so the background index is looked up in the image's
    // colours too, even when those come from a local table.
    screen.palette = indexes.palette;
    // An image 300 wide on a screen 200 wide gives 200 bytes per row, one byte being one pixel.
    const int rows = std::min(indexes.height, screen.height);
    const std::size_t columns = std::size_t(std::min(indexes.width, screen.width));
    for (int row = 0; row < rows; ++row) {
        std::memcpy(screen.pixels.data() + std::size_t(row) * screen.bytesPerRow,
                    indexes.pixels.data() + std::size_t(row) * indexes.bytesPerRow, columns);
    }
    return screen;
}

Decoded<Picture> decodeGifPicture(ByteBlock bytes, const DecodeLimits& limits) {
    const Decoded<GifStream> stream = readGifHeader(bytes);
    if (!stream) {
        return *stream.failure();
    }
    std::size_t position = stream->firstBlock;
    Decoded<GifImage> image = decodeNextGifImage(*stream, position, limits);
    if (!image) {
        return *image.failure();
    }
    return gifScreenPicture(*stream, std::move(*image), limits);
}

} // namespace korvanta
