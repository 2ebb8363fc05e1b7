#include "picture/box/picture_image.h"

#include "picture/box/resample.h"
#include "picture/pixel_layout.h"

namespace korvanta {

namespace {

QList<QRgb> colourTable(const Picture& picture, int entries) {
    QList<QRgb> table(entries);
    for (int index = 0; index < entries; ++index) {
        table[index] = 0xFF000000u | picture.palette[std::size_t(index)];
    }
    return table;
}

// Qt's formats read the rows as they are: Format_Mono from the most significant bit, the 24- and
// 32-bit formats red first.
QImage::Format imageFormatOf(const RowFormat& format) {
    if (format.paletteColours > 0) {
        return format.bitsPerPixel == 1 ? QImage::Format_Mono : QImage::Format_Indexed8;
    }
    return format.alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888;
}

} // namespace

QImage imageOverPicture(const Picture& picture) {
    if (!hasCompletePixels(picture)) {
        return {};
    }
    // QImage only reads through this pointer: painting never writes into a source image. The
    // writable constructor keeps QImage from copying the pixels when the colour table is set.
    auto* pixels = const_cast<uchar*>(picture.pixels.data());
    const RowFormat& format = rowFormatOf(picture.layout);
    QImage image(pixels, picture.width, picture.height, picture.bytesPerRow, imageFormatOf(format));
    if (format.paletteColours > 0) {
        image.setColorTable(colourTable(picture, format.paletteColours));
    }
    return image;
}

} // namespace korvanta
