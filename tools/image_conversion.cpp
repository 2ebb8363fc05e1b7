#include "tools/image_conversion.h"

#include "tools/straight_alpha.h"

#include <cstring>

namespace korvanta::tools {

RgbImage toRgbImage(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    RgbImage out{rgb.width(), rgb.height(), {}};
    const std::size_t rowBytes = std::size_t(rgb.width()) * 3;
    out.rgb.resize(rowBytes * std::size_t(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        std::memcpy(out.rgb.data() + std::size_t(y) * rowBytes, rgb.constScanLine(y), rowBytes);
    }
    return out;
}

RgbaImage toRgbaImage(const QImage& image) {
    // Only premultiplying is left to Qt: its conversion back to straight alpha estimates a
    // reciprocal in the processor's own way on SSE4.1 and AVX2, so its rounding depends on the
    // processor it runs on.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    PremultipliedRgbaImage premultiplied{rgba.width(), rgba.height(), {}};
    const std::size_t rowBytes = std::size_t(rgba.width()) * 4;
    premultiplied.rgba.resize(rowBytes * std::size_t(rgba.height()));
    for (int y = 0; y < rgba.height(); ++y) {
        std::memcpy(premultiplied.rgba.data() + std::size_t(y) * rowBytes, rgba.constScanLine(y),
                    rowBytes);
    }
    return unpremultiplied(premultiplied);
}

} // namespace korvanta::tools
