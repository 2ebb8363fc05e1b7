#include "picture/box/picture_image.h"

#include "picture/box/resample.h"

namespace korvanta {

namespace {

QList<QRgb> colourTable(const Picture& picture, int entries) {
    QList<QRgb> table(entries);
    for (int index = 0; index < entries; ++index) {
        table[index] = 0xFF000000u | picture.palette[std::size_t(index)];
    }
    return table;
}

QImage::Format imageFormatOf(PixelLayout layout) {
    switch (layout) {
    case PixelLayout::Rgb24:
        return QImage::Format_RGB888;
    case PixelLayout::Indexed8:
        return QImage::Format_Indexed8;
    case PixelLayout::Mono1:
        return QImage::Format_Mono;
    case PixelLayout::Rgba32:
        return QImage::Format_RGBA8888;
    }
    return QImage::Format_Invalid;
}

} // namespace

QImage imageOverPicture(const Picture& picture) {
    if (!hasCompletePixels(picture)) {
        return {};
    }
    // QImage only reads through this pointer: painting never writes into a source image. The
    // writable constructor keeps QImage from copying the pixels when the colour table is set.
    auto* pixels = const_cast<uchar*>(picture.pixels.data());
    QImage image(pixels, picture.width, picture.height, picture.bytesPerRow,
                 imageFormatOf(picture.layout));
    if (picture.layout == PixelLayout::Indexed8) {
        image.setColorTable(colourTable(picture, 256));
    } else if (picture.layout == PixelLayout::Mono1) {
        image.setColorTable(colourTable(picture, 2));
    }
    return image;
}

} // namespace korvanta
