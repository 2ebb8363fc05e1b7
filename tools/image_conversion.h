#pragma once

#include "tools/raster_images.h"

#include <QImage>

namespace korvanta::tools {

RgbImage toRgbImage(const QImage& image);
// Straight alpha, unpremultiplied by the program's own arithmetic rather than Qt's.
RgbaImage toRgbaImage(const QImage& image);

} // namespace korvanta::tools
