#include "picture/decode.h"

#include "picture/bmp_decoder.h"
#include "picture/gif_picture.h"
#include "picture/icon_decoder.h"
#include "picture/jpeg_decoder.h"
#include "picture/pcx_decoder.h"
#include "picture/recoverable_allocation.h"

namespace korvanta {

namespace {
std::optional<Picture> decodeRecognised(ByteBlock bytes, const DecodeLimits& limits) {
    const PictureFormat format = detectPictureFormat(bytes);
    switch (format) {
    case PictureFormat::Bmp:
        return decodeBmp(bytes, limits);
    case PictureFormat::Jpeg:
        return decodeJpeg(bytes, limits);
    case PictureFormat::Icon:
    case PictureFormat::Cursor:
        return decodeIcon(bytes, format, limits);
    case PictureFormat::Gif:
        return decodeGifPicture(bytes, limits);
    case PictureFormat::Pcx8:
    case PictureFormat::Pcx1:
        return decodePcx(bytes, format, limits);
    case PictureFormat::Unrecognised:
        break;
    }
    return std::nullopt;
}
} // namespace

std::optional<Picture> decodePicture(ByteBlock bytes) {
    return decodePicture(bytes, DecodeLimits{});
}

std::optional<Picture> decodePicture(ByteBlock bytes, const DecodeLimits& limits) {
    return recoverFromAllocationFailure([&] { return decodeRecognised(bytes, limits); },
                                        [] { return std::optional<Picture>(); });
}

} // namespace korvanta
