#include "picture/box/gif_player.h"

#include "picture/box/resample.h"
#include "picture/pixel_store.h"

#include <algorithm>

namespace korvanta {

namespace {

constexpr int defaultDelayMilliseconds = 50;

int delayOf(const GifImage& image) {
    return image.delayCentiseconds > 0 ? image.delayCentiseconds * 10 : defaultDelayMilliseconds;
}

bool isUsable(const GifImage& image) {
    return image.indexes.layout == PixelLayout::Indexed8 && hasCompletePixels(image.indexes);
}

} // namespace

std::optional<GifOpening> openGif(ByteBlock bytes) {
    auto stream = readGifHeader(bytes);
    if (!stream) {
        return std::nullopt;
    }
    std::size_t position = stream->firstBlock;
    auto firstImage = decodeNextGifImage(*stream, position);
    if (!firstImage || !isUsable(*firstImage)) {
        return std::nullopt;
    }
    const bool isStill = gifEndsAt(*stream, position);
    return GifOpening{std::move(*stream), std::move(*firstImage), position, isStill};
}

std::unique_ptr<GifPlayer> GifPlayer::start(GifOpening opening, const DecodeLimits& limits) {
    // The canvas is as large as the logical screen, which a few header bytes can make enormous.
    Picture canvas;
    canvas.format = PictureFormat::Gif;
    if (const auto refused =
            allocatePixels(canvas, opening.stream.screenWidth, opening.stream.screenHeight,
                           PixelLayout::Rgb24, limits)) {
        return nullptr;
    }
    std::unique_ptr<GifPlayer> player(
        new GifPlayer(std::move(opening.stream), opening.afterFirstImage, std::move(canvas)));
    player->fillWhite(0, 0, player->canvas_.width, player->canvas_.height);
    player->compose(opening.firstImage);
    return player;
}

GifPlayer::GifPlayer(GifStream stream, std::size_t position, Picture canvas)
    : stream_(std::move(stream)), position_(position), canvas_(std::move(canvas)) {}

bool GifPlayer::advance() {
    const std::size_t previousPosition = position_;
    auto image = decodeNextGifImage(stream_, position_);
    if (!image || !isUsable(*image)) {
        position_ = previousPosition;
        return false;
    }
    if (position_ <= previousPosition) {
        // The walk went back to the first image: the animation starts over on a white canvas.
        fillWhite(0, 0, canvas_.width, canvas_.height);
        beforeLastImage_ = Picture{};
    } else {
        dispose();
    }
    compose(*image);
    return true;
}

void GifPlayer::dispose() {
    switch (lastImage_.disposal) {
    case GifDisposal::Unspecified:
    case GifDisposal::Keep:
        break;
    case GifDisposal::RestoreBackground:
        fillWhite(lastImage_.left, lastImage_.top, lastImage_.indexes.width,
                  lastImage_.indexes.height);
        break;
    case GifDisposal::RestorePrevious:
        if (!beforeLastImage_.pixels.empty()) {
            canvas_.pixels.swap(beforeLastImage_.pixels);
        }
        break;
    }
    beforeLastImage_ = Picture{};
}

void GifPlayer::compose(const GifImage& image) {
    if (image.disposal == GifDisposal::RestorePrevious) {
        beforeLastImage_.pixels = canvas_.pixels;
    }
    const Picture& indexes = image.indexes;
    const std::uint32_t transparentColour = indexes.palette[std::uint8_t(image.transparentIndex)];
    const int firstColumn = std::max(0, image.left);
    const int lastColumn = std::min(canvas_.width, image.left + indexes.width);
    const int firstRow = std::max(0, image.top);
    const int lastRow = std::min(canvas_.height, image.top + indexes.height);
    for (int y = firstRow; y < lastRow; ++y) {
        const std::uint8_t* source =
            &indexes.pixels[std::size_t(y - image.top) * indexes.bytesPerRow];
        std::uint8_t* target = &canvas_.pixels[std::size_t(y) * canvas_.bytesPerRow];
        for (int x = firstColumn; x < lastColumn; ++x) {
            const std::uint32_t colour = indexes.palette[source[x - image.left]];
            if (image.hasTransparency && colour == transparentColour) {
                continue;
            }
            target[x * 3] = std::uint8_t(colour >> 16);
            target[x * 3 + 1] = std::uint8_t(colour >> 8);
            target[x * 3 + 2] = std::uint8_t(colour);
        }
    }
    lastImage_.left = image.left;
    lastImage_.top = image.top;
    lastImage_.indexes.width = indexes.width;
    lastImage_.indexes.height = indexes.height;
    lastImage_.disposal = image.disposal;
    delayMilliseconds_ = delayOf(image);
}

void GifPlayer::fillWhite(int left, int top, int width, int height) {
    const int firstColumn = std::max(0, left);
    const int lastColumn = std::min(canvas_.width, left + width);
    const int firstRow = std::max(0, top);
    const int lastRow = std::min(canvas_.height, top + height);
    for (int y = firstRow; y < lastRow && firstColumn < lastColumn; ++y) {
        std::uint8_t* row = &canvas_.pixels[std::size_t(y) * canvas_.bytesPerRow];
        std::fill(row + firstColumn * 3, row + lastColumn * 3, std::uint8_t(0xFF));
    }
}

} // namespace korvanta
