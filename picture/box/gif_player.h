#pragma once

#include "picture/decode_limits.h"
#include "picture/gif_image.h"
#include "picture/gif_stream.h"
#include "picture/picture.h"

#include <cstddef>
#include <memory>
#include <optional>

namespace korvanta {

// A GIF stream with its first image decoded.
struct GifOpening {
    GifStream stream;
    GifImage firstImage;
    std::size_t afterFirstImage = 0;
    bool isStill = false; // nothing but the trailer follows the first image
};

// Reads the stream header and decodes the first image. The bytes must outlive the result.
std::optional<GifOpening> openGif(ByteBlock bytes);

// Plays a GIF of several images: composes each image on a canvas of the logical screen, first
// filled white, at the image's offsets, leaving the pixels of the transparent colour unpainted and
// applying each image's disposal before the next one; after the last image it starts again.
class GifPlayer {
  public:
    // Composes the first image on a new canvas; none when the canvas cannot be made, a logical
    // screen over the limit for one.
    static std::unique_ptr<GifPlayer> start(GifOpening opening, const DecodeLimits& limits = {});

    // The logical screen as it stands after the last image composed (24-bit).
    const Picture& canvas() const { return canvas_; }
    // How long the last image composed stays on screen.
    int delayMilliseconds() const { return delayMilliseconds_; }
    // Composes the next image; false when it does not decode, and the canvas stays as it was.
    bool advance();

  private:
    GifPlayer(GifStream stream, std::size_t position, Picture canvas);
    void compose(const GifImage& image);
    void dispose();
    void fillWhite(int left, int top, int width, int height);

    GifStream stream_;
    std::size_t position_;
    Picture canvas_;
    Picture beforeLastImage_; // kept only while the last image asks to restore what it covered
    GifImage lastImage_;      // its placement and disposal; its pixels are released
    int delayMilliseconds_ = 0;
};

} // namespace korvanta
