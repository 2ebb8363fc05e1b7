#include "tools/image_conversion.h"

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
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    RgbaImage out{rgba.width(), rgba.height(), {}};
    const std::size_t rowBytes = std::size_t(rgba.width()) * 4;
    out.rgba.resize(rowBytes * std::size_t(rgba.height()));
    for (int y = 0; y < rgba.height(); ++y) {
        std::memcpy(out.rgba.data() + std::size_t(y) * rowBytes, rgba.constScanLine(y), rowBytes);
    }
    return out;
}

} // namespace korvanta::tools
